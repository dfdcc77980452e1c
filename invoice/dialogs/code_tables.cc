/*
 * Keeps the unit and short country tables in fixed arrays and maps between list positions and
 * codes. SymbolAt reads the code at a position, IndexOfSymbol finds a code's position, and
 * FillCombo lists the texts in table order so both stay aligned.
 */
#include "invoice/dialogs/code_tables.h"

#include "platform/forms/widgets.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

// The first unit name ends in a Latin "a"; it is listed that way.
constexpr CodeEntry kUnits[] = {
    {"Штукa", "PCE"},    {"Килограмм", "KGM"}, {"Метр", "MTR"},
    {"Километр", "KMT"}, {"Упаковка", "PA"},   {"Комплект", "SET"},
    {"Пара", "PR"},      {"Тонна", "TNE"},     {"Литр", "LTR"},
};

constexpr CodeEntry kCountries[] = {
    {"(RU)Россия", "RU"},  {"(BY)Белоруссия", "BY"}, {"(KZ)Казахстан", "KZ"},
    {"(CN)Китай", "CN"},   {"(LV)Латвия", "LV"},     {"(LT)Литва", "LT"},
    {"(PL)Польша", "PL"},  {"(UA)Украина", "UA"},    {"(FI)Финляндия", "FI"},
    {"(EE)Эстония", "EE"},
};

}  // namespace

std::span<const CodeEntry> UnitTable() { return kUnits; }
std::span<const CodeEntry> CountryShortList() { return kCountries; }

std::string SymbolAt(std::span<const CodeEntry> table, int index, const std::string& typed_text) {
  // A typed text is returned unchanged as the code, so a typed "BOX" gives "BOX".
  if (index == -1) return typed_text;
  // With the nine units, SymbolAt(UnitTable(), 2, ...) gives "MTR", and index 9 or -2 gives "".
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return "";
  return std::string(table[index].code);
}

int IndexOfSymbol(std::span<const CodeEntry> table, std::string_view symbol) {
  // Both sides are upper-cased, so "kgm" finds KGM at position 1.
  const std::string wanted = text::UCase(symbol);
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (text::UCase(table[i].code) == wanted) return static_cast<int>(i);
  }
  return -1;
}

void FillCombo(forms::ComboBox& combo, std::span<const CodeEntry> table) {
  combo.Clear();
  for (const CodeEntry& entry : table) combo.AddItem(std::string(entry.text));
}

}  // namespace kvad::invoice
