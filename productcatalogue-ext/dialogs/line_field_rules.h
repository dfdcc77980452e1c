#pragma once
// The rules a catalogue line's fields meet, held once: the line dialog refuses a field that
// fails one with the field's message, and the lines grid's check refuses a line from a file or
// the portal's copy by the failing field's element, so both roads let the same lines through.

#include <string>

namespace kvad::catalogue {

// Whether a number field may fall below zero: only a storage temperature (frozen goods).
enum class Sign { kNotNegative, kAny };

// The separators a number field's text is read with: the user's, as the box's tidy leaves it,
// or either, for a field kept as typed (the stacking factor), which a writer puts with ".".
enum class Separators { kUsers, kEither };

// A number field of a line: its grid column, the name its message gives it, its sign and the
// separators it is read with.
struct NumberFieldRule {
  int column;
  const char* name;
  Sign sign = Sign::kNotNegative;
  Separators separators = Separators::kUsers;
};

// The sixteen number fields of a line, in the order the line dialog checks them.
extern const NumberFieldRule kNumberFieldRules[16];

// The dialog's message of a field that fails its rule.
std::string FieldMessage(const char* name);

// A number field's text fails when it is not empty and is no number read with its separators, or
// is below zero where the sign forbids it.
bool NumberFieldFails(const std::string& text, Sign sign,
                      Separators separators = Separators::kUsers);
// A product's name fails when it holds nothing but blanks.
bool NameFails(const std::string& name);
// A product's GTIN fails when it is empty, longer than 14 characters or not all digits (its check
// digit is not asked for).
bool GtinFails(const std::string& gtin);
// A country or a package type code fails when it is longer than 3 characters.
bool ShortCodeFails(const std::string& code);
// A tax rate fails when it is neither "zw." (in any letter case) nor a number in the user's form.
bool RateTextFails(const std::string& rate);

}  // namespace kvad::catalogue
