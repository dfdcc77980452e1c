/*
 * Edits UTF-8 text by character index. A character is counted as each byte that is not a
 * continuation byte. Indexes become byte offsets through ByteOffset, which clamps to the text.
 * Each edit clamps the selection first, changes the string at byte offsets, then sets the caret in
 * characters. ApplyEditChar edits a copy, so a refused character leaves the state as it was.
 */
#include "platform/forms/text_edit.h"

#include <algorithm>

#include "platform/forms/basics.h"
#include "platform/text/text.h"

namespace kvad::forms::internal {
namespace {

// Continuation bytes have the bit pattern 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

int CharCount(std::string_view text) {
  int count = 0;
  for (char c : text) {
    if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

std::size_t ByteOffset(std::string_view text, int chars) {
  if (chars <= 0) return 0;
  int seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
      // Returns the byte where the chars-th character starts; for "aé" (bytes 61 C3 A9), chars 1
      // gives 1 and chars 2 runs off the end and gives 3.
      if (seen == chars) return i;
      ++seen;
    }
  }
  return text.size();
}

std::string Utf8Of(int cp) {
  std::string out;
  auto u = static_cast<unsigned int>(cp);
  // Picks 1 to 4 bytes by range; e.g. U+00E9 gives 0xC0|3 = C3, then 0x80|0x29 = A9.
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return out;
}

std::string CharSlice(std::string_view text, int start, int length) {
  std::size_t from = ByteOffset(text, start);
  // A negative length counts as 0, and both ends clamp, so a start past the end gives an empty
  // slice.
  std::size_t to = ByteOffset(text, start + std::max(length, 0));
  return std::string(text.substr(from, to - from));
}

void ClampSelection(EditState& state) {
  int count = CharCount(state.text);
  state.sel_start = std::clamp(state.sel_start, 0, count);
  // Length is limited to what follows the start; e.g. 5 characters with start 7 and length 3
  // become start 5 and length 0.
  state.sel_length = std::clamp(state.sel_length, 0, count - state.sel_start);
}

EditState UserEditState(std::string text, int caret) {
  EditState state{std::move(text), caret, 0};
  ClampSelection(state);
  // Filtering each side of the caret apart keeps the caret after the same kept characters; one
  // dropped character before a caret at 3 puts it at 2.
  if (!text::IsXmlText(state.text)) {
    const std::size_t at = ByteOffset(state.text, state.sel_start);
    const std::string before = text::XmlCharsOnly(std::string_view(state.text).substr(0, at));
    state.text = before + text::XmlCharsOnly(std::string_view(state.text).substr(at));
    state.sel_start = CharCount(before);
  }
  return state;
}

void ReplaceSelection(EditState& state, std::string_view insert) {
  ClampSelection(state);
  std::size_t from = ByteOffset(state.text, state.sel_start);
  std::size_t to = ByteOffset(state.text, state.sel_start + state.sel_length);
  state.text.replace(from, to - from, insert);
  // The caret advances by characters, not bytes.
  state.sel_start += CharCount(insert);
  state.sel_length = 0;
}

bool ApplyEditKey(EditState& state, int key_code, bool editable) {
  ClampSelection(state);
  int count = CharCount(state.text);
  switch (key_code) {
    case kKeyLeft:
      // With a selection, Left goes to its start and Right to its end; without one the caret moves
      // one character, bounded by the text.
      state.sel_start = state.sel_length > 0 ? state.sel_start : std::max(state.sel_start - 1, 0);
      state.sel_length = 0;
      return true;
    case kKeyRight:
      state.sel_start = state.sel_length > 0 ? state.sel_start + state.sel_length
                                             : std::min(state.sel_start + 1, count);
      state.sel_length = 0;
      return true;
    case kKeyHome:
      state.sel_start = 0;
      state.sel_length = 0;
      return true;
    case kKeyEnd:
      state.sel_start = count;
      state.sel_length = 0;
      return true;
    case kKeyDelete:
      // A read-only box still reports the key as used but leaves the text unchanged.
      if (!editable) return true;
      // Without a selection Delete takes the character after the caret; at the end nothing is
      // selected and the text stays as it is.
      if (state.sel_length == 0 && state.sel_start < count) state.sel_length = 1;
      ReplaceSelection(state, "");
      return true;
    default:
      return false;
  }
}

bool ApplyEditChar(EditState& state, int ch, bool multi_line, int max_length, bool value) {
  ClampSelection(state);
  if (ch == kKeyBack) {
    if (state.sel_length == 0) {
      // Backspace at the start with no selection is used but changes nothing.
      if (state.sel_start == 0) return true;
      --state.sel_start;
      state.sel_length = 1;
    }
    ReplaceSelection(state, "");
    return true;
  }
  std::string insert;
  if (ch == kKeyReturn) {
    if (!multi_line) return false;
    // Enter inserts CR LF, which counts as two characters against max_length.
    insert = "\r\n";
  } else if (ch >= 32 && ch != 127 && text::IsXmlChar(static_cast<char32_t>(ch))) {
    insert = Utf8Of(ch);
  } else {
    return false;
  }
  EditState typed = state;
  ReplaceSelection(typed, insert);
  // The limit applies to the result; for a value, white space around it is not counted, so with
  // max_length 3, "123 " passes as "123".
  if (max_length > 0 && CharCount(value ? text::TrimWhiteSpace(typed.text)
                                        : std::string_view(typed.text)) > max_length) {
    return true;  // refused: the box is full
  }
  state = std::move(typed);
  return true;
}

}  // namespace kvad::forms::internal
