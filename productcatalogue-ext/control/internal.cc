/*
 * Converts between the form's DateTime and std::chrono calendar dates: Today builds a date-only
 * DateTime from numbers::Today, and XmlDate hands a DateTime's year, month and day to
 * numbers::FormatXmlDate.
 */
#include "productcatalogue-ext/control/internal.h"

#include <chrono>

#include "framework/numbers/dates.h"

namespace kvad::catalogue::internal {

forms::DateTime Today() {
  const std::chrono::year_month_day today = numbers::Today();
  // The chrono month and day convert only to unsigned, so each passes through unsigned before int.
  return forms::DateTime::Date(static_cast<int>(today.year()),
                               static_cast<int>(static_cast<unsigned>(today.month())),
                               static_cast<int>(static_cast<unsigned>(today.day())));
}

std::string XmlDate(const forms::DateTime& date) {
  return numbers::FormatXmlDate(std::chrono::year_month_day{
      std::chrono::year{date.year}, std::chrono::month{static_cast<unsigned>(date.month)},
      std::chrono::day{static_cast<unsigned>(date.day)}});
}

}  // namespace kvad::catalogue::internal
