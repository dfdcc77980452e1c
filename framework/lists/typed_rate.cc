#include "framework/lists/typed_rate.h"

#include "framework/numbers/numbers.h"
#include "platform/forms/widgets.h"
#include "platform/text/text.h"

namespace kvad::lists {

std::optional<numbers::Decimal> RateOf(std::string_view text, const RateRules& rules) {
  const std::string_view rate = text::TrimWhiteSpace(text);
  if (!rules.untaxed.empty() && rate == rules.untaxed) return numbers::Decimal();
  const std::optional<numbers::Decimal> value =
      numbers::DecimalWithEitherSeparator(std::string(rate));
  if (!value || value->IsNegative() || value->Decimals() > rules.decimals) return std::nullopt;
  static const numbers::Decimal kWhole = *numbers::Decimal::FromText("100");
  if (*value > kWhole) return std::nullopt;
  return value;
}

std::string TakenRate(std::string_view typed, const RateRules& rules,
                      const forms::ComboBox* listed) {
  const std::string rate(text::TrimWhiteSpace(typed));
  const std::optional<numbers::Decimal> value = RateOf(rate, rules);
  if (!value || rate == rules.untaxed) return rate;
  std::string written = value->Text(rules.decimals);
  if (listed != nullptr) {
    // The list's own form first: a rate chosen from the list, or written as the list writes it,
    // is found without reading every entry (a recalculation takes every line's rate in).
    if (listed->FindItem(rate) >= 0) return rate;
    if (listed->FindItem(written) >= 0) return written;
    for (int i = 0; i < listed->ListCount(); ++i) {
      const std::string_view entry = text::TrimWhiteSpace(listed->List(i));
      if (entry == rules.untaxed) continue;
      const std::optional<numbers::Decimal> listed_value = RateOf(entry, rules);
      if (listed_value && *listed_value == *value) return std::string(entry);
    }
  }
  return written;
}

}  // namespace kvad::lists
