/*
 * Builds each code table's texts by asking the translation for the table's key followed by 1 up to
 * size, then hands the codes to the shared list helpers to turn a position into a code or a code
 * into a position. Every call reads the translation again, so nothing is cached between calls.
 */
#include "productcatalogue/dialogs/code_tables.h"

#include "framework/lists/code_tables.h"

namespace kvad::products {
namespace {

std::vector<std::string> Texts(const translation::Translations& texts, std::string_view key,
                               int size) {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(size));
  // Keys are numbered from 1, so position 0 holds the text of key + "1"; for kUnitTable, position
  // 2 holds the text of "cbJedMiary_3".
  for (int i = 1; i <= size; ++i) out.push_back(texts.Text(std::string(key) + std::to_string(i)));
  return out;
}

// The views point into `texts`, so the callers keep `codes` alive as a local while the helpers use
// them.
std::vector<std::string_view> Views(const std::vector<std::string>& texts) {
  return {texts.begin(), texts.end()};
}

}  // namespace

std::vector<std::string> ItemTexts(const translation::Translations& texts, const CodeTable& table) {
  return Texts(texts, table.item_key, table.size);
}

std::string SymbolOf(const translation::Translations& texts, const CodeTable& table, int index,
                     const std::string& list_text) {
  const std::vector<std::string> codes = Texts(texts, table.code_key, table.size);
  return lists::SymbolAt(Views(codes), index, list_text);
}

int IndexOfCode(const translation::Translations& texts, const CodeTable& table,
                const std::string& code) {
  const std::vector<std::string> codes = Texts(texts, table.code_key, table.size);
  return lists::IndexOfSymbol(Views(codes), code);
}

}  // namespace kvad::products
