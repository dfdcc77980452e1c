#pragma once
// The forms in which a user puts a value into a box: typed as it is (the form every other is
// judged against), with blanks around it, with the other decimal separator, pasted with the
// white space a copied cell brings, and, for a number, past the bound by its decimals and by its
// whole digits.

#include <string>
#include <vector>

#include "tests/sweep/element_kinds.h"

namespace kvad::typed_sweep {

struct TypedForm {
  std::string name;   // "typed", "pasted line breaks", "typed other separator"
  std::string value;  // what goes into the box
  bool paste = false;
  bool past_bound = false;   // a number past the bound: kept and refused at save, or refused
  std::string written = {};  // a number past the bound as a document would hold it
  // The value with white space around it: the value itself wherever the value is taken.
  bool spaced = false;
};

// The forms of a value for a box that holds `value` (its text on a desktop whose separator is
// `separator`): a code as it is, a number made one more (or, not `more`, one less, for a box that
// cuts a number back to a most); the first is the value typed as it is.
std::vector<TypedForm> FormsOf(sweep::Kind kind, const std::string& value,
                               const std::string& separator, bool more = true);

}  // namespace kvad::typed_sweep
