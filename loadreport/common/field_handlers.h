#pragma once
// What leaving a box of a report's line or header does to its text: wagon numbers lose every
// blank, numbers take the user's form with the box's decimals (a whole number without a
// separator).

#include <string>
#include <string_view>

#include "framework/dialog/box_tidy.h"
#include "framework/numbers/numbers.h"

namespace kvad::forms {
class TextBox;
}  // namespace kvad::forms

namespace kvad::loadreport {

// A number box: trimmed, then in the user's form with `decimals`; text that is no number stays
// trimmed, for the dialog's check to refuse.
constexpr dialog::BoxTidy ReportNumberTidy(int decimals) {
  return {dialog::BoxTidy::Kind::kTrimmedNumber, decimals, numbers::ZeroDecimals::kNoSeparator};
}

// The wagon number without a blank around or inside it.
std::string WagonNumberText(std::string_view text);

// Leaving the box takes every blank out of its wagon number. Handlers connected after this one
// (the line dialog's check of a changed wagon) see the tidied text.
void TidyWagonNumberOnLeave(forms::TextBox& box);

}  // namespace kvad::loadreport
