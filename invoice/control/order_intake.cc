// An order taken into the invoice, from a file (the order button) or from the portal at
// start-up: its number, date, currency, receiving advice number, delivery point and lines. The
// order reference is then no longer editable, and every line waits for the user to complete it.

#include <exception>
#include <optional>
#include <string>

#include "framework/dialog/unread_dates.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/document_file.h"
#include "framework/portal/line_values.h"
#include "framework/portal/row_intake.h"
#include "framework/portal/xml_helpers.h"
#include "invoice/control/internal.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "invoice/dialogs/party_records.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

constexpr char kOrderTaken[] = "Введены позиции заказа : ";

}  // namespace

void KVADFakturaRU::btnLoadOrder_Click() {
  CommitCellEdits();
  AskAndLoad(FileDialog(), {dialog::Mode::kLoad, "Ввести Заказ", "", ""},
             [this](const std::string& path) { LoadOrderFile(path); });
}

void KVADFakturaRU::LoadOrderFile(const std::string& path) {
  // The file is checked before the form is cleared: a refused file costs the user nothing.
  std::optional<xml::Document> loaded =
      LoadDocumentFile(path, {.accepts = portal::CheckOrderRoot,
                              .not_xml = internal::kNotXmlFile,
                              .wrong_kind = "Несоответствие документа со спецификацией Заказ."});
  if (!loaded) return;
  xml::Document& order = *loaded;
  btnNowy_Click();
  const std::string number =
      portal::GetNodeCode(order, "/Document-Order/Order-Header/OrderNumber", false);
  Wczytaj_Zamowienie(order);
  CloseOrderIntake();
  Message(kOrderTaken + number, forms::MsgIcon::kInformation);
}

void KVADFakturaRU::Wczytaj_Zamowienie(xml::Document& order) {
  shell::BusyScope busy(surface_, Page(), false);
  std::vector<dialog::UnreadDate> unread;
  RunGuarded("Wczytaj_Zamowienie", [&] {
    InvoiceSurface& s = surface_;
    OrderNumberEditable = false;
    const std::string header = "/Document-Order/Order-Header/";
    s.cboxWaluta.SetText(portal::GetNodeCode(order, header + "Currency", true));
    s.txtReceivingAdviceNumber.SetText(
        portal::GetNodeCode(order, header + "ReceivingAdviceNumber", true));
    if (s.cboxWaluta.Text().empty()) s.cboxWaluta.SetText("RUB");
    s.txtBuyerOrderNumber.SetText(portal::GetNodeCode(order, header + "OrderNumber", true));
    // A waiting order is gone from the portal once fetched: a date given with a time or a zone
    // is read by its day, and an order without a date that names one is taken in all the same,
    // its date left for the user to give in the date picker (told so before the invoice can be
    // saved or sent).
    const std::string order_date_text = portal::GetNodeValue(order, header + "OrderDate", true);
    const std::optional<forms::DateTime> order_date =
        numbers::ReadDocumentDate(order_date_text).date;
    s.txtBuyerOrderDate.SetText(order_date ? numbers::PickerXmlDate(*order_date) : "");
    OrderDateToGive = !order_date;
    if (OrderDateToGive) {
      s.dtpBuyerOrderDate.SetEnabled(true);
      unread.push_back(
          {dialog::FieldOf(s.lblBuyerOrderDate), order_date_text, "укажите дату заказа"});
    }
    // The order names the whole place: nothing of an earlier one stays. An order delivered to
    // the buyer itself (or to no named place) goes to the buyer's address; another place is
    // known by its GLN alone until the user fills it in.
    DeliveryPoint = Subject();
    DeliveryPoint.SetILN(
        portal::GetNodeCode(order, "/Document-Order/Order-Parties/DeliveryPoint/ILN", true));
    DeliverToBuyerUnlessElsewhere(Buyer, DeliveryPoint);
    const std::string invoicee =
        portal::GetNodeCode(order, "/Document-Order/Order-Parties/Invoicee/ILN", true);
    s.txtDeliveryPoint.SetText(text::Trim(DeliveryPoint.NameStr()).empty()
                                   ? DeliveryPoint.ILN()
                                   : DeliveryPoint.NameStr());
    s.txtILNInvoicee.SetText(invoicee);

    forms::Grid& lines = s.grdPozycje;
    lines.SetFixedRows(1);
    const std::vector<xml::Node> children = portal::OrderLines(order);
    const int n = static_cast<int>(children.size());
    if (n == 0) {
      lines.SetRows(2);
      return;
    }
    lines.SetRows(n + 1);
    LineCount = n;
    forms::RedrawOff redraw(lines);
    for (int i = 0; i < n; ++i) {
      portal::TakeRowCells(lines, i + 1, portal::LineValues(children[i], "Line", "Line-Item"),
                           kLineItemColumns);
    }
    lines.SetCol(kColEan);
    lines.SetRow(1);
  });
  const std::string word = dialog::UnreadOrderDatesWord(unread);
  if (!word.empty()) Message(word, forms::MsgIcon::kExclamation);
}

void KVADFakturaRU::CheckAndShadeLines() {
  container::WaitCursor wait(Page());
  forms::Grid& lines = surface_.grdPozycje;
  FindTotalsPastReach();
  CompleteLineCount = grid::CountCompleteLines(LineCount, [this, &lines](int i) {
    lines.SetRow(i);
    if (FirstEmptyLineField(i)) return true;
    grid::ShadeRow(lines, i, kFirstShadedCol, kLastShadedCol, kIncompleteLine);
    return false;
  });
  lines.SetRow(1);
  lines.SetCol(kColEan);
}

void KVADFakturaRU::CloseOrderIntake() {
  CheckAndShadeLines();
  SetHeader();
  LoadLineDialogDictionary();
}

void KVADFakturaRU::LoadLineDialogDictionary() {
  DlgDodaj& dialog = LineDialog();
  if (dialog.dic_sorted) return;
  dialog.dic_sorted = true;
  dialog.SortAndLoadDictionaries();
}

}  // namespace kvad::invoice
