/*
 * Defines the forms used by the host tests. Each form creates its widgets as members through Add,
 * and sets their properties and connects their handlers in the constructor. Trace hooks each
 * widget's events to a shared log as "name.Event" entries. TestDialog ends its modal run only by
 * hiding itself from its OK and Cancel handlers. Its QueryUnload records each close mode and
 * refuses the close while refuse_close is set.
 */
#pragma once
// Small forms for the host's tests: a surface with a grid, a text box, buttons and a combo, and
// a dialog with OK and Cancel. Each records the events it sees in a shared log.

#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace kvad::host::testing {

using Log = std::vector<std::string>;

// Connects the focus, validate and click events of a widget to the log.
inline void Trace(forms::Widget& widget, Log* log) {
  // The name is copied into every lambda, so the handlers keep no reference to the widget.
  const std::string name = widget.Name();
  // The validate flag is left untouched, so tracing never blocks validation.
  widget.on_validate.Connect([log, name](bool&) { log->push_back(name + ".Validate"); });
  widget.on_lost_focus.Connect([log, name] { log->push_back(name + ".LostFocus"); });
  widget.on_got_focus.Connect([log, name] { log->push_back(name + ".GotFocus"); });
  widget.on_click.Connect([log, name] { log->push_back(name + ".Click"); });
  widget.on_dbl_click.Connect([log, name] { log->push_back(name + ".DblClick"); });
}

class TestDialog : public forms::Form {
 public:
  explicit TestDialog(forms::FormHost* host) : Form("dlgTest", host) {
    SetCaption("Pick a value");
    cmdOK.SetCaption("OK");
    // Default and cancel make Enter click OK and Escape click Cancel, as the container tests rely
    // on.
    cmdOK.SetDefault(true);
    cmdCancel.SetCaption("Cancel");
    cmdCancel.SetCancel(true);
    cmdOK.on_click.Connect([this] {
      bOK = true;
      Hide();
    });
    cmdCancel.on_click.Connect([this] {
      bOK = false;
      Hide();
    });
    // The mode is logged even when the close is refused. bOK is cleared only when the close goes
    // ahead.
    on_query_unload.Connect([this](bool& cancel, int mode) {
      unload_modes.push_back(mode);
      cancel = refuse_close;
      if (!cancel) bOK = false;
    });
  }

  // Widgets are created in member order, after the base Form and before the constructor body sets
  // them up.
  forms::TextBox& txtValue = Add<forms::TextBox>("txtValue");
  forms::CommandButton& cmdOK = Add<forms::CommandButton>("cmdOK");
  forms::CommandButton& cmdCancel = Add<forms::CommandButton>("cmdCancel");

  bool bOK = false;
  // While true, every close through QueryUnload is cancelled.
  bool refuse_close = false;
  std::vector<int> unload_modes;
};

class TestSurface : public forms::Form {
 public:
  // A surface-kind form, which the container tests show through a FormView as the main window.
  explicit TestSurface(forms::FormHost* host)
      : Form("TestSurface", host, forms::FormKind::kSurface) {
    lblTitle.SetCaption("Document lines");
    txtName.SetText("Bolts & nuts");
    cmdSave.SetCaption("&Save");
    cmdSave.SetDefault(true);
    cboKind.SetStyle(forms::ComboStyle::kDropDownList);
    cboKind.AddItem("Invoice");
    cboKind.AddItem("Order");
    cboKind.AddItem("Catalogue");
    // A 4 by 4 grid: row 0 holds the headers of columns 1 to 3, and rows 1 and 2 hold two lines.
    grdLines.SetCols(4);
    grdLines.SetRows(4);
    grdLines.SetTextMatrix(0, 1, "Name");
    grdLines.SetTextMatrix(0, 2, "Quantity");
    grdLines.SetTextMatrix(0, 3, "Code");
    grdLines.SetTextMatrix(1, 1, "Bolt M8");
    grdLines.SetTextMatrix(1, 2, "12");
    grdLines.SetTextMatrix(2, 1, "Nut M8");
    grdLines.SetTextMatrix(2, 2, "40");
    grdLines.SetColWidth(0, 300);
    grdLines.SetColWidth(1, 1500);
    // Column 3 is given zero width.
    grdLines.SetColWidth(3, 0);
  }

  forms::Label& lblTitle = Add<forms::Label>("lblTitle");
  forms::TextBox& txtName = Add<forms::TextBox>("txtName");
  forms::ComboBox& cboKind = Add<forms::ComboBox>("cboKind");
  forms::Grid& grdLines = Add<forms::Grid>("grdLines");
  forms::Frame& fraOptions = Add<forms::Frame>("fraOptions");
  // The check box and option buttons are placed in fraOptions rather than on the form.
  forms::CheckBox& chkOnLine = Add<forms::CheckBox>("chkOnLine", &fraOptions);
  forms::OptionButton& optFirst = Add<forms::OptionButton>("optFirst", &fraOptions);
  forms::OptionButton& optSecond = Add<forms::OptionButton>("optSecond", &fraOptions);
  forms::CommandButton& cmdSave = Add<forms::CommandButton>("cmdSave");
  forms::CommandButton& cmdOpen = Add<forms::CommandButton>("cmdOpen");
};

}  // namespace kvad::host::testing
