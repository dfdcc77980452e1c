// Moving the order out of the control and back: sending it to the portal, saving it to a file
// the user chooses, and loading such a file into a new order.

#include <chrono>
#include <exception>
#include <optional>

#include "framework/grid/grid_cells.h"
#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/xml_helpers.h"
#include "order/common/document_order.h"
#include "order/common/text_helpers.h"
#include "order/control/kvad_zamowienie_v.h"

namespace kvad::order {
namespace {

// A value of the file, or nothing when its element is absent, empty or reads "-1".
std::optional<std::string> Present(const xml::Document& doc, std::string_view path) {
  std::string value = portal::GetNodeValue(doc, path, /*empty_if_missing=*/true);
  if (value.empty() || value == "-1") return std::nullopt;
  return value;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Send

void KVADZamowienieV::btnPrzeslij_Click() {
  try {
    CommitCellEdits();
    if (!CheckOrderHeader()) return;
    if (LineCount < 1) {
      MessageKey("MsgBox3", forms::MsgIcon::kExclamation);
      return;
    }
    if (CompleteLineCount != LineCount) {
      MessageKey("MsgBox4", forms::MsgIcon::kExclamation);
      return;
    }
    shell::BusyScope busy(form_, Page());
    const std::optional<xml::Document> order = MakeOrder();
    if (!order || IsOffLineMode()) return;
    SendDocument(*order, form_.txtNrZam.Text(), UploadUrl,
                 {.changed_question = translations_.Text("MsgBox6"),
                  .same_number_question = translations_.Text("MsgBox5") + "\rCzy kontynuowaж?",
                  .sent = translations_.Text("MsgBox7"),
                  .failed = translations_.Text("MsgBox8")});
  } catch (const std::exception& e) {
    ShowError("btnPrzeslij_Click", e.what());
  }
}

// ---------------------------------------------------------------------------------------------
// Save

void KVADZamowienieV::btnZapisz_Click() {
  try {
    CommitCellEdits();
    if (!CheckOrderHeader()) return;
    // An order without lines passes: both counts are 0.
    if (CompleteLineCount != LineCount) {
      MessageKey("MsgBox12", forms::MsgIcon::kExclamation);
      return;
    }
    SaveDocument(dlgWczytajZapisz(),
                 {dialog::Mode::kSave, translations_.Text("DlgWczytajZapisz.zapisz"), "",
                  translations_.Text("DlgWczytajZapisz.btnZapisz")},
                 form_.txtNrZam.Text(), [this] { return MakeOrder(); });
  } catch (const std::exception& e) {
    ShowError("btnZapisz_Click", e.what());
  }
}

// ---------------------------------------------------------------------------------------------
// Load

void KVADZamowienieV::btnWczytaj_Click() {
  try {
    CommitCellEdits();
    AskAndLoad(dlgWczytajZapisz(),
               {dialog::Mode::kLoad, translations_.Text("DlgWczytajZapisz.wczytaj"), "",
                translations_.Text("DlgWczytajZapisz.btnWczytaj")},
               [this](const std::string& path) { LoadOrderFile(path); });
  } catch (const std::exception& e) {
    ShowError("btnWczytaj_Click", e.what());
  }
}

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
  btnNoweZam_Click();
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
  form_.grdPozycje.SetRow(1);
  form_.grdPozycje.SetCol(kColEan);
  for (UserControl1* button : {&form_.btnDodaj, &form_.btnUsun, &form_.btnEdytuj})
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
  OrderForm& f = form_;
  bool complete = true;
  delivery_date_supplied = false;
  unknown_delivery_point.clear();

  if (auto number = Present(doc, kPathOrderNumber)) {
    f.txtNrZam.SetText(*number);
  } else {
    complete = false;
  }
  if (auto date = Present(doc, kPathOrderDate)) {
    f.txtDataZam.SetValueText(*date);
  } else {
    complete = false;
  }
  if (auto date = Present(doc, kPathExpectedDeliveryDate)) {
    f.txtDataDost.SetValueText(*date);
  } else {
    f.txtDataDost.SetValue(numbers::PickerToday());
    delivery_date_supplied = true;
  }
  if (auto time = Present(doc, kPathExpectedDeliveryTime)) {
    f.txtCzasDost.SetValueText(*time);
  } else {
    f.txtCzasDost.SetValue(forms::DateTime{});
  }
  if (Present(doc, kPathDocumentFunctionCode).value_or("") != "O") complete = false;
  f.txtUwagi.SetText(LfToCrLf(Present(doc, kPathRemarks).value_or("")));

  if (auto iln = Present(doc, kPathDeliveryPointIln)) {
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
  if (auto iln = Present(doc, kPathShipFromIln)) {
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
  for (int i = 0; i < n; ++i) {
    xml::Document line;
    if (!line.LoadXml(children[static_cast<size_t>(i)].Xml())) throw xml::Error(line.ParseError());
    const int row = i + 1;
    // A required value that is missing leaves its cell empty and the file incomplete.
    auto required = [&](std::string_view path, int col, int decimals) {
      std::optional<std::string> value = Present(line, path);
      if (!value) {
        complete = false;
        grid.SetTextMatrix(row, col, "");
        return;
      }
      grid.SetTextMatrix(row, col,
                         decimals < 0 ? *value : numbers::NormalizedNumber(*value, decimals));
    };
    auto optional = [&](std::string_view path, int col, int decimals) {
      const std::string value = Present(line, path).value_or("");
      grid.SetTextMatrix(
          row, col,
          decimals < 0 || value.empty() ? value : numbers::NormalizedNumber(value, decimals));
    };
    required("Line/Line-Item/LineNumber", kColLineNumber, -1);
    required("Line/Line-Item/EAN", kColEan, -1);
    optional("Line/Line-Item/ItemDescription", kColDescription, -1);
    required("Line/Line-Item/OrderedQuantity", kColQuantity, 3);
    // A line without a price could only be sent with a made-up one: it stays empty and the
    // line check keeps the line from being sent until a price is given.
    required("Line/Line-Item/OrderedUnitNetPrice", kColPrice, 2);
    optional("Line/Line-Item/ItemType", kColItemType, -1);
    optional("Line/Line-Item/BuyerItemCode", kColBuyerCode, -1);
    optional("Line/Line-Item/SupplierItemCode", kColSupplierCode, -1);
    optional("Line/Line-Item/UnitOfMeasure", kColUnit, -1);
    optional("Line/Line-Item/OrderedUnitPacksize", kColPackSize, 3);
    grid.SetTextMatrix(row, kColValue, "");
  }

  totals.SetTextMatrix(1, 0, portal::GetNodeValue(doc, kPathTotalLines, false));
  totals.SetTextMatrix(
      1, 1,
      numbers::NormalizedNumber(portal::GetNodeValue(doc, kPathTotalOrderedAmount, false), 2));
  return complete;
}

void KVADZamowienieV::CheckLoadedLines() {
  container::WaitCursor wait(Page());
  forms::RedrawOff redraw(form_.grdPozycje);
  CompleteLineCount = 0;
  for (int row = 1; row <= LineCount; ++row) {
    if (PozycjaKompletna(row)) {
      ++CompleteLineCount;
    } else {
      grid::ShadeRow(form_.grdPozycje, row, kColEan, kColValue, kLineIncomplete);
    }
  }
}

}  // namespace kvad::order
