#include "framework/numbers/locale_dates.h"

#include <ctime>

#include "platform/locale/locale.h"

namespace kvad::numbers {

std::string LocaleDateText(const forms::DateTime& value) {
  std::tm tm{};
  tm.tm_year = value.year - 1900;
  tm.tm_mon = value.month - 1;
  tm.tm_mday = value.day;
  char buf[128];
  const size_t n = std::strftime(buf, sizeof buf, locale::Current().short_date.c_str(), &tm);
  return std::string(buf, n);
}

}  // namespace kvad::numbers
