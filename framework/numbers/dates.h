#pragma once
// Dates as documents and customs declaration numbers write them.

#include <chrono>
#include <string>

namespace kvad::numbers {

// Today's local date (kvad::locale::Now()).
std::chrono::year_month_day Today();

// "yyyy-mm-dd".
std::string FormatXmlDate(const std::chrono::year_month_day& date);

// "ddmmyy", the date part of a customs declaration number. Traces "FormatCDNDate: <result>" at
// level 4.
std::string FormatCDNDate(const std::chrono::year_month_day& date);

}  // namespace kvad::numbers
