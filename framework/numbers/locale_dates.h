#pragma once
// A date as the user's regional short-date format writes it, the way a date turned into text
// reads on screen ("15.03.2024" with "%d.%m.%Y"), and such a text read back.

#include <optional>
#include <string>

#include "platform/forms/date_picker.h"

namespace kvad::numbers {

// The date part of `value` in the user's short-date format.
std::string LocaleDateText(const forms::DateTime& value);
// The date a text written by LocaleDateText (or in the documents' "yyyy-mm-dd") stands for;
// nothing when the text is no date in either form.
std::optional<forms::DateTime> ReadLocaleDate(const std::string& text);

}  // namespace kvad::numbers
