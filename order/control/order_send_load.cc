// Moving the order out of the control and back: sending it to the portal, saving it to a file
// the user chooses, and loading such a file into a new order.

#include <chrono>
#include <exception>
#include <optional>

#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/store/control_profile.h"
#include "order/common/document_order.h"
#include "order/common/text_helpers.h"
#include "order/control/order_control.h"

#include "framework/portal/document_file.h"
#include "order/translation/translated_file_dialog.h"

namespace kvad::order {
namespace {

// A value of the file, or nothing when its element is absent, empty or reads "-1".
std::optional<std::string> Present(const xml::Document& doc, std::string_view path) {
  std::string value = portal::GetNodeValue(doc, path, /*empty_if_missing=*/true);
  if (value.empty() || value == "-1") return std::nullopt;
  return value;
}

std::string Normalized(std::string value, int decimals) {
  return numbers::NormalizeNumber(value, decimals);
}

forms::DateTime TodayDate() {
  const std::chrono::year_month_day today = numbers::Today();
  return forms::DateTime::Date(static_cast<int>(today.year()),
                               static_cast<int>(static_cast<unsigned>(today.month())),
                               static_cast<int>(static_cast<unsigned>(today.day())));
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

    const std::string number = form_.txtNrZam.Text();
    const std::string question = number == LastSentNumber
                                     ? translations_.Text("MsgBox5") + "\r" + "Czy kontynuowaж?"
                                     : translations_.Text("MsgBox6");
    if (Message(question, forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) !=
        forms::MsgAnswer::kYes) {
      return;
    }

    const xml::Document answer = SendXMLDOMRequest(UploadUrl, *order);
    const std::string status =
        portal::GetNodeValue(answer, portal::kPathSubmissionStatus, /*empty_if_missing=*/false);
    if (status == portal::kSubmissionOk) {
      const std::string handle =
          portal::GetNodeValue(answer, portal::kPathSubmissionHandle, /*empty_if_missing=*/false);
      Message(translations_.Text("MsgBox7") + "\r" + "Submission handle: " + "\r" + handle,
              forms::MsgIcon::kInformation);
      LastSentNumber = number;
    } else {
      Message(translations_.Text("MsgBox8") + status, forms::MsgIcon::kCritical);
    }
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
    shell::BusyScope busy(form_, Page(), /*wait_cursor=*/false);
    const std::string offered =
        store::OfferedSaveName(Profile(), form_.txtNrZam.Text(),
                               [this](std::string_view key) { return translations_.Text(key); });
    const std::string path = translation::AskTranslatedFile(
        dlgWczytajZapisz(), &form_, translations_, dialog::Mode::kSave, "DlgWczytajZapisz.zapisz",
        "DlgWczytajZapisz.btnZapisz", offered);
    if (path.empty()) return;
    if (const std::optional<xml::Document> order = MakeOrder()) order->Save(path);
  } catch (const std::exception& e) {
    ShowError("btnZapisz_Click", e.what());
  }
}

// ---------------------------------------------------------------------------------------------
// Load

void KVADZamowienieV::btnWczytaj_Click() {
  try {
    CommitCellEdits();
    shell::BusyScope busy(form_, Page(), /*wait_cursor=*/false);
    const std::string path = translation::AskTranslatedFile(
        dlgWczytajZapisz(), &form_, translations_, dialog::Mode::kLoad, "DlgWczytajZapisz.wczytaj",
        "DlgWczytajZapisz.btnWczytaj");
    if (path.empty()) return;

    // The file is read and checked before the form is cleared: a file that is no order leaves
    // the user's work as it was.
    xml::Document doc;
    if (!LoadDocument(doc, path)) {
      MessageKey("MsgBox9", forms::MsgIcon::kExclamation);
      return;
    }
    if (!portal::CheckOrderRoot(doc)) {
      MessageKey("MsgBox10", forms::MsgIcon::kExclamation);
      return;
    }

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
      Message(translations_.Text("MsgBox11") + "\r" + "DeliveryPoint ILN: " +
                  unknown_delivery_point + "\r" + translations_.Text("MsgBox29"),
              forms::MsgIcon::kCritical);
    } else if (!complete) {
      MessageKey("MsgBox11", forms::MsgIcon::kCritical);
    } else if (delivery_date_supplied) {
      MessageKey("MsgBox10bis", forms::MsgIcon::kInformation);
    }
  } catch (const std::exception& e) {
    ShowError("btnWczytaj_Click", e.what());
  }
}

bool KVADZamowienieV::LoadDocument(xml::Document& doc, const std::string& path) {
  return portal::LoadDocument(Page(), doc, path, Profile().fallback_encoding,
                              translations_.Text(translation::kErrorTitleKey) + "LoadDocument()");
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
    f.txtDataDost.SetValue(TodayDate());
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
      grid.SetTextMatrix(row, col, decimals < 0 ? *value : Normalized(*value, decimals));
    };
    auto optional = [&](std::string_view path, int col, int decimals) {
      const std::string value = Present(line, path).value_or("");
      grid.SetTextMatrix(row, col,
                         decimals < 0 || value.empty() ? value : Normalized(value, decimals));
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
  totals.SetTextMatrix(1, 1,
                       Normalized(portal::GetNodeValue(doc, kPathTotalOrderedAmount, false), 2));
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
      ShadeRow(row, kColEan, kColValue, kLineIncomplete);
    }
  }
}

}  // namespace kvad::order
