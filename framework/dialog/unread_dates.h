#pragma once
// A line opened in its dialog whose date cannot be shown as it stands (a file gave a text that
// names no day, or no date at all): the dialog's picker has to show some day, and it offers
// today. The user is told so before the dialog opens, so that a day nobody chose never slips into
// the line unseen.

#include <string>
#include <vector>

namespace kvad::dialog {

// A date the line holds and its picker cannot show: the field as its dialog names it, and the
// line's text (empty when the line has none).
struct UnreadDate {
  std::string field;
  std::string text;
};

// The words said before the dialog opens: each date named, with the text that could not be
// read, and that the dialog offers today's date in its place. Empty when there is none.
std::string UnreadDatesWord(const std::vector<UnreadDate>& dates);

}  // namespace kvad::dialog
