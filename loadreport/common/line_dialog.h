#pragma once
// The protocol between a report control and its line dialog, one form made on first use and only
// hidden when closed: the control fills the fields and these members and shows the dialog
// modally; the dialog's OK, once its check passed, reports what it was opened for, its close
// (or its frame) reports nothing accepted; the control then reads bOK and, when it is 1 or 2, the
// fields.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/line_mode.h"
#include "platform/forms/form.h"
#include "platform/forms/widgets.h"

namespace kvad::loadreport {

struct LineDialogMembers {
  // 0 closed without accepting, 1 accepted a line to add, 2 accepted a changed line.
  std::int16_t bOK = 0;
  // The wagon number the dialog opened with: a typed change of it empties the rest of the line.
  std::string wagonNumber_tmp;
  // The pipe numbers of the other lines, which a new pipe number may not repeat.
  std::vector<std::string> PipeNumberList;
  // What the road opened the dialog for.
  dialog::LineMode mode = dialog::LineMode::kAdd;
};

// Connects the dialog's OK (`walidacja` first: a refusal keeps the dialog open and bOK as it
// was), its close button and its frame's close.
void ConnectLineDialogButtons(forms::Form& dialog, forms::CommandButton& ok,
                              forms::CommandButton& close, LineDialogMembers& members,
                              std::function<bool()> walidacja);

// A row of a line dialog: a caption and its field; a text box takes at most `max_length`
// characters (0: any number), of a value those within the white space typed around it.
struct LineDialogRow {
  forms::Label* label;
  const char* caption;
  forms::Widget* field;
  int max_length;
  forms::Holds holds = forms::Holds::kValue;
};

// Places the dialog's line number at the top, the rows below it, one a line, captions on the left
// and fields on the right, and the OK button (the default) and the close button ("&Закрыть")
// under the fields.
void LayOutLineDialog(forms::Label& line_number, std::initializer_list<LineDialogRow> rows,
                      forms::CommandButton& ok, forms::CommandButton& close);

// A line check's refusal: the field's message in a critical box titled "KVAD" over the dialog, the
// focus on the field (when given and it can take it); false, for the check to return.
bool RefuseLineField(forms::Form& dialog, forms::Widget* field, const std::string& message);

// True when the number equals an entry of the list, letter case ignored.
bool PipeNumberTaken(const std::vector<std::string>& list, std::string_view number);

}  // namespace kvad::loadreport
