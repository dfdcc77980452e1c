#pragma once
// The code tables of the line dialogs: the units of measure and the short country list, each a
// list text shown in a combo with the code the documents carry. List position and table
// position are the same, so a combo filled by FillCombo maps its ListIndex to the code.
//
// Other controls carry the same lists with other texts (translated unit names) or more units;
// they pass their own table to the same functions.

#include <span>
#include <string>
#include <string_view>

namespace kvad::forms {
class ComboBox;
}

namespace kvad::invoice {

struct CodeEntry {
  std::string_view text;  // as listed
  std::string_view code;  // as written to documents
};

// "Штукa" PCE, "Килограмм" KGM, "Метр" MTR, "Километр" KMT, "Упаковка" PA, "Комплект" SET,
// "Пара" PR, "Тонна" TNE, "Литр" LTR.
std::span<const CodeEntry> UnitTable();
// "(RU)Россия" RU ... "(EE)Эстония" EE: the ten countries the line and party dialogs list first.
std::span<const CodeEntry> CountryShortList();

// The code at a list position: -1 gives typed_text (what the combo holds when nothing of its
// list is chosen), 0 to size-1 the table's code, any other position the empty text.
std::string SymbolAt(std::span<const CodeEntry> table, int index, const std::string& typed_text);
// The position of a code in the table, compared without regard to case; -1 when absent.
int IndexOfSymbol(std::span<const CodeEntry> table, std::string_view symbol);

// Empties the combo's list and adds the table's texts in order; nothing is selected.
void FillCombo(forms::ComboBox& combo, std::span<const CodeEntry> table);

}  // namespace kvad::invoice
