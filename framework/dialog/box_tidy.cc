#include "framework/dialog/box_tidy.h"

#include <utility>

#include "platform/forms/widgets.h"
#include "platform/text/text.h"

namespace kvad::dialog {

namespace {

// A number that the box's form would carry past the reach of a number stays as given: the box
// never shows a number nobody gave, and the check refuses it as it stands.
std::string NumberText(std::string text, const BoxTidy& tidy) {
  std::string shown = tidy.keep_own_decimals
                          ? numbers::NormalizedKeepingDecimals(text, tidy.decimals)
                          : numbers::NormalizedNumber(text, tidy.decimals, tidy.zero_decimals);
  return numbers::ShownWithinReach(std::move(shown), std::move(text), tidy.decimals);
}

}  // namespace

std::string TidiedText(std::string text, const BoxTidy& tidy) {
  switch (tidy.kind) {
    case BoxTidy::Kind::kNone:
      return text;
    case BoxTidy::Kind::kTrim:
      return text::Trim(text);
    case BoxTidy::Kind::kNumber:
      return NumberText(std::move(text), tidy);
    case BoxTidy::Kind::kTrimmedNumber:
      return NumberText(text::Trim(text), tidy);
  }
  return text;
}

void TidyBox(forms::TextBox& box, const BoxTidy& tidy) {
  if (tidy.kind == BoxTidy::Kind::kNone) return;
  box.SetText(TidiedText(box.Text(), tidy));
}

void TidyOnLeave(forms::TextBox& box, const BoxTidy& tidy) {
  if (tidy.kind == BoxTidy::Kind::kNone) return;
  box.on_validate.Connect([&box, tidy](bool& /*cancel*/) { TidyBox(box, tidy); });
}

void TrimTypedTextOnLeave(forms::ComboBox& combo) {
  combo.on_validate.Connect([&combo](bool& /*cancel*/) {
    if (combo.ListIndex() == -1) combo.SetText(text::Trim(combo.Text()));
  });
}

}  // namespace kvad::dialog
