// The checks a note passes before it is sent or saved: the header, then each line.

#include <string>

#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/common/line_numbers.h"
#include "deliverynote/common/shared_columns.h"
#include "framework/numbers/cdn.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::deliverynote {
namespace {

bool IsNumber(const std::string& text) { return numbers::IsLocaleNumber(text); }

}  // namespace

// Stops at the first field that fails, shows its message and focuses its box where it has one;
// returns true only when every header field passes.
bool KVADFakturaRU::SprawdzNaglowek() {
  DeliveryNoteSurface& s = surface_;
  auto refuse = [this](const std::string& message, forms::Widget* focus) {
    Message(message, forms::MsgIcon::kExclamation);
    if (focus) focus->SetFocus();
    return false;
  };
  if (text::IsBlankCode(s.txtNrFakt.Text())) {
    return refuse("Не задано поле 'Номер накладной'", &s.txtNrFakt);
  }
  const std::string& delivery_point = s.txtILNDeliveryPoint.Caption();
  // The delivery point is a caption, not a box, so its refusals focus nothing; it must be exactly
  // 13 characters that read as a locale number.
  if (delivery_point.empty()) return refuse("Не задано поле 'ILN адреса доставки'", nullptr);
  if (text::Length(delivery_point) != 13 || !IsNumber(delivery_point)) {
    return refuse("Некорректное значение поля  'ILN адреса доставки'", nullptr);
  }
  if (text::IsBlankCode(s.txtNrZamow.Text())) {
    return refuse("Пожалуйста, введите номер заказа.\r\nНомер заказа - обязательный.",
                  &s.txtNrZamow);
  }
  // Left empty by an order taken in without a readable date.
  if (s.txtDataZamow.IsNull()) return refuse("Пожалуйста, введите дату заказа.", &s.txtDataZamow);
  // A tax-invoice number and date go together: a number needs a date, and a date needs a number;
  // having neither also passes.
  const bool tax_invoice_named = !text::IsBlankCode(s.txtTaxInvoiceNumber.Text());
  if (tax_invoice_named && s.txtTaxInvoiceDate.IsNull()) {
    return refuse("Пожалуйста, введите дату счет-фактуры.", &s.txtTaxInvoiceDate);
  }
  if (s.txtTaxInvoiceDate.IsNull()) return true;
  if (!tax_invoice_named) {
    return refuse("Пожалуйста, введите номер счет-фактуры.", &s.txtTaxInvoiceNumber);
  }
  return true;
}

// Returns true for a complete line; otherwise it stores the first failing field's name in
// EmptyLineFieldName. The order is product identity, quantity, the edition's prices, a total past
// the reach, then the customs number.
bool KVADFakturaRU::FirstEmptyLineField(int row) {
  const forms::Grid& g = surface_.grdPozycje;
  auto cell = [&g, row](int col) -> const std::string& { return g.TextMatrix(row, col); };
  std::string failing;
  const std::string& ean = cell(kColEan);
  // With no EAN, both buyer and supplier codes must be present; with one, it must pass IsNoteEan.
  if (ean.empty() ? cell(kColBuyerCode).empty() || cell(kColSupplierCode).empty()
                  : !IsNoteEan(ean)) {  // as the dialog takes it
    failing = "EAN produktu";
  } else if (!numbers::IsNonNegativeNumber(cell(kColQuantity))) {  // as the dialog takes it
    failing = "Zafakturowana ilosc";
  } else {
    failing = edition_.price_field_failing(Grids(), row);
    // Only the row FindTotalsPastReach last recorded fails here, and only after its prices passed.
    if (failing.empty() && row == total_past_.row) failing = total_past_.field;
    if (failing.empty()) {
      failing = numbers::CdnFieldFailing(cell(edition_.columns.customs_number), &Log());
    }
  }
  // A complete line leaves EmptyLineFieldName as the last failing line set it.
  if (failing.empty()) return true;
  EmptyLineFieldName = failing;
  return false;
}

}  // namespace kvad::deliverynote
