#pragma once
// What a document's value is, for the sweep: a code, a number, a date, a time, or free text
// (a name, a remark), which the sweep leaves alone. What the control's readers read an element
// as says it first (its header's dates, times, numbers and codes), then its column tables (a
// column's decimals make it a number, its code mark a code), in its own document or the one an
// intake takes. A value of digits that neither names is unnamed, and fails the sweep: its form
// does not tell ("2024-03-20T10:00" may be a time, "12" a number or a code).

#include <span>
#include <string>
#include <vector>

#include "framework/grid/column_layout.h"
#include "tests/sweep/document_leaves.h"

namespace kvad::sweep {

enum class Kind { kCode, kNumber, kDate, kTime, kFreeText, kUnnamed };

struct ElementKind {
  Kind kind;
  std::string source;  // what said so: "table kLineItemColumns", "reader", "name"
};

struct Table {
  const char* name;  // "kLineItemColumns"
  std::span<const grid::ColumnSpec> columns;
};

// The control's column tables (none for an unknown control).
const std::vector<Table>& TablesOf(const std::string& control_id);

// Whether the element's name is one of a name, a place or a remark, whose blanks are content.
bool NamedAsFreeText(const std::string& name);

// The kind of a leaf of a document the control `control_id` reads.
ElementKind KindOf(const std::string& control_id, const Leaf& leaf);

const char* KindName(Kind kind);

}  // namespace kvad::sweep
