// The order intake: the buyer's order picked up from the portal becomes the answer's header and
// lines, each line confirmed as ordered.

#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/unread_dates.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/xml_helpers.h"
#include "order/common/document_order.h"
#include "orderresponse/control/orderresponse_layout.h"
#include "orderresponse/control/potwierdzenie_zam.h"
#include "platform/text/text.h"

namespace kvad::orderresponse {
namespace {

constexpr std::string_view kPathDeliveryPointName =
    "/Document-Order/Order-Parties/DeliveryPoint/Name";
constexpr std::string_view kPathDeliveryPointAddress =
    "/Document-Order/Order-Parties/DeliveryPoint/Address";

// The response number proposed for an order.
constexpr char kResponseNumberPrefix[] = "Пз_";

std::vector<xml::Node> Lines(const xml::Document& order) {
  const xml::Node parent = order.SelectSingleNode(order::kPathOrderLines);
  return parent ? portal::ElementChildren(parent) : std::vector<xml::Node>();
}

}  // namespace

const grid::ColumnSpec& PotwierdzenieZam::PriceColumn() const {
  const std::string& partner = CurrentPartnerILN();
  return partner == kSolmarIln || partner == kGrossPriceIln ? kGrossPriceColumn : kNetPriceColumn;
}

std::string PotwierdzenieZam::PriceCell(const portal::LineValues& values) const {
  const grid::ColumnSpec& price = PriceColumn();
  const std::optional<std::string> value = values.Present(price.element);
  return value ? numbers::NormalizedKeepingDecimals(*value, price.decimals) : "";
}

std::vector<dialog::UnreadDate> PotwierdzenieZam::TakeOrderHeader(const xml::Document& order) {
  OrderResponseSurface& s = surface_;
  s.lblNrZamWart.SetCaption(portal::GetNodeCode(order, order::kPathOrderNumber, false));
  // The order's date shown as "yyyy-mm-dd", whatever time or zone the order gives with it. The
  // order is gone from the portal once fetched, so one without its date, or with a date that
  // names no day, is taken in all the same, the date left empty as the answer then writes it
  // (and the user told of a date that could not be read).
  const std::string order_date_text = portal::GetNodeValue(order, order::kPathOrderDate, true);
  const numbers::DocumentDate order_date = numbers::ReadDocumentDate(order_date_text);
  s.lblDataZamWart.SetCaption(order_date.date ? numbers::PickerXmlDate(*order_date.date) : "");
  s.txtNrPotw.SetCaption(kResponseNumberPrefix + s.lblNrZamWart.Caption());
  DocDeliveryPointName = portal::GetNodeValue(order, kPathDeliveryPointName, true);
  DocDeliveryPointAddress = portal::GetNodeValue(order, kPathDeliveryPointAddress, true);
  DocDeliveryPointILN = portal::GetNodeCode(order, order::kPathDeliveryPointIln, true);
  s.lblNazwaMiejscaDostWart.SetCaption(DocDeliveryPointName);
  s.lblAdresMiejscaDostWart.SetCaption(DocDeliveryPointAddress);
  s.lblILNMiejscaDostWart.SetCaption(DocDeliveryPointILN);

  // Only a delivery date or time the order leaves out is today, 00:00. The order is gone from
  // the portal once fetched, so one the order gives and that names no day or no time is taken in
  // the same way, and the user is told which before anything is saved or sent.
  const std::string date_text = portal::GetNodeValue(order, order::kPathExpectedDeliveryDate, true);
  const numbers::DocumentDate date = numbers::ReadDocumentDate(date_text);
  s.txtDataDost.SetValue(date.date.value_or(numbers::PickerToday()));
  OrderDeliveryDate = numbers::PickerXmlDate(*s.txtDataDost.Value());
  const std::string time_text = portal::GetNodeValue(order, order::kPathExpectedDeliveryTime, true);
  const numbers::DocumentTime time = numbers::ReadTimeElement(time_text);
  s.txtCzasDost.SetValue(time.time.value_or(forms::DateTime{}));
  OrderDeliveryTime = numbers::FormatTime(*s.txtCzasDost.Value());
  std::vector<dialog::UnreadDate> unread;
  if (order_date.NoDate()) {
    unread.push_back({dialog::FieldOf(s.lblDataZam), order_date_text, "поле оставлено пустым"});
  }
  if (date.NoDate()) {
    unread.push_back(
        {dialog::FieldOf(s.lblDataDost), date_text, "поле заполнено сегодняшней датой"});
  }
  if (time.NoTime()) {
    unread.push_back({dialog::FieldOf(s.lblCzasDost), time_text, "поле заполнено временем 00:00"});
  }
  s.txtUwagi.SetText(portal::GetNodeValue(order, order::kPathRemarks, true));
  return unread;
}

void PotwierdzenieZam::Wczytaj_Zamowienie(const xml::Document& order) {
  shell::BusyScope busy(surface_, Page(), false);
  std::vector<dialog::UnreadDate> unread;
  RunGuarded("Wczytaj_Zamowienie", [&] {
    unread = TakeOrderHeader(order);
    forms::Grid& grid = surface_.grdPozycje;
    grid.SetFixedRows(1);
    const std::vector<xml::Node> lines = Lines(order);
    const int n = static_cast<int>(lines.size());
    if (n == 0) {
      grid.SetRows(2);
      return;
    }
    grid.SetRows(n + 1);
    LineCount = n;
    forms::RedrawOff redraw(grid);
    const std::string today = numbers::FormatXmlDate(numbers::Today());
    typed_dates_.AllFromDocument();
    for (int i = 0; i < n; ++i) {
      const portal::LineValues values(lines[i], "Line", "Line-Item");
      const int row = i + 1;
      for (const grid::ColumnSpec& spec : kOrderIntakeColumns) {
        grid.SetTextMatrix(row, spec.column, values.Cell(spec));
      }
      // The supplier starts from confirming what was ordered.
      grid.SetTextMatrix(row, kColConfirmed, grid.TextMatrix(row, kColOrdered));
      grid.SetTextMatrix(row, kColPrice, PriceCell(values));
      if (text::Trim(grid.TextMatrix(row, kColUnit)).empty()) grid.SetTextMatrix(row, kColUnit, "");
      for (int c = kColSubstituteEan; c <= kColSubstituteSupplierCode; ++c) {
        grid.SetTextMatrix(row, c, "");
      }
      grid.SetTextMatrix(row, kColDeliveryTime,
                         numbers::DocumentTimeCell(grid.TextMatrix(row, kColDeliveryTime)));
      // The line's own date in the order is not taken: the answer confirms today's.
      grid.SetTextMatrix(row, kColDeliveryDate, today);
    }
    grid.SetRow(1);
    grid.SetCol(1);
  });
  const std::string word = dialog::UnreadOrderDatesWord(unread);
  if (!word.empty()) Message(word, forms::MsgIcon::kExclamation);
}

}  // namespace kvad::orderresponse
