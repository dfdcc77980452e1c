#pragma once
// What a document's value is, for the sweep: a code, a number, a date, a time, or free text
// (a name, a remark), which the sweep leaves alone. A control's own column tables say it first
// (a column's decimals make it a number, its code mark a code); a value no table names (a
// header's) is judged by its form and by its element's name.

#include <span>
#include <string>
#include <vector>

#include "framework/grid/column_layout.h"
#include "tests/sweep/document_leaves.h"

namespace kvad::sweep {

enum class Kind { kCode, kNumber, kDate, kTime, kFreeText };

struct ElementKind {
  Kind kind;
  std::string source;  // what said so: "table kLineItemColumns", "value", "name"
};

struct Table {
  const char* name;  // "kLineItemColumns"
  std::span<const grid::ColumnSpec> columns;
};

// The control's column tables (none for an unknown control).
const std::vector<Table>& TablesOf(const std::string& control_id);

// The kind of a leaf of a document the control `control_id` reads.
ElementKind KindOf(const std::string& control_id, const Leaf& leaf);

const char* KindName(Kind kind);

}  // namespace kvad::sweep
