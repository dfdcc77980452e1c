/*
 * Maps a combo index to a code and a code back to an index over either a table of CodeEntry or a
 * list of plain codes. Both overloads share one template per direction.
 */
#include "framework/lists/code_tables.h"

#include "platform/forms/widgets.h"
#include "platform/text/text.h"

namespace kvad::lists {
namespace {

std::string_view CodeOf(const CodeEntry& entry) { return entry.code; }
std::string_view CodeOf(std::string_view code) { return code; }

template <class Entry>
std::string SymbolIn(std::span<const Entry> table, int index, const std::string& typed_text) {
  // -1 returns the typed text, while any other index outside the table returns an empty string.
  if (index == -1) return typed_text;
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return "";
  return std::string(CodeOf(table[static_cast<std::size_t>(index)]));
}

template <class Entry>
int IndexIn(std::span<const Entry> table, std::string_view symbol, CodeCase compare) {
  // A code laid out on a line of its own names the entry the compact one names.
  symbol = text::TrimWhiteSpace(symbol);
  const bool exact = compare == CodeCase::kExact;
  // Without kExact, both sides are upper-cased, so "abc" and "ABC" match.
  const std::string wanted = exact ? std::string(symbol) : text::UCase(symbol);
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string_view code = CodeOf(table[i]);
    // The first matching entry wins, and -1 comes back when none matches.
    if ((exact ? std::string(code) : text::UCase(code)) == wanted) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::string SymbolAt(std::span<const CodeEntry> table, int index, const std::string& typed_text) {
  return SymbolIn(table, index, typed_text);
}

std::string SymbolAt(std::span<const std::string_view> codes, int index,
                     const std::string& typed_text) {
  return SymbolIn(codes, index, typed_text);
}

int IndexOfSymbol(std::span<const CodeEntry> table, std::string_view symbol, CodeCase compare) {
  return IndexIn(table, symbol, compare);
}

int IndexOfSymbol(std::span<const std::string_view> codes, std::string_view symbol,
                  CodeCase compare) {
  return IndexIn(codes, symbol, compare);
}

void FillCombo(forms::ComboBox& combo, std::span<const CodeEntry> table) {
  combo.Clear();
  // Items are added in table order after clearing, so combo index i shows table entry i, the index
  // SymbolAt reads.
  for (const CodeEntry& entry : table) combo.AddItem(std::string(entry.text));
}

}  // namespace kvad::lists
