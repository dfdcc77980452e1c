#include "framework/dialog/box_tidy.h"

#include <utility>

#include "platform/forms/widgets.h"
#include "platform/text/text.h"

namespace kvad::dialog {

namespace {

std::string NumberText(std::string text, const BoxTidy& tidy) {
  if (tidy.keep_own_decimals) {
    return numbers::NormalizedKeepingDecimals(std::move(text), tidy.decimals);
  }
  return numbers::NormalizedNumber(std::move(text), tidy.decimals, tidy.zero_decimals);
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
