#pragma once
// The four code tables of the line dialog's lists. Every entry is a translated text: the item a
// list shows and the code it stands for are texts of keys ("cbJedMiary_1", "KodJedMiary_1");
// for the VAT category and the VAT rate the item's text is its code.

#include <string>
#include <string_view>
#include <vector>

#include "order/translation/translations.h"

namespace kvad::products {

struct CodeTable {
  std::string_view item_key;  // the items' keys: this and 1 to size
  std::string_view code_key;  // the codes' keys, likewise
  int size;
};

inline constexpr CodeTable kUnitTable{"cbJedMiary_", "KodJedMiary_", 9};
inline constexpr CodeTable kLifespanUnitTable{"cbJednostkaCzasZyc_", "KodJedCzasZyc_", 3};
inline constexpr CodeTable kVatCategoryTable{"cbKodVAT_", "cbKodVAT_", 2};
inline constexpr CodeTable kVatRateTable{"cbStawkaVAT_", "cbStawkaVAT_", 3};

// The texts of the table's items, in list order (empty texts included).
std::vector<std::string> ItemTexts(const translation::Translations& texts, const CodeTable& table);

// The code of the item at `index`; -1 gives list_text (what the list holds with nothing chosen),
// a position outside the table the empty text.
std::string SymbolOf(const translation::Translations& texts, const CodeTable& table, int index,
                     const std::string& list_text);

// The position of the first item whose code equals `code` without regard to letter case; -1
// when none does. An empty code finds the first item whose code is empty.
int IndexOfCode(const translation::Translations& texts, const CodeTable& table,
                const std::string& code);

}  // namespace kvad::products
