#pragma once
// The customs declaration number of a line dialog, typed in four parts: the first part (8
// digits) and the third (7 digits) are padded with zeros when left, the date is a picker, and
// the dialog's check wants both well formed once either of them is typed and no part holding
// the separator "/". A number the boxes cannot show whole is kept while they stay as opened.

#include <string>

#include "framework/log/debug_log.h"

namespace kvad::forms {
class DatePicker;
class TextBox;
}  // namespace kvad::forms

namespace kvad::dialog {

struct CdnBoxes {
  forms::TextBox& first;    // 8 digits
  forms::DatePicker& date;  // written "ddmmyy"
  forms::TextBox& third;    // 7 digits
  forms::TextBox& fourth;   // up to 3 characters, no "/"
};

// Pads each part with zeros to its width when the user leaves its box.
void PadCdnPartsOnLeave(const CdnBoxes& boxes);

// Pads both parts now and returns the first box that is not well formed, for the dialog to
// refuse with its own message and focus; null when all are, or when neither the first nor the
// third part is typed.
forms::TextBox* PaddedCdnPartAtFault(const CdnBoxes& boxes);

// The number the boxes show, joined as a line writes it (numbers::JoinCDN).
std::string JoinedCdn(const CdnBoxes& boxes, debuglog::DebugLog* log);

// The number a line dialog was opened with, beside what its boxes showed then. A number the
// boxes cannot show whole (a part holding "/", a piece missing, a date part that is no date) is
// written back as it was when the line is accepted with the boxes unchanged: an unchanged edit
// never erases or rewrites it; the line check judges it.
class OpenedCdn {
 public:
  // The boxes now show the line's `number`.
  void Open(const CdnBoxes& boxes, std::string number);
  // A new line: nothing to keep.
  void Clear();
  // The number the line takes when the dialog is accepted.
  std::string Accepted(const CdnBoxes& boxes, debuglog::DebugLog* log) const;

 private:
  bool open_ = false;
  std::string number_;
  std::string shown_;
};

}  // namespace kvad::dialog
