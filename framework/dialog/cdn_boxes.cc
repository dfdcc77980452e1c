#include "framework/dialog/cdn_boxes.h"

#include <string>

#include "framework/numbers/cdn.h"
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
  return nullptr;
}

}  // namespace kvad::dialog
