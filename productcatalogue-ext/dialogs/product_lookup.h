#pragma once
// The catalogue's products as the substitute picker lists them: the GTIN, name, supplier's and
// buyer's code of every line in grid order, with three orders over them (by GTIN, by name, by
// supplier's code). A line road marks them to be read from the lines grid each time it opens
// the line dialog; they are read and sorted only when the picker first asks for them, so
// opening the dialog never walks the lines.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/grid.h"

namespace kvad::catalogue {

// Position k is grid row k + 1. Without lines every list holds one empty entry (or 0).
struct ProductLists {
  std::vector<std::string> LookupEAN{""};
  std::vector<std::string> LookupName{""};
  std::vector<std::string> LookupSupplierCode{""};
  std::vector<std::string> LookupBuyerCode{""};
  std::vector<std::int32_t> OrderEAN{0};
  std::vector<std::int32_t> OrderName{0};
  std::vector<std::int32_t> OrderSupplierCode{0};
};

class ProductLookup {
 public:
  // Shows a failure to read or sort the lists, which surfaces where they are first asked for.
  using ErrorReport = std::function<void(const std::exception&)>;

  // The lists become columns 1 (GTIN), 2 (name), 3 (supplier's code) and 45 (buyer's code) of
  // rows 1 to line_count of the grid, the three orders sorted case-insensitively in the
  // language. They are read when first asked for, so the grid must stay as it is until then:
  // the roads mark them before the modal line dialog opens, and only the picker inside it asks.
  // A failure is given to on_error (thrown without one) and leaves the lists without products.
  void Rebuild(const forms::Grid& grid, int line_count, std::string_view language,
               ErrorReport on_error = {});

  // There is something to pick when the lists reach past position 0: a catalogue of exactly
  // one line counts as none. Answered without reading the lists.
  bool HasProductsToPick() const;

  const ProductLists& Lists() const;

 private:
  void Read() const;

  mutable ProductLists lists_;
  mutable bool unread_ = false;
  const forms::Grid* grid_ = nullptr;
  int line_count_ = 0;
  std::string language_;
  ErrorReport on_error_;
};

}  // namespace kvad::catalogue
