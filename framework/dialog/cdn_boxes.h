#pragma once
// The customs declaration number of a line dialog, typed in four parts: the first part (8
// digits) and the third (7 digits) are padded with zeros when left, the date is a picker, and
// the dialog's check wants both well formed once either of them is typed and no part holding
// the separator "/". A number the boxes cannot show whole is kept while they stay as opened.

#include <memory>
#include <optional>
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

// Pads both parts now and returns the first box that is not well formed as the line check wants
// it (first part 8 characters, third 7, fourth at most 3 and without the separator "/"), for the
// dialog to refuse with its own message and focus; null when all are, or when neither the first
// nor the third part is typed.
forms::TextBox* PaddedCdnPartAtFault(const CdnBoxes& boxes);

// The number the boxes show, joined as a line writes it (numbers::JoinCDN).
std::string JoinedCdn(const CdnBoxes& boxes, debuglog::DebugLog* log);

// The number a line dialog was opened with, beside what its boxes showed then. A number the
// boxes cannot show whole (a part holding "/", a piece missing, a date part that is no date) is
// written back as it was when the line is accepted with the boxes unchanged: an unchanged edit
// never erases or rewrites it; the line check judges it. A date part that is no date is kept
// until a day is set on the picker, even when another part changes: the picker shows today only
// because it must show a day, and a day the user never picked is never written. Once a day is
// picked the one picked last is written, the day it opened on included.
class OpenedCdn {
 public:
  // Puts the line's `number` into the boxes and opens with it. Each piece between the
  // separators goes into its box as it is, the fourth box taking every piece after the third
  // (separators and all), so that a number the line check refuses shows what it holds and can be
  // corrected or emptied there; pieces missing leave their boxes empty. The date part is read
  // as numbers::CdnDate reads it; one that is no date shows today and is kept (above). Traces
  // "Edycja: cdnTab(1)=<date part>" and, for a date, "Edycja-DD: ", "-MM: ", "-YY: " at level 4.
  void Show(const CdnBoxes& boxes, const std::string& number, debuglog::DebugLog* log);
  // The boxes now show the line's `number`.
  void Open(const CdnBoxes& boxes, std::string number);
  // A new line: nothing to keep.
  void Clear();
  // The number the line takes when the dialog is accepted.
  std::string Accepted(const CdnBoxes& boxes, debuglog::DebugLog* log) const;
  // The dialog's check of the boxes (PaddedCdnPartAtFault), of boxes changed since opened only:
  // a number kept as it was is left to the line check, so that the rest of the line can be
  // edited without retyping it.
  forms::TextBox* PartAtFault(const CdnBoxes& boxes) const;

 private:
  // Counts each day set on the picker from now on as one picked over the unread date part. The
  // picker keeps the handler beyond this object, so it holds the flag, not the object.
  void FollowPicker(forms::DatePicker& date);
  // The boxes, `joined`, show what they were opened with and no day was picked over an unread
  // date part.
  bool Unchanged(const std::string& joined) const;

  bool open_ = false;
  std::string number_;
  std::string shown_;
  // The number's date part that is no date, kept until a day is picked in its place.
  std::optional<std::string> unread_date_;
  std::shared_ptr<bool> day_picked_ = std::make_shared<bool>(false);
  const forms::DatePicker* followed_ = nullptr;
};

}  // namespace kvad::dialog
