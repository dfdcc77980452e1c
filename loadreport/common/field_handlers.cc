/*
 * Tidies wagon numbers: on each validate the box's text is trimmed and its spaces removed, so " 12
 * 34 " becomes "1234".
 */
#include "loadreport/common/field_handlers.h"

#include "platform/forms/widgets.h"
#include "platform/text/text.h"

namespace kvad::loadreport {

std::string WagonNumberText(std::string_view text) {
  return text::Replace(text::TrimWhiteSpace(text), " ", "");
}

void TidyWagonNumberOnLeave(forms::TextBox& box) {
  box.on_validate.Connect([&box](bool& /*cancel*/) { box.SetText(WagonNumberText(box.Text())); });
}

}  // namespace kvad::loadreport
