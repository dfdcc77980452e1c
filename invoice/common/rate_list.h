#pragma once
// The VAT-rate list of a line dialog: the rates of the partner's products and the standard ones,
// ordered by value, each listed once. The invoice and the delivery notes build theirs with it.

#include <optional>
#include <string>
#include <vector>

#include "framework/lists/key_sort.h"
#include "framework/numbers/decimal.h"

namespace kvad::invoice {

// How a rate list is cut down to what its combo shows.
struct RateListRules {
  lists::NumberOrder order = lists::NumberOrder::kDescending;
  // Leave out every entry after the first that reads as the number -1 (the delivery notes'
  // list; the invoice lists a missing rate as it is).
  bool skip_minus_one = false;
  // The language whose order places the rate texts that are no numbers.
  std::string language;
};

// The rates ordered with QuickSortNumbers, each distinct text once: the first always, every
// later one only when it is not empty and differs, without regard to case, from the entry
// before it in that order.
std::vector<std::string> BuildRateList(const std::vector<std::string>& rates,
                                       const RateListRules& rules);

// 18, 10 and 0 with 2 decimals in the user's format ("18,00", "10,00", "0,00").
std::vector<std::string> StandardRates();

// True when two rate texts name one rate: both numbers of one value ("18" and "18,00"), or
// else the same text.
bool SameRate(const std::string& a, const std::string& b);

// A rate text read once for SameRate: the text, and its value when it is a number with either
// separator.
struct RateKey {
  std::string text;
  std::optional<numbers::Decimal> value;
};
RateKey KeyOfRate(const std::string& rate);
bool SameRate(const RateKey& a, const RateKey& b);

}  // namespace kvad::invoice
