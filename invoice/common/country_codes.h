#pragma once
// The ISO 3166 countries the documents name, with their Russian names, in the order the country
// picker lists them (alphabetical by the Russian name).

#include <span>
#include <string_view>

namespace kvad::invoice {

struct CountryCode {
  std::string_view name;  // as shown, e.g. "Россия"
  std::string_view code;  // two letters, e.g. "RU"
};

// The 236 countries.
std::span<const CountryCode> CountryCodes();

}  // namespace kvad::invoice
