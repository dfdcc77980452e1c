#pragma once
// The forms in which a user puts a value into a box: typed as it is (the form every other is
// judged against), with blanks around it, with the other decimal separator, pasted with the
// white space a copied cell brings, and, for a number, past the bound by its decimals and by its
// whole digits; and white space alone, judged against the box emptied.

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
  // The number with either separator: the number itself wherever the number is taken (a cell
  // edited in place, a listed rate).
  bool taken = false;
};

// What a number typed as it is was made from the number the box held.
enum class Shift {
  kMore,  // one more, so that a box which drops what is typed does not pass for one that takes it
  kLess,  // one less, for a box that cuts a number back to a most
  kNone,  // as it is, for a box whose number reaches no element: judged by the whole document
};

// The forms of a value for a box that holds `value` (its text on a desktop whose separator is
// `separator`): a code as it is, a number shifted; the first is the value typed as it is. A
// number is typed with both separators (one that has none with a zero decimal), which
// `separators_taken` says must be taken as the number itself; one shifted is also typed past the
// bound.
std::vector<TypedForm> FormsOf(sweep::Kind kind, const std::string& value,
                               const std::string& separator, Shift shift = Shift::kMore,
                               bool separators_taken = false);

// A rate the box's list holds, typed as it is and with the other separator, which must be taken
// as the listed rate.
std::vector<TypedForm> ListedForms(const std::string& listed, const std::string& separator);

// Rates a rate's door must judge as typed, never rounded onto a rate first: with three decimals
// ("18,005", "99,999", "0,004") and just past either bound ("100,001", "100,004", "-0,001").
// Each is kept as typed or refused with a word, as a number past the bound is.
std::vector<TypedForm> RateEdgeForms(const std::string& separator);

// The box emptied, the form the others are judged against, then white space alone as a copied
// cell or a careless hand brings it: each must come to what the emptied box comes to.
std::vector<TypedForm> WhiteSpaceAloneForms();

}  // namespace kvad::typed_sweep
