// An order file read into a new order: checked before the form changes, mapped onto the header
// and the lines, the lines checked and totalled.

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"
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
  bool delivery_date_supplied = false;
  bool complete = false;
  std::string unknown_delivery_point;
  try {
    complete = MapOrder(doc, delivery_date_supplied, unknown_delivery_point);
  } catch (const std::exception&) {
    // What was mapped stays; the lines are neither checked nor totalled.
    MessageKey("MsgBox11", forms::MsgIcon::kCritical);
    return;
  }
  CheckLoadedLines();
  PoprawGrdSuma();
  surface_.grdPozycje.SetRow(1);
  surface_.grdPozycje.SetCol(kColEan);
  for (UserControl1* button : {&surface_.btnDodaj, &surface_.btnUsun, &surface_.btnEdytuj})
    button->SetEnabled(true);

  if (!unknown_delivery_point.empty()) {
    // Goods must not go to a place the user did not choose: the order waits for a location.
    Message(translations_.Text("MsgBox11") + "\r" + "DeliveryPoint ILN: " + unknown_delivery_point +
                "\r" + translations_.Text("MsgBox29"),
            forms::MsgIcon::kCritical);
  } else if (!complete) {
    MessageKey("MsgBox11", forms::MsgIcon::kCritical);
  } else if (delivery_date_supplied) {
    MessageKey("MsgBox10bis", forms::MsgIcon::kInformation);
  }
}

bool KVADZamowienieV::MapOrder(const xml::Document& doc, bool& delivery_date_supplied,
                               std::string& unknown_delivery_point) {
  OrderSurface& f = surface_;
  bool complete = true;
  delivery_date_supplied = false;
  unknown_delivery_point.clear();

  if (auto number = portal::PresentValue(doc.DocumentNode(), kPathOrderNumber)) {
    f.txtNrZam.SetText(*number);
  } else {
    complete = false;
  }
  if (auto date = portal::PresentValue(doc.DocumentNode(), kPathOrderDate)) {
    f.txtDataZam.SetValueText(*date);
  } else {
    complete = false;
  }
  if (auto date = portal::PresentValue(doc.DocumentNode(), kPathExpectedDeliveryDate)) {
    f.txtDataDost.SetValueText(*date);
  } else {
    f.txtDataDost.SetValue(numbers::PickerToday());
    delivery_date_supplied = true;
  }
  if (auto time = portal::PresentValue(doc.DocumentNode(), kPathExpectedDeliveryTime)) {
    f.txtCzasDost.SetValueText(*time);
  } else {
    f.txtCzasDost.SetValue(forms::DateTime{});
  }
  if (portal::PresentValue(doc.DocumentNode(), kPathDocumentFunctionCode).value_or("") != "O")
    complete = false;
  f.txtUwagi.SetText(
      text::LfToCrLf(portal::PresentValue(doc.DocumentNode(), kPathRemarks).value_or("")));

  if (auto iln = portal::PresentValue(doc.DocumentNode(), kPathDeliveryPointIln)) {
    // Every equal entry is chosen in turn; the name and address lists follow the last.
    bool listed = false;
    for (int i = 0; i < f.cboxDPILN.ListCount(); ++i) {
      if (f.cboxDPILN.List(i) == *iln) {
        f.cboxDPILN.SetListIndex(i);
        listed = true;
      }
    }
    if (!listed) {
      // Another location in its place would send the goods elsewhere: none is chosen, and the
      // header check keeps the order from being sent until the user picks one.
      for (forms::ComboBox* combo : {&f.cboxDPILN, &f.cboxDPName, &f.cboxDPAddress})
        combo->SetListIndex(-1);
      unknown_delivery_point = *iln;
      complete = false;
    }
  } else {
    complete = false;
  }
  if (auto iln = portal::PresentValue(doc.DocumentNode(), kPathShipFromIln)) {
    f.txtILNPunktuWys.SetText(*iln);
  } else {
    complete = false;
  }

  forms::Grid& grid = f.grdPozycje;
  forms::Grid& totals = f.grdSuma;
  forms::RedrawOff redraw(grid);
  forms::RedrawOff redraw_totals(totals);
  xml::Node lines = doc.SelectSingleNode(kPathOrderLines);
  if (!lines) complete = false;
  std::vector<xml::Node> children;
  if (lines) {
    for (const xml::Node& child : lines.ChildNodes())
      if (child.Type() == xml::NodeType::kElement) children.push_back(child);
  }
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
      numbers::NormalizedNumber(portal::GetNodeValue(doc, kPathTotalOrderedAmount, false), 2));
  return complete;
}

void KVADZamowienieV::CheckLoadedLines() {
  container::WaitCursor wait(Page());
  forms::RedrawOff redraw(surface_.grdPozycje);
  CompleteLineCount = grid::CountCompleteLines(LineCount, [this](int row) {
    if (PozycjaKompletna(row)) return true;
    grid::ShadeRow(surface_.grdPozycje, row, kColEan, kColValue, kLineIncomplete);
    return false;
  });
}

}  // namespace kvad::order
