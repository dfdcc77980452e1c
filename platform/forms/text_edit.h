#pragma once
// Internal: character-counting edits of UTF-8 text for the text box and the combo box.

#include <string>
#include <string_view>

namespace kvad::forms::internal {

int CharCount(std::string_view text);
// Byte offset of character index chars (clamped to the text).
std::size_t ByteOffset(std::string_view text, int chars);
std::string Utf8Of(int code_point);
std::string CharSlice(std::string_view text, int start, int length);

// An editable text with its caret (start) and selection (length), in characters.
struct EditState {
  std::string text;
  int sel_start = 0;
  int sel_length = 0;
};

void ClampSelection(EditState& state);
// A text the toolkit edited (typing, paste) with its caret, without the characters no document
// can hold (see ApplyEditChar); the caret stays after the same characters that are kept.
EditState UserEditState(std::string text, int caret);
// Replaces the selection with insert and puts the caret after it.
void ReplaceSelection(EditState& state, std::string_view insert);
// Applies a navigation or deletion key (Left, Right, Home, End, Delete). Returns whether the
// key is one of them.
bool ApplyEditKey(EditState& state, int key_code, bool editable);
// Applies a typed character: printable characters replace the selection (within max_length
// characters when it is above 0; of a value, the characters within the white space around it),
// Backspace deletes, Enter types CR LF when multi_line.
// Characters that XML does not allow (U+FFFE, U+FFFF, surrogates) are not taken: a text box's
// text goes into documents, and a document holding one could not be read back.
// Returns whether the character was used.
bool ApplyEditChar(EditState& state, int ch, bool multi_line, int max_length, bool value = false);

}  // namespace kvad::forms::internal
