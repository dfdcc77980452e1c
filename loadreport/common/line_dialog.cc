/*
 * Wires, lays out and checks a report's line dialog. OK runs the check, then stores the mode's
 * accepted result in bOK and hides the form. Close and the frame's unload both set bOK to 0, so
 * the control reads a nonzero value only after a passed OK. Rows are stacked from the top at a
 * fixed step, with the buttons under the last one.
 */
#include "loadreport/common/line_dialog.h"

#include <utility>

#include "framework/shell/surface_placing.h"
#include "platform/text/text.h"

namespace kvad::loadreport {

void ConnectLineDialogButtons(forms::Form& dialog, forms::CommandButton& ok,
                              forms::CommandButton& close, LineDialogMembers& members,
                              std::function<bool()> walidacja) {
  ok.on_click.Connect([&dialog, &members, walidacja = std::move(walidacja)] {
    // A refusal returns before bOK is touched, and the dialog stays shown.
    if (!walidacja()) return;
    members.bOK = static_cast<std::int16_t>(dialog::AcceptedResult(members.mode));
    dialog.Hide();
  });
  close.on_click.Connect([&dialog, &members] {
    members.bOK = 0;
    dialog.Hide();
  });
  // The frame's close is never cancelled; it only marks the dialog as not accepted.
  dialog.on_query_unload.Connect([&members](bool& /*cancel*/, int /*mode*/) { members.bOK = 0; });
}

void LayOutLineDialog(forms::Label& line_number, std::initializer_list<LineDialogRow> rows,
                      forms::CommandButton& ok, forms::CommandButton& close) {
  constexpr int kBoxLeft = 3840;
  const shell::SurfacePlacer place;
  place.Label(line_number, "", 120, 120, 7200);
  int y = 480;
  for (const LineDialogRow& row : rows) {
    place.Label(*row.label, row.caption, 120, y, 3600);
    row.field->Move(kBoxLeft, y, 3480, shell::kBoxHeight);
    // A field that is neither a text box nor a combo is only moved.
    if (auto* box = dynamic_cast<forms::TextBox*>(row.field)) {
      box->SetMaxLength(row.max_length);
      box->SetHolds(row.holds);
    } else if (auto* combo = dynamic_cast<forms::ComboBox*>(row.field)) {
      combo->SetHolds(row.holds);
    }
    // Three rows stand at y 480, 900 and 1320, leaving y at 1740, so the buttons go at 1860.
    y += 420;
  }
  ok.Move(kBoxLeft, y + 120, 1680, shell::kButtonHeight);
  ok.SetDefault(true);
  close.SetCaption("&Закрыть");
  close.Move(kBoxLeft + 1800, y + 120, 1680, shell::kButtonHeight);
}

bool RefuseLineField(forms::Form& dialog, forms::Widget* field, const std::string& message) {
  dialog.host()->ShowMessage(
      forms::MessageBox{message, "KVAD", forms::MsgIcon::kCritical, forms::MsgButtons::kOk});
  // The message always shows; focus moves only to a given field that can take it.
  if (field != nullptr && field->CanTakeFocus()) field->SetFocus();
  return false;
}

bool PipeNumberTaken(const std::vector<std::string>& list, std::string_view number) {
  // Both sides are upper-cased, so "ab1" is taken when the list holds "AB1".
  const std::string wanted = text::UCase(number);
  for (const std::string& entry : list) {
    if (text::UCase(entry) == wanted) return true;
  }
  return false;
}

}  // namespace kvad::loadreport
