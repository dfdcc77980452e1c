#pragma once
// A VAT rate as it comes in at any door of a control (a line dialog's rate combo, a rate cell
// edited in place, the rate a fill button writes into the lines): one rule for all, so that what
// one door takes another takes, and no door shows, writes or computes with a rate other than the
// one typed. A rate is judged as typed, never rounded first: "100,004" is past the bound, not
// 100,00, and "18,005" is a rate no document carries, not 18,01.

#include <optional>
#include <string>
#include <string_view>

#include "framework/numbers/decimal.h"

namespace kvad::forms {
class ComboBox;
}

namespace kvad::lists {

// The rates a control takes.
struct RateRules {
  // The entry that stands for no tax, a rate of 0, taken as it is.
  std::string_view untaxed;
  // The most decimals a rate has: those its documents carry.
  int decimals = 2;
};

// The rate a text names: the untaxed entry is 0; a number with either separator, without the
// white space around it, from 0 to 100 and with no more decimals than the rules allow, is itself.
// Nothing for any other text, which is no rate.
std::optional<numbers::Decimal> RateOf(std::string_view text, const RateRules& rules);

// A rate as typed, taken in: a rate the list holds, in any form ("18", "18.0" or "18,000" for
// "18,00"), is the listed entry (without white space a catalogue may have left around it); another
// rate is the number with the rules' decimals in the user's form (the same value, so "15.5" on a
// "," desktop is "15,50"); any other text stays as typed, without the white space around it, for
// the rate's check to refuse. `listed` may be null: a control's own list writes its rates in that
// form too.
std::string TakenRate(std::string_view typed, const RateRules& rules,
                      const forms::ComboBox* listed = nullptr);

}  // namespace kvad::lists
