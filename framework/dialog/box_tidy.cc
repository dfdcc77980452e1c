#include "framework/dialog/box_tidy.h"

#include <string_view>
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

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// How many characters other than white space stand before the caret (a count of characters).
int KeptBeforeCaret(std::string_view text, int caret) {
  int chars = 0;
  int kept = 0;
  for (char c : text) {
    if (!StartsCharacter(c)) continue;
    if (chars++ == caret) break;
    if (!IsWhiteSpace(c)) ++kept;
  }
  return kept;
}

// The caret just after the `kept`-th character other than white space (0: at the start).
int CaretAfterKept(std::string_view text, int kept) {
  int chars = 0;
  for (char c : text) {
    if (!StartsCharacter(c)) continue;
    if (kept == 0) break;
    if (!IsWhiteSpace(c)) --kept;
    ++chars;
  }
  return chars;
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
  std::string tidied = TidiedText(box.Text(), tidy);
  if (tidied == box.Text()) return;
  // A box tidied as the user types keeps the caret among the same characters, so that the next
  // key lands where the user is typing.
  const int kept = KeptBeforeCaret(box.Text(), box.SelStart());
  const int caret = CaretAfterKept(tidied, kept);
  box.SetText(std::move(tidied));
  box.SetSelStart(caret);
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
