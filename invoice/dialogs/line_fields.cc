#include "invoice/dialogs/line_fields.h"

#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

// The most characters each field holds in a document.
constexpr int kMaxEanLength = 14;
constexpr int kMaxNameLength = 70;
constexpr int kMaxItemCodeLength = 18;
constexpr int kMaxUnitLength = 3;

bool FitsLength(const std::string& text, int max_length) {
  return text::Length(text) <= max_length;
}

// A code is written without the white space typed around it, so only the code counts.
bool FitsCodeLength(const std::string& code, int max_length) {
  return text::Length(text::TrimWhiteSpace(code)) <= max_length;
}

}  // namespace

bool IsBlankField(const std::string& text) {
  return text::IsBlankCode(text) || numbers::MissingValue(text);
}

bool IsLineEan(const std::string& ean) {
  return numbers::IsLocaleNumber(std::string(text::TrimWhiteSpace(ean))) &&
         FitsCodeLength(ean, kMaxEanLength);
}

bool IsLineName(const std::string& name) {
  return !IsBlankField(name) && FitsLength(name, kMaxNameLength);
}

bool IsBuyerItemCode(const std::string& code) { return FitsCodeLength(code, kMaxItemCodeLength); }

bool IsSupplierItemCode(const std::string& code) {
  return !IsBlankField(code) && FitsCodeLength(code, kMaxItemCodeLength);
}

bool IsLineUnit(const std::string& code) {
  return !IsBlankField(code) && FitsCodeLength(code, kMaxUnitLength);
}

}  // namespace kvad::invoice
