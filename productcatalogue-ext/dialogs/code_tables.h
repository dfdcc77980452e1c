#pragma once
// The code tables of the catalogue's line dialog. Each is a lists::CodeEntry table used through
// lists::SymbolAt, lists::IndexOfSymbol and lists::FillCombo: list position and table position
// are the same, -1 gives the combo's typed text, a position outside the table the empty text,
// and codes are compared without regard to case.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lists/code_tables.h"

namespace kvad::catalogue {

using lists::CodeEntry;

// The invoice's nine units followed by "Подносик" PU and "блистр" BME.
std::span<const CodeEntry> UnitTable();
// "S" and "E"; the list shows the codes.
std::span<const CodeEntry> VatCodeTable();
// CU, RC, VQ, TU, DU with their descriptions.
std::span<const CodeEntry> ItemTypeTable();
// "Со склада" M and "На заказ" Z.
std::span<const CodeEntry> ProductTypeTable();
// The country-of-origin list: "RU", "EN".
std::span<const CodeEntry> CountryTable();

// The VAT rates "0.000", "10.000", "18.000" with the user's decimal separator, as the rate list
// shows them and the grid keeps them; read anew at each call, so a table built by the dialog's
// load follows the locale of that moment.
std::vector<std::string> VatRateTexts();

// The item functions of a catalogue line, in list order: the position is what the dialog's
// handlers and the commit read.
inline constexpr std::string_view kItemFunctions[] = {"Оконьчение производства продукта",
                                                      "Изменение", "Только для информации",
                                                      "Введение заменяемого товара", "Новый товар"};
inline constexpr int kFunctionEnd = 0;
inline constexpr int kFunctionChange = 1;
inline constexpr int kFunctionInformation = 2;
inline constexpr int kFunctionSubstitute = 3;
inline constexpr int kFunctionNew = 4;

// The catalogue line type ("1" to "5") written for an item-function position; "4" for any
// position outside the list.
std::string LineTypeOfFunction(int position);
// The item-function position of a line type: "1" 4, "2" 0, "3" 1, "4" 2, "5" 3; -1 otherwise.
int FunctionOfLineType(std::string_view line_type);

// The hierarchy level of an item type: "CU" 0, "TU" 1, "DU" 2 (any case), -1 otherwise.
int SetLineType(std::string_view item_type);
// The item type written for a level: 0 "CU", 1 "TU", 2 "DU"; "" for any other level.
std::string ItemTypeOfLevel(int level);

}  // namespace kvad::catalogue
