#pragma once
// The changes the sweep makes to a value, as partners' systems write documents, and what each
// must come to.

#include <string>
#include <vector>

#include "tests/sweep/element_kinds.h"

namespace kvad::sweep {

enum class Expect {
  kAsCompact,     // the same file, request and boxes as the document as it was
  kDayOrWord,     // a date or time that names none: a box before anything is saved or sent
  kKeptOrRefused  // a number past the bound: kept as given, or refused with a box
};

struct Change {
  std::string name;   // "pretty-printed", "zone +03:00", "no day 2024-02-30", "past the bound B"
  std::string value;  // the value written in its place
  Expect expect;
};

// The number past the bound: 38 nines and four decimals that round past 38 whole digits.
inline constexpr const char* kPastBound = "99999999999999999999999999999999999999.9996";

// The changes of a value of that kind (`value` as the document holds it). An attribute takes
// no blanks: XML reads those of an attribute as its content.
std::vector<Change> ChangesOf(Kind kind, const std::string& value, bool attribute);

}  // namespace kvad::sweep
