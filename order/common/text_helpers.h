#pragma once
// Small text helpers of the order writer and reader.

#include <string>
#include <string_view>

#include "platform/forms/date_picker.h"

namespace kvad::order {

// Every "," replaced by ".": the document form of a number the grid holds in a "," locale.
std::string CommaToDot(std::string_view text);

// Every line feed replaced by carriage return and line feed: XML reading leaves bare line feeds,
// the multi-line text boxes break lines at CR LF.
std::string LfToCrLf(std::string_view text);

// The time of day as "hh:mm" on the 24-hour clock.
std::string FormatTime(const forms::DateTime& time);

}  // namespace kvad::order
