#pragma once
// A date or time a control cannot show as it stands (a file or an order gave a text that names no
// day, or no date at all): its field has to show some value, or none. The user is told so before
// anything is saved or sent, so that a day nobody chose never slips into a document unseen: for a
// line, before its dialog opens; for an order taken in, as soon as it is in.

#include <string>
#include <vector>

#include "platform/forms/widgets.h"

namespace kvad::dialog {

// A date the control holds and cannot show: the field as the form names it, the text that could
// not be read (empty when there is none), what the field shows in its place ("поле
// заполнено сегодняшней датой"; empty where the words that follow say it), and the grid line
// that holds it (0 for a header field).
struct UnreadDate {
  std::string field;
  std::string text;
  std::string instead = {};
  int line = 0;
};

// The words said before a line's dialog opens: each date named, with the text that could not be
// read, and that the dialog offers today's date in its place. Empty when there is none.
std::string UnreadDatesWord(const std::vector<UnreadDate>& dates);

// The words said once an order, a statement or a file is taken in: each date or time named, with
// its text and what its field shows instead, and that the fields want checking before the document
// is saved or sent. Empty when there is none.
std::string UnreadOrderDatesWord(const std::vector<UnreadDate>& dates);

// A field as its label names it, without the colon and the blanks around it, single-spaced.
std::string FieldOf(const forms::Label& label);

}  // namespace kvad::dialog
