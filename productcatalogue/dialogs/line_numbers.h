#pragma once
// The rules the numbers of a catalogue line meet, and the form a line holds them in: one set,
// which the line dialog applies before it accepts a line and the control's line check applies to
// every line of the grid, so a line read from a file or the portal is complete only when the
// dialog would take it as it stands, and a number is held alike whichever road brought it.

#include <string>

#include "framework/dialog/box_tidy.h"

namespace kvad::products {

enum class LineNumber {
  kPrice,     // required; a number not below 0
  kDiscount,  // empty, or a number not below 0
  kPackSize,  // empty, or a number not below 0
  kWeight,    // blank, or a number not below 0
  kLifespan,  // empty, or a number not below 0
};

// The form a line holds the number in, typed or read: the user's separator and the number's own
// decimals, two at least for an amount, a weight and the pack size; the life time, a count, with
// none added ("+365", "0365" and "365.0" are all 365). A text that is no number stays as given.
dialog::BoxTidy LineNumberTidy(LineNumber number);

// True when the text, as it stands, is one the line accepts for that number, in the user's number
// form (the dialog tidies each number into it first, the file road reads it so).
bool IsAcceptedLineNumber(LineNumber number, const std::string& text);

// True unless a pack size or a life time is typed other than as digits with at most one
// separator ("," or "."), a "+" before them allowed: such a count is refused as typed ("1E3",
// "-1,5"), before the dialog puts it into its form.
bool IsTypedPlainly(LineNumber number, const std::string& text);

}  // namespace kvad::products
