// An order file read into a new order: checked before the form changes, mapped onto the header
// and the lines, the lines checked and totalled.

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/dialog/unread_dates.h"
#include "framework/grid/column_walk.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/row_cells.h"
#include "framework/portal/xml_helpers.h"
#include "order/common/document_order.h"
#include "order/common/product_catalogue.h"
#include "order/control/kvad_zamowienie_v.h"
#include "platform/text/text.h"

namespace kvad::order {
namespace {

numbers::DocumentDate HeaderDate(const xml::Document& doc, std::string_view path) {
  return numbers::ReadDocumentDate(portal::GetNodeValue(doc, path, true));
}

// The delivery time: 00:00 when the file has no element for it, as files written before the
// time was kept; an empty element (a time the user cleared) or one that names no time of day is
// no time, never a made-up 00:00.
std::optional<forms::DateTime> DeliveryTime(const xml::Document& doc) {
  if (!doc.SelectSingleNode(kPathExpectedDeliveryTime)) return forms::DateTime{};
  return numbers::ReadDocumentTime(portal::GetNodeValue(doc, kPathExpectedDeliveryTime, true));
}

}  // namespace

void KVADZamowienieV::LoadOrderFile(const std::string& path) {
  // The file is read and checked before the form is cleared: a file that is no order leaves
  // the user's work as it was.
  const std::optional<xml::Document> loaded = LoadDocumentFile(
      path, {.accepts = portal::CheckOrderRoot,
             .not_xml = translations_.Text("MsgBox9"),
             .wrong_kind = translations_.Text("MsgBox10"),
             .error_title = translations_.Text(translation::kErrorTitleKey) + "LoadDocument()"});
  if (!loaded) return;
  const xml::Document& doc = *loaded;
  // The new order runs as its own routine: an error in it is boxed under its name and the load
  // goes on.
  Handler("btnNoweZam_Click", &KVADZamowienieV::btnNoweZam_Click)();
  MappedOrder mapped;
  try {
    mapped = MapOrder(doc);
  } catch (const std::exception&) {
    // Half a file must not stay: a save would offer its name and write the half over it.
    Handler("btnNoweZam_Click", &KVADZamowienieV::btnNoweZam_Click)();
    MessageKey("MsgBox11", forms::MsgIcon::kCritical);
    return;
  }
  CheckLoadedLines();
  PoprawGrdSuma();
  surface_.grdPozycje.SetRow(1);
  surface_.grdPozycje.SetCol(kColEan);
  for (UserControl1* button : {&surface_.btnDodaj, &surface_.btnUsun, &surface_.btnEdytuj})
    button->SetEnabled(true);

  if (mapped.foreign_ship_from) {
    const auto& [seller, ship_from] = *mapped.foreign_ship_from;
    // No translation carries this word: it is said in the system's own language.
    Message("Заказ другого продавца (ILN " + seller + "): ILN пункта отгрузки " + ship_from +
                " заменён на ILN продавца " + PartnerILN + ".",
            forms::MsgIcon::kExclamation);
  }
  if (mapped.unknown_delivery_point) {
    // Goods must not go to a place the user did not choose: the order waits for a location.
    Message(translations_.Text("MsgBox11") + "\r" + "DeliveryPoint ILN: " +
                *mapped.unknown_delivery_point + "\r" + translations_.Text("MsgBox29"),
            forms::MsgIcon::kCritical);
  } else if (!mapped.complete) {
    MessageKey("MsgBox11", forms::MsgIcon::kCritical);
  } else if (mapped.delivery_date_supplied) {
    MessageKey("MsgBox10bis", forms::MsgIcon::kInformation);
  }
  // What stands for a date or time the file gave would go out unseen with the next save or send.
  if (const std::string word = dialog::UnreadOrderDatesWord(mapped.unread_dates); !word.empty()) {
    Message(word, forms::MsgIcon::kExclamation);
  }
}

KVADZamowienieV::MappedOrder KVADZamowienieV::MapOrder(const xml::Document& doc) {
  OrderSurface& f = surface_;
  MappedOrder mapped;
  bool& complete = mapped.complete;

  if (auto number = portal::PresentCode(doc.DocumentNode(), kPathOrderNumber)) {
    f.txtNrZam.SetText(*number);
  } else {
    complete = false;
  }
  // A date is read by its day, whatever time or zone follows it. One that is there but names no
  // day is no missing date: the rest of the file still comes in, and the date is named with the
  // text the file gave. The order date is then left empty, so that the order is neither saved
  // nor sent until the user gives one; the delivery date shows today, as for a file without one.
  if (const numbers::DocumentDate date = HeaderDate(doc, kPathOrderDate); date.date) {
    f.txtDataZam.SetValue(*date.date);
  } else if (date.present) {
    f.txtDataZam.SetValue(std::nullopt);
    mapped.unread_dates.push_back({dialog::FieldOf(f.lblDataZam),
                                   portal::GetNodeValue(doc, kPathOrderDate, true),
                                   "поле оставлено пустым"});
  } else {
    complete = false;
  }
  if (const numbers::DocumentDate date = HeaderDate(doc, kPathExpectedDeliveryDate); date.date) {
    f.txtDataDost.SetValue(*date.date);
  } else {
    f.txtDataDost.SetValue(numbers::PickerToday());
    if (date.present) {
      mapped.unread_dates.push_back({dialog::FieldOf(f.lblDataDost),
                                     portal::GetNodeValue(doc, kPathExpectedDeliveryDate, true),
                                     "поле заполнено сегодняшней датой"});
    } else {
      mapped.delivery_date_supplied = true;
    }
  }
  f.txtCzasDost.SetValue(DeliveryTime(doc));
  if (const std::string time = portal::GetNodeValue(doc, kPathExpectedDeliveryTime, true);
      numbers::ReadTimeElement(time).NoTime()) {
    mapped.unread_dates.push_back({dialog::FieldOf(f.lblCzasDost), time, "поле оставлено пустым"});
  }
  if (portal::GetNodeCode(doc, kPathDocumentFunctionCode, true) != "O") complete = false;
  f.txtUwagi.SetText(text::LfToCrLf(portal::GetNodeValue(doc, kPathRemarks, true)));

  // Every equal entry is chosen in turn; the name and address lists follow the last. A delivery
  // point the file does not give (missing, empty, "-1") is one no location lists.
  const std::optional<std::string> delivery_point =
      portal::PresentCode(doc.DocumentNode(), kPathDeliveryPointIln);
  bool listed = false;
  for (int i = 0; delivery_point && i < f.cboxDPILN.ListCount(); ++i) {
    if (f.cboxDPILN.List(i) == *delivery_point) {
      f.cboxDPILN.SetListIndex(i);
      listed = true;
    }
  }
  if (!listed) {
    // Another location in its place would send the goods elsewhere: none is chosen, and the
    // header check keeps the order from being sent until the user picks one.
    for (forms::ComboBox* combo : {&f.cboxDPILN, &f.cboxDPName, &f.cboxDPAddress})
      combo->SetListIndex(-1);
    mapped.unknown_delivery_point = portal::GetNodeCode(doc, kPathDeliveryPointIln, true);
    complete = false;
  }
  if (auto iln = portal::PresentCode(doc.DocumentNode(), kPathShipFromIln)) {
    f.txtILNPunktuWys.SetText(*iln);
  } else {
    complete = false;
  }
  // The order goes to the control's own seller: another seller's ship-from would have one firm
  // sell and another ship. The partner's own takes its place, as in a new order.
  const std::optional<std::string> seller = portal::PresentCode(doc.DocumentNode(), kPathSellerIln);
  if (seller && *seller != PartnerILN && f.txtILNPunktuWys.Text() != PartnerILN) {
    mapped.foreign_ship_from = {*seller, f.txtILNPunktuWys.Text()};
    f.txtILNPunktuWys.SetText(PartnerILN);
  }

  forms::Grid& grid = f.grdPozycje;
  forms::Grid& totals = f.grdSuma;
  forms::RedrawOff redraw(grid);
  forms::RedrawOff redraw_totals(totals);
  xml::Node lines = doc.SelectSingleNode(kPathOrderLines);
  if (!lines) complete = false;
  const std::vector<xml::Node> children =
      lines ? portal::ElementChildren(lines) : std::vector<xml::Node>();
  if (children.size() >= static_cast<size_t>(kMaxLines)) throw std::overflow_error("Overflow");
  const int n = static_cast<int>(children.size());
  grid.SetRows(n == 0 ? 2 : n + 1);
  LineCount = n;
  // Each line is read where it stands. Only an element that XPath names `Line` (no prefix, no
  // namespace) gives values; any other element reads as a line with every value missing.
  const std::vector<xml::Node> named_lines =
      lines ? lines.SelectNodes("Line") : std::vector<xml::Node>();
  size_t next_named = 0;
  for (int i = 0; i < n; ++i) {
    const xml::Node& child = children[static_cast<size_t>(i)];
    const bool is_line = next_named < named_lines.size() && named_lines[next_named] == child;
    if (is_line) ++next_named;
    const portal::LineValues values(is_line ? child : xml::Node(), "Line", "Line-Item");
    const int row = i + 1;
    // A required value that is missing leaves its cell empty and the file incomplete.
    if (!portal::ReadPresentCells(grid, row, values, kLineItemColumns)) complete = false;
    // The price keeps the decimals the file gives it beyond the two it is shown with at least.
    if (const std::optional<std::string> price = values.Present(kPriceElement))
      grid.SetTextMatrix(row, kColPrice, KeptPrice(*price));
    grid.SetTextMatrix(row, kColValue, "");
  }

  totals.SetTextMatrix(1, kSumLines, portal::GetNodeValue(doc, kPathTotalLines, false));
  totals.SetTextMatrix(
      1, kSumQuantity,
      grid::NumberCell(portal::GetNodeValue(doc, kPathTotalOrderedAmount, false), 2));
  return mapped;
}

void KVADZamowienieV::CheckLoadedLines() {
  container::WaitCursor wait(Page());
  forms::RedrawOff redraw(surface_.grdPozycje);
  FindTotalsPastReach();
  CompleteLineCount = grid::CountCompleteLines(LineCount, [this](int row) {
    if (PozycjaKompletna(row)) return true;
    grid::ShadeRow(surface_.grdPozycje, row, kColEan, kColValue, kLineIncomplete);
    return false;
  });
}

}  // namespace kvad::order
