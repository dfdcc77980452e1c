#pragma once
// The catalogue's products as the substitute picker lists them: the GTIN, name, supplier's and
// buyer's code of every line in grid order, with three orders over them (by GTIN, by name, by
// supplier's code). Rebuilt from the lines grid each time a line road opens the line dialog.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kvad::catalogue {

struct ProductLookup {
  // Position k is grid row k + 1. Without lines every list holds one empty entry (or 0).
  std::vector<std::string> LookupEAN{""};
  std::vector<std::string> LookupName{""};
  std::vector<std::string> LookupSupplierCode{""};
  std::vector<std::string> LookupBuyerCode{""};
  std::vector<std::int32_t> OrderEAN{0};
  std::vector<std::int32_t> OrderName{0};
  std::vector<std::int32_t> OrderSupplierCode{0};

  // There is something to pick when the lists reach past position 0: a catalogue of exactly
  // one line counts as none.
  bool HasProductsToPick() const { return LookupEAN.size() >= 2; }

  // Reads columns 1 (GTIN), 2 (name), 3 (supplier's code) and 45 (buyer's code) of rows 1 to
  // line_count through cell(row, column) and sorts the three orders, case-insensitively, in
  // the language (the control's).
  void Rebuild(int line_count, const std::function<std::string(int row, int col)>& cell,
               std::string_view language);
};

}  // namespace kvad::catalogue
