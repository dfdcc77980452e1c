#pragma once
// The rules the numbers of a catalogue line meet: one set, which the line dialog applies before
// it accepts a line and the control's line check applies to every line of the grid, so a line
// read from a file or the portal is complete only when the dialog would take it as it stands.

#include <string>

namespace kvad::products {

enum class LineNumber {
  kPrice,     // required; a number not below 0
  kDiscount,  // empty, or a number not below 0
  kPackSize,  // empty, or digits with at most one separator ("," or ".")
  kWeight,    // blank, or a number not below 0
  kLifespan,  // empty, or digits with at most one separator
};

// True when the text, as it stands, is one the line accepts for that number: the price, the
// discount and the weight in the user's number form (the dialog tidies them into it first).
bool IsAcceptedLineNumber(LineNumber number, const std::string& text);

}  // namespace kvad::products
