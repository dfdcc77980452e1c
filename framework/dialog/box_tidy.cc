#include "framework/dialog/box_tidy.h"

#include <cstddef>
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
                          ? numbers::NormalizedKeepingDecimals(
                                text, tidy.decimals, numbers::kMostKeptDecimals, tidy.zero_decimals)
                          : numbers::NormalizedNumber(text, tidy.decimals, tidy.zero_decimals);
  return numbers::ShownWithinReach(std::move(shown), std::move(text), tidy.decimals);
}

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The byte offset of the `chars`-th character (the text's size past its end).
std::size_t ByteOfCharacter(std::string_view text, int chars) {
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    if (StartsCharacter(text[i]) && chars-- == 0) break;
  }
  return i;
}

int CharactersIn(std::string_view text) {
  int chars = 0;
  for (char c : text) chars += StartsCharacter(c) ? 1 : 0;
  return chars;
}

// The caret in the tidied text after the same characters as before it in the typed one: the
// text before the caret, as far as it reads in the tidied one from its start (white space the
// tidy dropped skipped), or else the text after the caret read back from the tidied one's end
// (a tidy that drops a leading zero typed before the caret). The tidy may change any character,
// so neither is assumed.
int CaretInTidied(std::string_view typed, int caret, std::string_view tidied) {
  const std::size_t at = ByteOfCharacter(typed, caret);
  std::size_t j = 0;
  std::size_t i = 0;
  for (; i < at; ++i) {
    if (j < tidied.size() && typed[i] == tidied[j]) {
      ++j;
    } else if (!IsWhiteSpace(typed[i])) {
      break;
    }
  }
  if (i == at) return CharactersIn(tidied.substr(0, j));
  std::size_t k = tidied.size();
  std::size_t back = typed.size();
  for (; back > at; --back) {
    if (k > 0 && typed[back - 1] == tidied[k - 1]) {
      --k;
    } else if (!IsWhiteSpace(typed[back - 1])) {
      break;
    }
  }
  if (back == at) return CharactersIn(tidied.substr(0, k));
  return CharactersIn(tidied.substr(0, j));
}

}  // namespace

std::string TidiedText(std::string text, const BoxTidy& tidy) {
  switch (tidy.kind) {
    case BoxTidy::Kind::kNone:
      return text;
    case BoxTidy::Kind::kNumber:
      return NumberText(std::move(text), tidy);
    case BoxTidy::Kind::kTrimmedNumber:
      return NumberText(std::string(text::TrimWhiteSpace(text)), tidy);
  }
  return text;
}

void TidyBox(forms::TextBox& box, const BoxTidy& tidy) {
  if (tidy.kind == BoxTidy::Kind::kNone) return;
  std::string tidied = TidiedText(box.Text(), tidy);
  if (tidied == box.Text()) return;
  // A box tidied as the user types keeps the caret among the same characters, so that the next
  // key lands where the user is typing.
  const int caret = CaretInTidied(box.Text(), box.SelStart(), tidied);
  box.SetText(std::move(tidied));
  box.SetSelStart(caret);
}

void TidyOnLeave(forms::TextBox& box, const BoxTidy& tidy) {
  if (tidy.kind == BoxTidy::Kind::kNone) return;
  box.on_validate.Connect([&box, tidy](bool& /*cancel*/) { TidyBox(box, tidy); });
}

}  // namespace kvad::dialog
