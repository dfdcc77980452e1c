#include "loadreport/common/line_dialog.h"

#include <utility>

#include "platform/text/text.h"

namespace kvad::loadreport {

void ConnectLineDialogButtons(forms::Form& dialog, forms::CommandButton& ok,
                              forms::CommandButton& close, LineDialogMembers& members,
                              std::function<bool()> walidacja) {
  ok.on_click.Connect([&dialog, &members, walidacja = std::move(walidacja)] {
    if (!walidacja()) return;
    members.bOK = static_cast<std::int16_t>(dialog::AcceptedResult(members.mode));
    dialog.Hide();
  });
  close.on_click.Connect([&dialog, &members] {
    members.bOK = 0;
    dialog.Hide();
  });
  dialog.on_query_unload.Connect([&members](bool& /*cancel*/, int /*mode*/) { members.bOK = 0; });
}

bool PipeNumberTaken(const std::vector<std::string>& list, std::string_view number) {
  const std::string wanted = text::UCase(number);
  for (const std::string& entry : list) {
    if (text::UCase(entry) == wanted) return true;
  }
  return false;
}

}  // namespace kvad::loadreport
