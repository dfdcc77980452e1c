/*
 * Splits a customs declaration number into four dialog boxes and joins it back, padding and
 * checking the first and third parts. OpenedCdn remembers the number a dialog opened with and the
 * text the boxes joined to right after Show filled them. While the boxes still join to that text,
 * Accepted returns the stored number unchanged. A date part that numbers::CdnDate cannot read is
 * held in unread_date_ and joined in place of the picker's day until the picker's change handler
 * sets the shared day_picked_ flag.
 */
#include "framework/dialog/cdn_boxes.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/numbers/cdn.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/picker_dates.h"
#include "platform/forms/date_picker.h"
#include "platform/forms/widgets.h"
#include "platform/text/text.h"

namespace kvad::dialog {
namespace {

// Widths in characters; the fourth part's limit is a maximum, not a pad width.
constexpr int kFirstWidth = 8;
constexpr int kThirdWidth = 7;
constexpr int kFourthLength = 3;

void Pad(forms::TextBox& box, int width) { box.SetText(numbers::PadCDNPart(box.Text(), width)); }

}  // namespace

// The handlers capture the widgets themselves, not the CdnBoxes, so a temporary CdnBoxes may be
// passed; the widgets must outlive their handlers.
void PadCdnPartsOnLeave(const CdnBoxes& boxes) {
  forms::TextBox& first = boxes.first;
  forms::TextBox& third = boxes.third;
  first.on_validate.Connect([&first](bool& /*cancel*/) { Pad(first, kFirstWidth); });
  third.on_validate.Connect([&third](bool& /*cancel*/) { Pad(third, kThirdWidth); });
}

// Padding changes the boxes' text even when the call is only a check. The first failing box is
// returned in the order first, third, fourth.
forms::TextBox* PaddedCdnPartAtFault(const CdnBoxes& boxes) {
  // With both padded parts empty, the fourth part is not checked either.
  if (boxes.first.Text().empty() && boxes.third.Text().empty()) return nullptr;
  // A first part longer than its width passes; the third must be exactly its width.
  Pad(boxes.first, kFirstWidth);
  const std::string& first = boxes.first.Text();
  if (text::Length(first) != kFirstWidth || !numbers::IsCDNPartNumeric(first)) return &boxes.first;
  Pad(boxes.third, kThirdWidth);
  const std::string& third = boxes.third.Text();
  if (text::Length(third) != kThirdWidth || !numbers::IsCDNPartNumeric(third)) return &boxes.third;
  // The separator in a part would make the number split into other parts than were typed.
  const std::string& fourth = boxes.fourth.Text();
  if (text::Length(fourth) > kFourthLength || fourth.find('/') != std::string::npos) {
    return &boxes.fourth;
  }
  return nullptr;
}

std::string JoinedCdn(const CdnBoxes& boxes, debuglog::DebugLog* log) {
  return numbers::JoinCDN(boxes.first.Text(),
                          numbers::FormatCDNDate(numbers::PickerDate(boxes.date), log),
                          boxes.third.Text(), boxes.fourth.Text());
}

// The boxes are filled before Open, because Open reads back what they show into shown_.
void OpenedCdn::Show(const CdnBoxes& boxes, const std::string& number, debuglog::DebugLog* log) {
  auto trace = [log](const std::string& line) {
    if (log != nullptr) log->WriteLogLine(line, debuglog::kLevelTrace);
  };
  const std::vector<std::string> pieces = numbers::CdnPieces(number);
  auto piece = [&pieces](size_t i) { return i < pieces.size() ? pieces[i] : std::string(); };
  std::string rest = piece(3);
  // Pieces past the fourth are joined back with "/": "A/B/C/D/E" puts "D/E" in the fourth box,
  // which the part check then refuses.
  for (size_t i = 4; i < pieces.size(); ++i) rest += "/" + pieces[i];
  const std::string date = piece(1);
  boxes.first.SetText(piece(0));
  trace("Edycja: cdnTab(1)=" + date);
  if (const std::optional<std::chrono::year_month_day> day = numbers::CdnDate(date)) {
    trace("Edycja-DD: " + date.substr(0, 2));
    trace("Edycja-MM: " + date.substr(2, 2));
    trace("Edycja-YY: " + date.substr(4, 2));
    boxes.date.SetValue(forms::DateTime::Date(static_cast<int>(day->year()),
                                              static_cast<int>(static_cast<unsigned>(day->month())),
                                              static_cast<int>(static_cast<unsigned>(day->day()))));
  } else {
    boxes.date.SetValue(numbers::PickerToday());
  }
  boxes.third.SetText(piece(2));
  boxes.fourth.SetText(rest);
  // Open runs after the picker was set, so it also clears a day_picked_ flag set by a handler from
  // an earlier Show that fired on this SetValue.
  Open(boxes, number);
  // Today stands in the picker only because it must show a day: the number keeps its own date
  // part until the user picks a day, which may be today again after another one.
  if (!date.empty() && !numbers::CdnDate(date)) {
    FollowPicker(boxes.date);
    unread_date_ = date;
  }
}

// Connects at most once per picker. The lambda holds a copy of the shared flag, so it stays valid
// after this object is gone.
void OpenedCdn::FollowPicker(forms::DatePicker& date) {
  if (followed_ == &date) return;
  followed_ = &date;
  date.on_change.Connect([picked = day_picked_] { *picked = true; });
}

void OpenedCdn::Open(const CdnBoxes& boxes, std::string number) {
  open_ = true;
  number_ = std::move(number);
  shown_ = JoinedCdn(boxes, nullptr);
  unread_date_.reset();
  *day_picked_ = false;
}

void OpenedCdn::Clear() {
  open_ = false;
  number_.clear();
  shown_.clear();
  unread_date_.reset();
  *day_picked_ = false;
}

// Once a day is picked over an unread date part, the boxes never count as unchanged, even when
// they join to the same text again.
bool OpenedCdn::Unchanged(const std::string& joined) const {
  return open_ && !(unread_date_ && *day_picked_) && joined == shown_;
}

// Three outcomes: the stored number while unchanged; the unread date part joined with the current
// parts while no day was picked; otherwise what the boxes show.
std::string OpenedCdn::Accepted(const CdnBoxes& boxes, debuglog::DebugLog* log) const {
  std::string joined = JoinedCdn(boxes, log);
  if (Unchanged(joined)) return number_;
  if (unread_date_ && !*day_picked_) {
    return numbers::JoinCDN(boxes.first.Text(), *unread_date_, boxes.third.Text(),
                            boxes.fourth.Text());
  }
  return joined;
}

forms::TextBox* OpenedCdn::PartAtFault(const CdnBoxes& boxes) const {
  if (Unchanged(JoinedCdn(boxes, nullptr))) return nullptr;
  return PaddedCdnPartAtFault(boxes);
}

}  // namespace kvad::dialog
