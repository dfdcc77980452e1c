#include <string>
#include <string_view>

#include "framework/grid/lines_report.h"
#include "framework/log/debug_log.h"
#include "framework/numbers/cdn.h"
#include "framework/numbers/numbers.h"
#include "invoice/common/country_picking.h"
#include "invoice/control/internal.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

bool IsNumber(const std::string& s) { return numbers::IsLocaleNumber(s); }
bool IsBlank(const std::string& s) { return text::IsBlankCode(s); }
int Length(const std::string& s) { return text::Length(s); }

// The invoice is in roubles, the one currency its file reader takes. "RUR", the rouble's former
// code, is the same currency: the box then shows "RUB", which is what is written.
bool TakeRoubles(forms::ComboBox& currency) {
  if (!internal::IsRoubles(currency.Text())) return false;
  if (currency.Text() != "RUB") currency.SetText("RUB");
  return true;
}

}  // namespace

namespace internal {

bool IsRoubles(std::string_view code) {
  const std::string upper = text::UCase(text::TrimWhiteSpace(code));
  return upper == "RUB" || upper == "RUR";
}

}  // namespace internal

bool KVADFakturaRU::SprawdzNaglowek() {
  InvoiceSurface& s = surface_;
  // One message for the first failing field, whose box then gets the focus where it can.
  auto refuse = [this](const std::string& message, forms::Widget* focus) {
    Message(message, forms::MsgIcon::kExclamation);
    if (focus != nullptr && focus->CanTakeFocus()) focus->SetFocus();
    return false;
  };
  // An invoice built from an order must keep the order's number.
  if (!OrderNumberEditable && IsBlank(s.txtBuyerOrderNumber.Text())) {
    return refuse("Не задано поле 'Номер заказа'", &s.txtBuyerOrderNumber);
  }
  if (IsBlank(s.txtNrFakt.Text())) {
    return refuse("Не задано поле 'Номер счета-фактуры'", &s.txtNrFakt);
  }
  if (!TakeRoubles(s.cboxWaluta)) {
    return refuse("Некорректное значение поля 'Валюта'", &s.cboxWaluta);
  }
  const std::string& delivery_iln = DeliveryPoint.ILN();
  if (IsBlank(delivery_iln)) {
    return refuse("Не задано поле 'ILN адреса доставки'", &s.txtDeliveryPoint);
  }
  if (Length(delivery_iln) != 13 || !IsNumber(delivery_iln)) {
    return refuse("Некорректное значение поля  'ILN адреса доставки'", &s.txtDeliveryPoint);
  }
  if (IsBlank(s.txtReceivingAdviceNumber.Text())) {
    return refuse("Не задано поле 'Номер приемки:'", &s.txtReceivingAdviceNumber);
  }
  if (Length(s.txtReceivingAdviceNumber.Text()) > 70) {
    return refuse("Некорректное значение поля  'Номер приемки:'", &s.txtReceivingAdviceNumber);
  }
  if (!CheckBuyerComplete()) {
    return refuse("Не задано значение " + MissingFieldName + " субъекта Покупателя", nullptr);
  }
  if (!CheckSellerComplete()) {
    return refuse("Не задано значение " + MissingFieldName + " субъекта Поставщика", nullptr);
  }
  if (!CheckDeliveryPointComplete()) {
    return refuse("Не задано значение " + MissingFieldName + " субъекта Грузополучателя", nullptr);
  }
  if (!CheckConsignorComplete()) {
    return refuse("Не задано значение " + MissingFieldName + " субъекта Грузоотправителя", nullptr);
  }
  return true;
}

bool KVADFakturaRU::FirstEmptyLineField(int row) {
  const LineFacts& facts = LineFactsOf(row);
  auto fail = [this](const std::string& field) {
    MissingFieldName = field;
    return false;
  };
  // The line dialog's rules, whichever road the line came by: a line names its product's EAN,
  // neither its quantity nor its price is below 0 or too large for its box, and the amounts
  // they make with the rate fit theirs. A line the dialog refuses is refused here too, so a
  // line a recalculation could not bring up to date never leaves with its old amounts; the text
  // fields are judged by the very rules the dialog judges them by.
  if (!facts.amounts_failing.empty()) return fail(facts.amounts_failing);
  if (row == total_past_.row) {
    return fail(total_past_.field == "GrossAmount" ? facts.gross_field : total_past_.field);
  }
  if (!facts.codes_failing.empty()) return fail(facts.codes_failing);
  // A country of origin is optional; a given one is a code of the ISO list, as the dialog takes
  // it: without the blanks a file may carry beside it ("RU "), which the document leaves out.
  if (Length(facts.country) >= 4 || !IsListedCountry(facts.country)) {
    return fail("CountryOfOriginCode");
  }
  if (!facts.form_failing.empty()) return fail(facts.form_failing);

  // A customs declaration number is optional; a given one must be well formed part by part. A
  // log that traces records each reading of it.
  if (Log().Writes(debuglog::kLevelTrace)) {
    const std::string customs =
        numbers::CdnFieldFailing(surface_.grdPozycje.TextMatrix(row, kColCustomsNumber), &Log());
    if (!customs.empty()) return fail(customs);
  } else if (!facts.customs_failing.empty()) {
    return fail(facts.customs_failing);
  }
  return true;
}

const LineFacts& KVADFakturaRU::LineFactsOf(int row) {
  return line_facts_.Of(surface_.grdPozycje, row,
                        [this](int r) { return ReadLineFacts(surface_.grdPozycje, r); });
}

bool KVADFakturaRU::IsListedCountry(const std::string& code) {
  return CheckCountry(CountryPickingOf(iso_codes_), code).found;
}

void KVADFakturaRU::LogLinesReport() {
  grid::LogLinesReport(
      Log(), LineCount, CompleteLineCount, [this](int row) { return FirstEmptyLineField(row); },
      [this] { return MissingFieldName; });
}

}  // namespace kvad::invoice
