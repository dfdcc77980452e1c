#pragma once
// Number text as the document controls keep it: in grids, fields and documents numbers are
// text. On screen they carry the user's decimal separator and no digit grouping; in documents
// they carry "." (see FormatNumberXml). An amount is the exact product of the decimals as given,
// rounded once, half away from zero, to the decimals it is written with: every control computes
// it with Decimal (decimal.h), which a double's 15 significant digits cannot replace.
//
// Everything here runs on the user-interface thread. The separator is read from
// kvad::locale::Current() on each call, so a test's locale override takes effect at once.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/forms/form.h"

namespace kvad::numbers {

// How far a number may reach, whatever its kind (an amount, a quantity, a price, a weight, a
// tariff), wherever it comes from (typed, in place, a file, the portal, an order, a dictionary):
// at most kMostWholeDigits whole digits and kMostKeptDecimals decimals, leading zeros of the whole
// digits and trailing zeros of the decimals not counted. That is far past any real document and
// holds what a buyer's system writes (a .NET decimal quotient has 28 decimals). A text past it is
// no number, refused where it comes in. Sums, products and quotients of numbers are exact at any
// size, so they may pass it: a computed amount is held to its box by its line's check.
inline constexpr int kMostWholeDigits = 38;
inline constexpr int kMostKeptDecimals = 38;

// Which numbers a reading takes.
enum class Reach {
  kNumber,   // a number that comes in: within the reach above, or none
  kComputed  // one the control computed and wrote itself (a sum, a rate's total), with the
             // whole digits a computation makes (up to 100); its decimals are a number's still
};

// A run-time failure of a number routine: "Overflow" for a value that is infinite or no number,
// "Invalid procedure call or argument" for a negative count of decimals or digits. what() is
// the description a caller's error box shows.
class NumberError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user's decimal separator: one character, "," or "." (or whatever the locale uses).
std::string GetDecimalSeparator();

// The text read as a number the way the user's locale reads it: blanks around it (spaces, tabs
// and line breaks, as a file lays a value out on a line of its own), an optional
// sign, digits with at most one decimal separator (the locale's only), an optional exponent
// ("1E3"). Digit grouping is not accepted: "1,234.5" is no number in a "." locale. Empty when
// the text is no number or lies outside the double range. A double keeps 15 significant digits:
// an amount, a quantity or a price is read with ToLocaleDecimal (decimal.h) instead.
std::optional<double> ToLocaleDouble(const std::string& text);
// True when the text reads as a number within the reach of a number (ToLocaleDecimal): one past
// it is none, so the checks refuse it instead of writing it cut.
bool IsLocaleNumber(const std::string& text);
// A number so read that, written with `decimals` decimals, stays within the reach of a number:
// what a number box of those decimals may hold ("99999999999999999999999999999999999999,9996"
// is none with 2).
bool IsLocaleNumberWithin(const std::string& text, int decimals);
// A number so read that is not below 0: what a quantity, a price or a weight of a line may be.
bool IsNonNegativeNumber(const std::string& text);
// IsLocaleNumber of the text with every "," and "." taken as the user's separator, as
// NormalizeNumber reads it: "2.5" and "2,5" both are numbers in any locale, "1.234,5" is none.
bool IsNumberWithEitherSeparator(const std::string& text);
// The value of such a text: "2.5" and "2,5" both are 2.5 in any locale; nothing for a text that
// is no number so read.
std::optional<double> ToDoubleWithEitherSeparator(const std::string& text);

// The value as text in the user's locale, as the controls turn a computed number that is no
// amount, quantity or price (a weight per piece, an interval) into text before formatting it: up to
// 15 significant digits, no trailing zeros, the locale separator, an exponent below 1E-4 or from
// 1E+15 on ("1E-05", "1E+15"). Throws NumberError("Overflow") for infinity or NaN.
std::string DoubleToText(double value);

// How a number with zero decimals is written.
enum class ZeroDecimals {
  kKeepSeparator,  // "12," in a "," locale: the pattern keeps its point
  kNoSeparator,    // "12"
};

// A fixed number pattern: "0" repeated min_integer_digits, then the separator and decimals
// zeros. min_integer_digits 0 writes the number in its general form (DoubleToText).
struct NumberPattern {
  int min_integer_digits = 1;
  int decimals = 0;
  ZeroDecimals zero_decimals = ZeroDecimals::kKeepSeparator;
};

// The one formatter behind FormatDecimals, NormalizeNumber, FormatNumberXml and PadCDNPart.
// The text is read exactly (ToLocaleDecimal, Reach::kComputed: a sum past the reach of a number
// is written as any other; a number that came in past it stays past it) and written with the
// pattern: no grouping, a leading
// "-" for a negative value (none when every written digit is 0), rounded once, half away from
// zero, at the last written decimal from every digit the text gives, so 1.004999999999996 with
// 2 decimals is 1.00. min_integer_digits 0 and no decimals write the number with all its own
// decimals. Empty text gives empty text; text that is no number (or past the reach of a
// number) is returned unchanged. Throws NumberError for a count below 0 or above 255.
std::string FormatNumber(const std::string& value, const NumberPattern& pattern);

// The value with exactly that many decimals: FormatDecimals("2,5", 0) is "3," in a "," locale
// (or "3" with kNoSeparator); FormatDecimals("7", 2) is "7,00". Throws NumberError when decimals
// is below 0 or above 255 (the double overload also for infinity or NaN).
std::string FormatDecimals(const std::string& value, int decimals,
                           ZeroDecimals zero_decimals = ZeroDecimals::kKeepSeparator);
// The same for a computed value, written first with DoubleToText.
std::string FormatDecimals(double value, int decimals,
                           ZeroDecimals zero_decimals = ZeroDecimals::kKeepSeparator);

// How many decimals a number is written with when it keeps its own: the decimals its text
// shows (read exactly, as FormatNumber reads it, trailing zeros not counted), but at least
// min_decimals and at most max_decimals. So with 2 and 5, "12.5" gives 2,
// "0.3125" 4 and "1.234567" 5. A text that is no number, or empty, gives min_decimals.
int KeptDecimals(const std::string& value, int min_decimals, int max_decimals);

// The value rounded once, half away from zero, at that many decimals on the decimal digits it
// shows (its 15 significant digits), as FormatDecimals writes it: 3 x 0.335 gives 1.01 and
// 0.001 x 10.462 gives 0.010, with no rounding to a coarser fixed point before. A product past
// 15 significant digits is no longer the value it shows: amounts come from Decimal instead. Throws
// NumberError for infinity or NaN, and for decimals below 0 or above 255.
double RoundDecimal(double value, int decimals);

// Replaces every "," and then every "." of text by the user's separator (text keeps that change)
// and returns FormatDecimals of it. So "12.5", "12,5" and "12,50" give "12,500" with 3 decimals
// in a "," locale; "1.234,5" becomes "1,234,5", which is no number and comes back as it is.
// Throws NumberError when decimals is below 0 or above 255.
std::string NormalizeNumber(std::string& text, int decimals,
                            ZeroDecimals zero_decimals = ZeroDecimals::kKeepSeparator);

// A copy of the text with "," or "." as the user's separator (as NormalizeNumber takes it),
// written with the decimals it keeps (KeptDecimals): "12.5" gives "12,50" and "0.3125" gives
// "0,3125" in a "," locale with at least 2. The most, by default, is every decimal a number may
// have, so that nothing a user, a file or the portal gave is rounded away. An empty text stays
// empty; a text that is no number comes back with only its separators changed. A number left
// with no decimals is written as `zero_decimals` asks ("12," or "12").
std::string NormalizedKeepingDecimals(std::string text, int min_decimals,
                                      int max_decimals = kMostKeptDecimals,
                                      ZeroDecimals zero_decimals = ZeroDecimals::kKeepSeparator);

// A number written with either separator ("10.5", "10,5") with the user's separator in its place
// and its digits as written, without the blanks around them: "10.50" stays "10,50" in a ","
// locale and "18" (or "\t18\n" as a file lays it out) is "18", so that a
// value kept as its text (a tax rate) is shown as the grid's other numbers are and goes back into
// a document as it came. A text that is no number so read comes back unchanged.
std::string WithUserSeparator(std::string text);

// True when `shown`, a number written in the user's form with `decimals` decimals (or more, its
// own), passes the reach of a number at those decimals: the form carried a number given within it
// past it (38 nines and ".9996" with 2 decimals), or the number was given past it ("1e40").
bool ShownPastReach(const std::string& shown, int decimals);
// A number text kept as it was given (no number, or past the reach of a number), as a box or a
// cell shows it and a writer writes it back: without the white space a file lays around a value
// on a line of its own (blanks, tabs, line breaks). A text of blanks alone stays as it is, for
// the box's own check.
std::string KeptAsGiven(std::string given);
// What a box or a cell shows for a number text `given` (typed, read from a file or the portal)
// once written in the user's form as `shown`: `shown`, unless that is past the reach of a number
// (ShownPastReach); then `given` as it came (KeptAsGiven), which the checks refuse, never a
// number nobody gave.
std::string ShownWithinReach(std::string shown, std::string given, int decimals);

// NormalizeNumber of a copy of the text: the result alone, the caller's text unchanged.
std::string NormalizedNumber(std::string text, int decimals,
                             ZeroDecimals zero_decimals = ZeroDecimals::kKeepSeparator);

// Every "," replaced by ".": the document form of a number the grid holds in a "," locale.
std::string CommaToDot(std::string_view text);

// The document form of a number a grid or a box holds, typed with either separator as its box
// takes it: "." as its separator and its digits as written, without the blanks around them
// ("12,5" and "12.5" are "12.5" in any locale). A text that is no number so read ("12,500.5" or
// "12.500,5" a file gave) comes back as it came, never with its separators changed.
std::string DocumentNumberText(std::string_view cell);

// What an empty number becomes in a document.
enum class EmptyNumber {
  kMinusOne,   // "-1": every number the controls write by default
  kKeepEmpty,  // "": optional elements that are then left out
};

// The document form of a number: text becomes FormatDecimals(text, decimals) (an empty result
// becomes "-1" with kMinusOne); the result is that text with the user's separator replaced by
// "."; a text that is no number in the user's form comes back as it is.
// FormatNumberXml("18", 2) is "18.00" in any locale. Throws NumberError when decimals is below 0 or
// above 255.
std::string FormatNumberXml(std::string& text, int decimals,
                            EmptyNumber empty = EmptyNumber::kMinusOne,
                            ZeroDecimals zero_decimals = ZeroDecimals::kKeepSeparator);

// The box MyDouble shows for a text that is no number: before + the text + after, under title.
struct ConversionBox {
  std::string before = "Ошибка в MyDouble [";
  std::string after = "] String->Double.";
  std::string title = "KVAD: MyDouble";
};

// NormalizeNumber(text, 3) read as a double (text keeps the separator replacement). A text that
// is no number (empty, blanks, letters) gives 0, and `warnings` shows box with the critical
// icon (by default "KVAD: MyDouble" / "Ошибка в MyDouble [<text>] String->Double."). The
// reading control passes its own container, so with several controls on a page each warning
// appears on its own control's page; nullptr reads silently (a caller that treats 0 as no
// value). Never throws.
double MyDouble(std::string& text, forms::FormHost* warnings, const ConversionBox& box = {});

// True when part occurs in text. An empty text holds nothing; an empty part occurs in every
// non-empty text.
bool MyIsInStr(const std::string& text, const std::string& part);

}  // namespace kvad::numbers
