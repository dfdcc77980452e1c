#include "framework/numbers/picker_dates.h"

#include "platform/locale/locale.h"

namespace kvad::numbers {

forms::DateTime PickerToday() {
  const locale::LocalTime now = locale::LocalNow();
  return forms::DateTime::Date(now.year, now.month, now.day);
}

forms::DateTime PickerNow() {
  const locale::LocalTime now = locale::LocalNow();
  return {now.year, now.month, now.day, now.hour, now.minute, now.second};
}

}  // namespace kvad::numbers
