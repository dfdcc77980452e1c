/*
 * Trims white space from a document element's text and treats empty or "-1" as no value.
 */
#include "framework/numbers/missing_value.h"

#include "platform/text/text.h"

namespace kvad::numbers {

bool MissingValue(std::string_view text) {
  const std::string_view value = text::TrimWhiteSpace(text);
  return value.empty() || value == "-1";
}

}  // namespace kvad::numbers
