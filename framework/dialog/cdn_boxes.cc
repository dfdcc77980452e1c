#include "framework/dialog/cdn_boxes.h"

#include <string>
#include <utility>

#include "framework/numbers/cdn.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/picker_dates.h"
#include "platform/forms/widgets.h"
#include "platform/text/text.h"

namespace kvad::dialog {
namespace {

constexpr int kFirstWidth = 8;
constexpr int kThirdWidth = 7;

void Pad(forms::TextBox& box, int width) { box.SetText(numbers::PadCDNPart(box.Text(), width)); }

}  // namespace

void PadCdnPartsOnLeave(const CdnBoxes& boxes) {
  forms::TextBox& first = boxes.first;
  forms::TextBox& third = boxes.third;
  first.on_validate.Connect([&first](bool& /*cancel*/) { Pad(first, kFirstWidth); });
  third.on_validate.Connect([&third](bool& /*cancel*/) { Pad(third, kThirdWidth); });
}

forms::TextBox* PaddedCdnPartAtFault(const CdnBoxes& boxes) {
  if (boxes.first.Text().empty() && boxes.third.Text().empty()) return nullptr;
  // A first part longer than its width passes; the third must be exactly its width.
  Pad(boxes.first, kFirstWidth);
  const std::string& first = boxes.first.Text();
  if (text::Length(first) < kFirstWidth || !numbers::IsCDNPartNumeric(first)) return &boxes.first;
  Pad(boxes.third, kThirdWidth);
  const std::string& third = boxes.third.Text();
  if (text::Length(third) != kThirdWidth || !numbers::IsCDNPartNumeric(third)) return &boxes.third;
  // The separator in a part would make the number split into other parts than were typed.
  if (boxes.fourth.Text().find('/') != std::string::npos) return &boxes.fourth;
  return nullptr;
}

std::string JoinedCdn(const CdnBoxes& boxes, debuglog::DebugLog* log) {
  return numbers::JoinCDN(boxes.first.Text(),
                          numbers::FormatCDNDate(numbers::PickerDate(boxes.date), log),
                          boxes.third.Text(), boxes.fourth.Text());
}

void OpenedCdn::Open(const CdnBoxes& boxes, std::string number) {
  open_ = true;
  number_ = std::move(number);
  shown_ = JoinedCdn(boxes, nullptr);
}

void OpenedCdn::Clear() {
  open_ = false;
  number_.clear();
  shown_.clear();
}

std::string OpenedCdn::Accepted(const CdnBoxes& boxes, debuglog::DebugLog* log) const {
  std::string joined = JoinedCdn(boxes, log);
  return open_ && joined == shown_ ? number_ : joined;
}

}  // namespace kvad::dialog
