#pragma once
// The changes the sweep makes to a value, as partners' systems write documents (the forms of
// tests/support/document_value_forms.h), and what each must come to.

#include <string>
#include <vector>

#include "tests/sweep/element_kinds.h"

namespace kvad::sweep {

enum class Expect {
  kAsCompact,     // the same file, request and boxes as the document as it was (or as `compact`)
  kDayOrWord,     // a date or time that names none: a box before anything is saved or sent
  kKeptOrRefused  // a number past the bound: kept as given, or refused with a box
};

struct Change {
  std::string name;   // "pretty-printed", "zone after a blank +03:00", "no day 2024-02-30"
  std::string value;  // the value written in its place
  Expect expect;
  // The compact form a missing value's layout must come to ("-1", ""), run for the comparison;
  // none: the document as it is.
  bool against_compact = false;
  std::string compact = {};
};

// The number past the bound: 38 nines and four decimals that round past 38 whole digits.
inline constexpr const char* kPastBound = "99999999999999999999999999999999999999.9996";

// The changes of a value of that kind (`value` as the document holds it) at the `occurrence` of
// its element. Every occurrence takes the white space an XML writer lays around a value; the
// first takes every form of its kind too, and each other one a form in turn, so that every
// occurrence and every form is reached at a cost that grows by one run a line. The document's
// `turn`-th element of its kind (counted by first occurrences) chooses the layout of a missing
// value a code or a number takes. An attribute takes no blanks around its value: XML reads those
// as its content.
std::vector<Change> ChangesOf(Kind kind, const std::string& value, bool attribute, int occurrence,
                              int turn);

// The changes of a number swept again under the other decimal separator: the forms that read a
// separator (the number's own, a missing value) and one layout of white space, which is read
// alike under either.
std::vector<Change> UnderTheOtherSeparator(const std::vector<Change>& changes);

// How many changes an element of that kind calls for at that occurrence, by the forms' tables
// alone: ChangesOf gives fewer when the value holds nothing the forms can be written around.
int FormsCalledFor(Kind kind, bool attribute, int occurrence);

}  // namespace kvad::sweep
