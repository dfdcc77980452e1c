#pragma once
// The values of a despatched line as the despatch-advice control and its followers compute
// them: unit codes from unit names, the net amount, the expiry date from a lifespan, and the
// matching of EANs and GLNs between documents.

#include <chrono>
#include <optional>
#include <string>

namespace kvad::despatch {

// The box a despatched quantity that is no number shows.
inline constexpr char kNumericCheckText[] = "Неправильная нумерическая величина.";

// The unit code of a unit name ("штука" PCE, "килограмм" KGM, "метр" MTR, "kilometr" KMT,
// "opakowanie" PA, "komplet" SET, "para" PR, "tona" TNE, "литр" LTR), compared lower-cased;
// any other name comes back unchanged.
std::string JednostkiMiaryNazwaToSymbol(const std::string& nazwa);

// Every "." replaced by ",".
std::string DotToComma(const std::string& s);

// A price in the user's format (either separator read) with the decimals it has: two or fewer
// are shown with two, more keep their own ("12.345" is 12,345 in a "," locale), so that a price
// the order or the catalogue gives is not rounded on its way into the advice. Text that is no
// number comes back with its separators as the user's.
std::string PriceAsShown(const std::string& price);

// The net amount of a quantity (3 decimals) at a price (its own decimals, two at least), with 2
// decimals and "." as separator whatever the user's: ("2", "3,5") is "7.00". "" when either is
// no number.
std::string CalcAmount(const std::string& quantity, const std::string& price);

// The net amount of a line as its quantity and price are shown (either separator), as the
// line's amount is shown: 2 decimals in the user's format; "" when either is no number.
std::string LineAmount(const std::string& quantity, const std::string& price);

// The expiry date "yyyy-mm-dd" of goods made on production_date that keep `period` units of
// period_format: "802" months (the day clamped to the month's end), "803" weeks, "804" days; any
// other format gives the production date itself. "" when the period is no 16-bit whole number,
// seven times it leaves the 16-bit range, or the date leaves the years 100 to 9999.
std::string CalcExpiryDate(const std::chrono::year_month_day& production_date,
                           const std::string& period, const std::string& period_format);

// The key by which two EANs or two GLNs match: the value of a text that reads as a decimal
// number (blanks, tabs or line breaks around it, an optional "-", digits with an optional "."
// part), so that "05901234123457" finds "5901234123457". Nothing for an empty text or one that is
// no number: such a text matches nothing.
std::optional<double> MatchKey(const std::string& text);

}  // namespace kvad::despatch
