#pragma once
// Code tables of the dialogs' combos: each entry a text shown in the list and the code the
// documents carry. List position and table position are the same, so a combo filled by FillCombo
// maps its ListIndex to the code. A table of codes alone serves a list whose texts come from
// elsewhere (translated names, or the codes themselves).

#include <span>
#include <string>
#include <string_view>

namespace kvad::forms {
class ComboBox;
}

namespace kvad::lists {

struct CodeEntry {
  std::string_view text;  // as listed
  std::string_view code;  // as written to documents
};

// How a code is compared with the table's codes.
enum class CodeCase {
  kIgnore,  // "kgm" finds "KGM"
  kExact,
};

// The code at a list position: -1 gives typed_text (what the combo holds when nothing of its
// list is chosen), 0 to size-1 the table's code, any other position the empty text.
std::string SymbolAt(std::span<const CodeEntry> table, int index, const std::string& typed_text);
std::string SymbolAt(std::span<const std::string_view> codes, int index,
                     const std::string& typed_text);
// The position of a code in the table, the code compared without the white space around it; -1
// when absent.
int IndexOfSymbol(std::span<const CodeEntry> table, std::string_view symbol,
                  CodeCase compare = CodeCase::kIgnore);
int IndexOfSymbol(std::span<const std::string_view> codes, std::string_view symbol,
                  CodeCase compare = CodeCase::kIgnore);

// Empties the combo's list and adds the table's texts in order; nothing is selected.
void FillCombo(forms::ComboBox& combo, std::span<const CodeEntry> table);

}  // namespace kvad::lists
