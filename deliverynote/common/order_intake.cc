// An order taken into the note at start-up: its number, date, delivery point and invoicee, and
// one line per order line, each waiting for the recalculation to fill its amounts.

#include <optional>
#include <string>
#include <vector>

#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/common/shared_columns.h"
#include "framework/dialog/unread_dates.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/row_intake.h"
#include "framework/portal/xml_helpers.h"

namespace kvad::deliverynote {
namespace {

// The text of an element whose children are codes: each child's own, read as a code, in order;
// an element without children is its own code.
std::string WholeCode(const xml::Node& element) {
  const std::vector<xml::Node> children = portal::ElementChildren(element);
  if (children.empty()) return portal::CodeText(element.Text());
  std::string text;
  for (const xml::Node& child : children) text += WholeCode(child);
  return text;
}

}  // namespace

bool KVADFakturaRU::Wczytaj_Zamowienie(xml::Document& order, bool delivery_refs) {
  bool done = false;
  std::vector<dialog::UnreadDate> unread;
  shell::BusyScope busy(surface_, Page(), false);
  RunGuarded("Wczytaj_Zamowienie", [&] {
    DeliveryNoteSurface& s = surface_;
    const std::string header = "/Document-Order/Order-Header/";
    const std::string number = portal::GetNodeCode(order, header + "OrderNumber", true);
    // The order is gone from the portal once fetched: a date that is missing or no date is left
    // empty for the user to give, and the order is still taken in whole; one the order gave that
    // names no day is named at once, with its text.
    const std::string order_date = portal::GetNodeValue(order, header + "OrderDate", true);
    const numbers::DocumentDate read = numbers::ReadDocumentDate(order_date);
    if (read.NoDate()) unread.push_back({"Дата заказа", order_date, "поле оставлено пустым"});
    const std::string date = read.date ? numbers::PickerXmlDate(*read.date) : "";
    s.txtNrZamow.SetText(number);
    s.txtDataZamow.SetValue(read.date);
    s.txtILNDeliveryPoint.SetCaption(
        portal::GetNodeCode(order, "/Document-Order/Order-Parties/DeliveryPoint/ILN", true));
    s.txtILNInvoicee.SetCaption(
        portal::GetNodeCode(order, "/Document-Order/Order-Parties/Invoicee/ILN", true));
    // The delivery point's whole text, the same on every line: its codes one after another,
    // without the white space a pretty-printed order lays between and around them.
    const xml::Node delivery_point =
        order.DocumentNode().SelectSingleNode("/Document-Order/Order-Parties/DeliveryPoint");
    const std::string shop = delivery_point ? WholeCode(delivery_point) : "-1";

    forms::Grid& lines = s.grdPozycje;
    lines.SetFixedRows(1);
    const std::vector<xml::Node> children = portal::OrderLines(order);
    const int n = static_cast<int>(children.size());
    if (n == 0) {
      lines.SetRows(2);
      done = true;
      return;
    }
    lines.SetRows(n + 1);
    LineCount = n;
    forms::RedrawOff redraw(lines);
    for (int i = 0; i < n; ++i) {
      const portal::LineValues v(children[i], "Line", "Line-Item");
      const int row = i + 1;
      for (int col = 0; col < lines.Cols(); ++col) {
        if (col != edition_.columns.qor) lines.SetTextMatrix(row, col, "");
      }
      lines.SetTextMatrix(row, kColNumber, std::to_string(row));
      for (const grid::ColumnSpec& spec : edition_.order_intake_columns) {
        lines.SetTextMatrix(row, spec.column, LineCell(v, spec));
      }
      lines.SetTextMatrix(row, kColOrderNumber, number);
      lines.SetTextMatrix(row, kColOrderDate, date);
      lines.SetTextMatrix(row, kColShop, shop);
      if (delivery_refs) {
        const portal::LineValues wz(children[i], "Line", "WZ");
        lines.SetTextMatrix(row, kColDeliveryDate, wz.Present("ReceiptDate").value_or(""));
        lines.SetTextMatrix(row, kColDeliveryNumber, wz.PresentCode("DespatchNumber").value_or(""));
      }
      // The ordered quantity, kept beside the delivered one.
      lines.SetTextMatrix(row, kColOrderedQuantity, lines.TextMatrix(row, kColQuantity));
    }
    lines.SetCol(kColEan);
    lines.SetRow(1);
    done = true;
  });
  const std::string word = dialog::UnreadOrderDatesWord(unread);
  if (done && !word.empty()) Message(word, forms::MsgIcon::kExclamation);
  return done;
}

}  // namespace kvad::deliverynote
