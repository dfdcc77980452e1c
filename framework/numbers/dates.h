#pragma once
// Dates as documents and customs declaration numbers write them.

#include <chrono>
#include <string>

#include "framework/log/debug_log.h"

namespace kvad::numbers {

// Today's local date (kvad::locale::Now()).
std::chrono::year_month_day Today();

// "yyyy-mm-dd".
std::string FormatXmlDate(const std::chrono::year_month_day& date);

// "ddmmyy", the date part of a customs declaration number. Traces "FormatCDNDate: <result>" at
// level 4 into `log`, the calling control's own log (nullptr: no trace).
std::string FormatCDNDate(const std::chrono::year_month_day& date, debuglog::DebugLog* log);

}  // namespace kvad::numbers
