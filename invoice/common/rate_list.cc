/*
 * Builds the rate lists of the line dialogs and compares rates. BuildRateList sorts index
 * positions of the rate texts with QuickSortNumbers, then walks them in sorted order and drops
 * empty entries, case-insensitive repeats and, on request, -1 entries. SameRate compares two rate
 * texts by decimal value when both parse, and by text otherwise; KeyOfRate reads a text once for
 * it.
 */
#include "invoice/common/rate_list.h"

#include <cstdint>
#include <optional>

#include "framework/lists/typed_rate.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::invoice {

std::vector<std::string> BuildRateList(const std::vector<std::string>& rates,
                                       const RateListRules& rules) {
  // Positions are sorted instead of the texts, so the input vector is left untouched; an empty
  // list passes the bounds 0 and -1.
  std::vector<std::int32_t> order(rates.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
  lists::QuickSortNumbers(rates, order, 0, static_cast<std::int32_t>(order.size()) - 1,
                          rules.language, rules.order);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::string& rate = rates[order[i]];
    if (i > 0) {
      if (rate.empty()) continue;
      // The comparison is with the previous entry in sort order, even one skipped itself, so only
      // adjacent repeats are dropped.
      if (text::UCase(rate) == text::UCase(rates[order[i - 1]])) continue;
      if (rules.skip_minus_one && lists::ParseNumber(rate) == -1 && numbers::IsLocaleNumber(rate)) {
        continue;
      }
    }
    out.push_back(rate);
  }
  return out;
}

std::vector<std::string> StandardRates() {
  std::vector<std::string> rates;
  for (const char* rate : {"18", "10", "0"}) rates.push_back(lists::TakenRate(rate, {}));
  return rates;
}

bool SameRate(const std::string& a, const std::string& b) {
  return SameRate(KeyOfRate(a), KeyOfRate(b));
}

RateKey KeyOfRate(const std::string& rate) {
  return {rate, numbers::DecimalWithEitherSeparator(rate)};
}

bool SameRate(const RateKey& a, const RateKey& b) {
  // The value is compared only when both texts parse: "18" against "18,00" matches, while "18"
  // against "abc" falls back to the text.
  if (a.value && b.value) return *a.value == *b.value;
  return a.text == b.text;
}

}  // namespace kvad::invoice
