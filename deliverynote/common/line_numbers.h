#pragma once
// The numbers of a line as the recalculation takes them: whether its rounding can take an
// amount, what its rate text stands for, and whether its quantity leaves it out of the note.

#include <optional>
#include <string>

#include "deliverynote/common/shared_columns.h"
#include "framework/lists/typed_rate.h"
#include "framework/numbers/decimal.h"
#include "platform/forms/grid.h"

namespace kvad::deliverynote {

// A line's EAN as the note takes it, typed in the line dialog or read from a file alike: 2 to 14
// digits, judged as written, without the white space around it (a sign, a separator or an
// exponent makes no code of digits). An empty one is judged with the item codes that may stand
// for it.
bool IsNoteEan(const std::string& ean);

// The amount a × b, exact, rounded once, half away from zero, to that many decimals.
numbers::Decimal RoundedAmount(const numbers::Decimal& a, const numbers::Decimal& b, int decimals);
// True when RoundedAmount(a, b, decimals) is an amount a line may hold: within the reach of a
// number.
bool AmountFits(const numbers::Decimal& a, const numbers::Decimal& b, int decimals);
// True when an amount cell of a line (as read, typed or corrected in place) is a number that
// many decimals write within the reach of a number: one past it (1e40) is none, so the line is
// refused by it rather than written with digits the document never held.
bool AmountCellFits(const std::string& cell, int decimals);

// A unit price as the note keeps it, read, fetched or typed: in the user's form, with the
// decimals it has beyond the note's price decimals, which are the fewest it shows. So the amounts
// are computed from the price as given, not from a cut one.
std::string KeptPrice(const std::string& price, int min_decimals);
// The document form of such a price: "." and the decimals it keeps.
std::string KeptPriceXml(const std::string& price, int min_decimals);
// The value of a price the line shows or a box holds, with either separator; nothing for a text
// that is no number.
std::optional<numbers::Decimal> PriceValue(const std::string& price);

// The rates a line takes at every door (the line dialog, the fill buttons): the untaxed entry,
// or a percentage from 0 to 100 with at most the 2 decimals the note carries.
inline constexpr lists::RateRules kLineRates{.untaxed = kUntaxed, .decimals = 2};
// The message of a rate that is missing or no rate, at every door.
inline constexpr char kRateMessage[] = "Отсутствует или некорректное значение поля 'Ставка НДС'";

// The rate a line's rate text stands for (kLineRates): 0 for the untaxed entry, the percentage
// otherwise; nothing for an empty text or one that is no rate, judged as typed, never rounded.
std::optional<numbers::Decimal> RateValue(const std::string& text);

// A rate in the rate list's form (lists::TakenRate): the untaxed entry as it is, a rate with 2
// decimals in the user's form ("18" typed is "18,00"), so one rate is one text; a text that is
// no rate stays as it is, for the line check to refuse.
std::string ListedRate(const std::string& rate);

// True when the quantity is one the gross-price note does not write (it reads as 0.000).
bool IsUnwrittenQuantity(const std::string& quantity);

// Whether every line the note writes has a net price and a rate: only then does the gross-price
// note make its rate rows, its net and tax totals and its tax summary. True without lines; a line
// of quantity 0, never written, takes nothing away.
bool AllLinesHaveRateAndNet(const forms::Grid& lines, int line_count);

}  // namespace kvad::deliverynote
