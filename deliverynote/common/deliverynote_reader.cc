// A saved note read back against its order: the note and the order it names are checked before
// the form changes; the lines the order does not hold are dropped, the rest read into the grid
// with the quantity ordered beside each, as saved; the rate rows and totals then follow those
// lines.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/common/shared_columns.h"
#include "framework/dialog/unread_dates.h"
#include "framework/numbers/cdn.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/protocol.h"
#include "framework/portal/row_cells.h"
#include "framework/portal/row_intake.h"
#include "framework/portal/xml_helpers.h"
#include "platform/forms/error_box.h"

namespace kvad::deliverynote {
namespace {

constexpr char kNotXml[] = "Некорректный XML формат файла";
constexpr char kIncompleteNote[] =
    "Введенный документ заполнен некорректно или не содержит значения всех требуемых полей.";
constexpr char kQuantityFull[] = "InvoiceQuantityFull";
// The partner whose lines keep their item type in a column of its own.
constexpr char kQorPartner[] = "QOR";

bool IsDeliveryNote(const xml::Document& document) {
  return static_cast<bool>(document.DocumentNode().SelectSingleNode("/Document-Invoice"));
}

// The cells a note line fills beside its Line-Item's elements, from the line's other parts.
struct LinePart {
  int column;
  const char* path;  // below the Line element
  bool empty_if_missing;
  bool code = true;  // read as a code (a number, a reference, a fixed code), not as a date
};
constexpr LinePart kLineParts[] = {
    {kColClassification, "Line-Item/TaxReference/ReferenceNumber", true},
    {kColOrderNumber, "Line-Order/BuyerOrderNumber", true},
    {kColOrderDate, "Line-Order/BuyerOrderDate", true, false},
    {kColCorrectedNumber, "Line-Reference/InvoiceReferenceNumber", true},
    {kColCorrectedDate, "Line-Reference/InvoiceReferenceDate", true, false},
    {kColShop, "Line-Delivery/DeliveryLocationNumber", true},
    {kColDeliveryDate, "Line-Delivery/DeliveryDate", false, false},
    {kColDeliveryNumber, "Line-Delivery/DespatchNumber", true},
    {kColRateCode, "Line-Item/TaxCategoryCode", false},
};

constexpr char kOrderDatePath[] = "/Document-Invoice/Invoice-Reference/Order/BuyerOrderDate";

// A date of the note's header: nothing when it is missing or blank; a text that is present but
// no date ("2027-02-30", "0000-00-00") is the run-time error "Type mismatch".
std::optional<forms::DateTime> HeaderDate(const xml::Document& note, const std::string& path) {
  const numbers::DocumentDate date =
      numbers::ReadDocumentDate(portal::GetNodeValue(note, path, false));
  if (date.NoDate()) throw std::runtime_error("Type mismatch");
  return date.date;
}

// An order line as the merge sees it: its EAN, its own number and place, and its quantity.
struct OrderedLine {
  std::string ean;
  std::string number;    // the order's LineNumber, trimmed
  std::string position;  // 1 for the order's first line
  numbers::Decimal quantity;
  bool taken = false;
};

// What a note line tells of the order line it came from.
struct NoteLineKey {
  std::string ean;
  std::string order_line;  // the order's own line number, where the note keeps it
  std::string number;      // the note's line number: the order line's place when taken in
};

struct MatchResult {
  // Each note line's ordered quantity, nothing for a product the order does not hold.
  std::vector<std::optional<numbers::Decimal>> quantities;
  // An EAN the note holds on more lines than the order does: no line can be told its own.
  std::optional<std::string> unmatched_ean;
};

// Each note line paired with an order line of its EAN, no order line twice: first the lines
// that name their order line (by the order's number the note keeps, otherwise by the place the
// note's line number gives), then the others take the first order line of their EAN still free,
// in the order's order. An order that repeats an EAN thus gives each of its lines its own
// quantity.
MatchResult MatchOrderLines(std::vector<OrderedLine>& ordered,
                            const std::vector<NoteLineKey>& keys) {
  MatchResult result{.quantities = std::vector<std::optional<numbers::Decimal>>(keys.size()),
                     .unmatched_ean = {}};
  std::vector<bool> matched(keys.size(), false);
  const auto take = [&](std::size_t i, OrderedLine& line) {
    line.taken = true;
    matched[i] = true;
    result.quantities[i] = line.quantity;
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const NoteLineKey& key = keys[i];
    const auto named = std::ranges::find_if(ordered, [&key](const OrderedLine& line) {
      if (line.taken || line.ean != key.ean) return false;
      return key.order_line.empty() ? line.position == key.number : line.number == key.order_line;
    });
    if (named != ordered.end()) take(i, *named);
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (matched[i]) continue;
    const NoteLineKey& key = keys[i];
    const auto same_ean = [&key](const OrderedLine& line) { return line.ean == key.ean; };
    if (std::ranges::none_of(ordered, same_ean)) continue;  // not ordered
    const auto free = std::ranges::find_if(
        ordered, [&same_ean](const OrderedLine& line) { return !line.taken && same_ean(line); });
    if (free == ordered.end()) {
      result.unmatched_ean = key.ean;
      return result;
    }
    take(i, *free);
  }
  return result;
}

}  // namespace

NoteDates ReadNoteDates(const xml::Document& note) {
  const std::string header = "/Document-Invoice/Invoice-Header/";
  const std::string reference = "/Document-Invoice/Invoice-Reference/";
  return {.note = HeaderDate(note, header + "InvoiceDate"),
          .order = HeaderDate(note, kOrderDatePath),
          .tax_invoice = HeaderDate(note, reference + "TaxInvoice/TaxInvoiceDate"),
          .delivery = HeaderDate(note, header + "Delivery/DeliveryDate")};
}

bool KVADFakturaRU::IsCDNFilled(const std::string& cdn) {
  // Traced as the split of the number always was.
  numbers::SplitCDN(cdn, &Log());
  return numbers::CdnFilled(cdn);
}

void KVADFakturaRU::btnWczytaj_Click() {
  CommitCellEdits();
  AskAndLoad(FileDialog(), {dialog::Mode::kLoad, "Ввести накладную", "", ""},
             [this](const std::string& path) { LoadNoteFile(path); });
}

void KVADFakturaRU::ShowNoteMessage(const std::string& text) {
  DlgKomunikat& form = MessageForm();
  form.OKMode();
  form.lbltext1.SetCaption(text);
  form.Show(forms::ShowMode::kModal, &surface_);
}

std::optional<xml::Document> KVADFakturaRU::OrderToDeliveryNote(const xml::Document& order,
                                                                xml::Document note) {
  std::optional<xml::Document> result;
  // This routine's box is titled without the "()" of the others.
  const auto title = [this] { return ErrorTitlePrefix() + "OrderToDeliveryNote"; };
  forms::RunWithErrorBox(&Page(), title, [&] {
    std::vector<OrderedLine> ordered;
    for (const xml::Node& line : portal::OrderLines(order)) {
      std::string quantity = portal::GetNodeValue(line, "Line-Item/OrderedQuantity", true);
      ordered.push_back({.ean = portal::GetNodeCode(line, "Line-Item/EAN", true),
                         .number = portal::GetNodeCode(line, "Line-Item/LineNumber", true),
                         .position = std::to_string(ordered.size() + 1),
                         .quantity = MyDecimal(quantity)});
    }
    const std::vector<xml::Node> lines = portal::ElementChildren(portal::RequiredNode(
        note.DocumentNode(), "/Document-Invoice/Invoice-Lines", portal::kNoObject));
    std::vector<NoteLineKey> keys;
    keys.reserve(lines.size());
    for (const xml::Node& line : lines) {
      keys.push_back({.ean = portal::GetNodeCode(line, "Line-Item/EAN", true),
                      .order_line = portal::GetNodeCode(line, "Line-Item/OrderLineNumber", true),
                      .number = portal::GetNodeCode(line, "Line-Item/LineNumber", true)});
    }
    const MatchResult match = MatchOrderLines(ordered, keys);
    if (match.unmatched_ean) {
      const std::string& ean = *match.unmatched_ean;
      Message("Документ не был введен. В накладной больше позиций " +
                  (ean.empty() ? std::string("без EAN") : "с EAN " + ean) +
                  ", чем в заказе: их не сопоставить с позициями заказа.",
              forms::MsgIcon::kExclamation);
      return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::optional<numbers::Decimal>& quantity = match.quantities[i];
      // With "." as the separator, so the filter reads a fractional quantity in any locale; -1
      // for a product the order does not hold.
      xml::Document part;
      part.LoadXml(std::string("<") + kQuantityFull + ">" +
                   (quantity ? numbers::CommaToDot(quantity->OwnText()) : "-1") + "</" +
                   kQuantityFull + ">");
      portal::RequiredNode(lines[i], "Line-Item", portal::kNoObject).AppendChild(part.Root());
    }
    result = std::move(note);
  });
  return result;
}

void KVADFakturaRU::LoadNoteFile(const std::string& path) {
  // The note and its order are checked before the form changes: a refused file costs nothing.
  std::optional<xml::Document> loaded = LoadDocumentFile(
      path, {.accepts = IsDeliveryNote,
             .not_xml = kNotXml,
             .wrong_kind = "Несоответствие документа со спецификацией накладной."});
  if (!loaded) return;
  const std::string number = portal::GetNodeCode(
      *loaded, "/Document-Invoice/Invoice-Reference/Order/BuyerOrderNumber", true);
  if (number.empty()) {
    ShowNoteMessage("Документ не был введен. Не указан номер заказа");
    return;
  }
  NoteDates dates;
  try {
    dates = ReadNoteDates(*loaded);
  } catch (const std::exception&) {
    Message(kIncompleteNote, forms::MsgIcon::kCritical);
    return;
  }
  shell::BusyScope busy(surface_, Page(), false);
  // Off line, or in a page without a portal address, nothing is asked: the note is read
  // unchecked.
  const std::string base = PortalBase();
  xml::Document answer;
  if (CanGoOnLine() && !base.empty()) {
    answer = SendXMLDOMRequest(portal::GetDocumentAddress(base),
                               portal::DocumentRequestByNumber(PartnerILN, portal::kTypeOrder,
                                                               portal::kVersionOrder, number));
  }
  const bool has_status = static_cast<bool>(answer.SelectSingleNode(portal::kPathDocumentStatus));
  const std::string status = portal::GetNodeCode(answer, portal::kPathDocumentStatus, true);
  bool checked = false;
  xml::Document note = std::move(*loaded);
  if (has_status && status == portal::kStatusChanged) {
    xml::Document order;
    order.LoadXml(
        portal::RequiredNode(answer.DocumentNode(), portal::kPathDocumentOrder, portal::kNoObject)
            .Xml());
    // A merge that cannot be made has said why in its own box.
    std::optional<xml::Document> merged = OrderToDeliveryNote(order, std::move(note));
    if (!merged) return;
    note = std::move(*merged);
    checked = true;
  } else if (has_status && status == portal::kStatusError) {
    ShowNoteMessage("Документ не был введен. Номер заказа, указанный в накладной  не существует");
    return;
  }

  btnNowy_Click();
  bool complete = true;
  try {
    complete = ReadNote(note, dates, checked);
  } catch (const std::exception&) {
    // A note this control cannot read through: what was read stays, nothing is checked.
    Message(kIncompleteNote, forms::MsgIcon::kCritical);
    return;
  }
  dialog_members_.OrderFlag = true;
  CheckLoadedLines();
  // The note is the one that was saved: its lines keep their amounts, corrected by hand or not,
  // and only the rate rows and totals are built again, from those lines.
  if (LineCount >= 1) RecalculateTotals();
  if (!complete) Message(kIncompleteNote, forms::MsgIcon::kCritical);
  // The order's date the note leaves out shows today: said, so that it never goes out unseen.
  if (!dates.order) {
    Message(dialog::UnreadOrderDatesWord(
                {{"Дата заказа", portal::GetNodeValue(note, kOrderDatePath, true),
                  "поле заполнено сегодняшней датой"}}),
            forms::MsgIcon::kExclamation);
  }
}

bool KVADFakturaRU::ReadNote(const xml::Document& note, const NoteDates& dates, bool checked) {
  DeliveryNoteSurface& s = surface_;
  bool complete = true;
  const std::string header = "/Document-Invoice/Invoice-Header/";
  const std::string parties = "/Document-Invoice/Invoice-Parties/";
  const std::string order = "/Document-Invoice/Invoice-Reference/Order/";
  if (dates.note) {
    s.txtDataFakt.SetValue(*dates.note);
  } else {
    complete = false;
  }
  const std::string note_number = portal::GetNodeCode(note, header + "InvoiceNumber", false);
  if (note_number != "-1") {
    s.txtNrFakt.SetText(note_number);
  } else {
    complete = false;
  }
  s.txtILNDeliveryPoint.SetCaption(portal::GetNodeCode(note, parties + "DeliveryPoint/ILN", true));
  s.txtILNInvoicee.SetCaption(portal::GetNodeCode(note, parties + "Invoicee/ILN", true));
  s.txtILNPayer.SetCaption(portal::GetNodeCode(note, parties + "Payer/ILN", true));
  s.txtNrZamow.SetText(portal::GetNodeCode(note, order + "BuyerOrderNumber", true));
  s.txtDataZamow.SetValue(dates.order.value_or(numbers::PickerToday()));
  // The tax invoice the note names, and the TORVANE partner's delivery date, as saved.
  s.txtTaxInvoiceNumber.SetText(portal::GetNodeCode(
      note, "/Document-Invoice/Invoice-Reference/TaxInvoice/TaxInvoiceNumber", true));
  s.txtTaxInvoiceDate.SetValue(dates.tax_invoice);
  if (dates.delivery) s.txtDeliveryDate.SetValue(*dates.delivery);

  // The lines the order holds, or every line of a note whose order could not be fetched.
  const std::vector<xml::Node> all = note.SelectNodes("/Document-Invoice/Invoice-Lines/Line");
  const std::vector<xml::Node> kept =
      checked ? note.SelectNodes(
                    "/Document-Invoice/Invoice-Lines/Line[Line-Item/InvoiceQuantityFull > 0]")
              : all;
  if (!checked) {
    ShowNoteMessage(
        "Внимание! Заказ не получен с портала: позиции товаров не проверены по заказу.");
  } else if (all.size() > kept.size()) {
    ShowNoteMessage("Внимание! Позиции товаров, не указанных в заказе удалены!");
  }
  ReadLines(kept);
  ReadSummary(note);
  if (!edition_.tax_summary_optional &&
      !note.SelectSingleNode("/Document-Invoice/Invoice-Summary/Tax-Summary")) {
    complete = false;
  }
  return complete;
}

void KVADFakturaRU::ReadLines(const std::vector<xml::Node>& lines) {
  forms::Grid& g = surface_.grdPozycje;
  const int n = static_cast<int>(lines.size());
  g.SetFixedRows(1);
  g.SetRows(n == 0 ? 2 : n + 1);
  LineCount = n;
  forms::RedrawOff redraw(g);
  // The line's columns as the note's line table reads them, prices and amounts with the note's
  // decimals.
  std::vector<grid::ColumnSpec> columns(edition_.line_columns.begin(), edition_.line_columns.end());
  for (grid::ColumnSpec& spec : columns) {
    if (spec.column == kColTaxAmount || spec.column == kColNetAmount) {
      spec.decimals = AmountDecimals;
    }
  }
  const bool qor = PartnerName == kQorPartner;
  // The gross price as the line table reads it, or as the note writes it.
  const bool gross_in_table = std::ranges::any_of(columns, [this](const grid::ColumnSpec& spec) {
    return spec.column == edition_.columns.gross_price && !spec.element.empty();
  });
  for (int j = 0; j < n; ++j) {
    const xml::Node& line = lines[j];
    const int row = j + 1;
    const portal::LineValues item(line, "Line", "Line-Item");
    portal::ReadRowCells(g, row, item, columns);
    for (const grid::ColumnSpec& spec : columns) {
      if (IsPriceColumn(spec.column)) g.SetTextMatrix(row, spec.column, LineCell(item, spec));
    }
    // A customs number or a rate "-1" is the writers' mark of none, as the element missing: the
    // line reads as the one without it, as the order intake reads it.
    const int customs = edition_.columns.customs_number;
    if (numbers::MissingValue(g.TextMatrix(row, customs))) g.SetTextMatrix(row, customs, "");
    if (numbers::MissingValue(item.Get("TaxRate", true))) g.SetTextMatrix(row, kColRate, "");
    if (item.Code("TaxCategoryCode", false) == "E") g.SetTextMatrix(row, kColRate, kUntaxed);
    for (const LinePart& part : kLineParts) {
      std::string value = part.code ? portal::GetNodeCode(line, part.path, part.empty_if_missing)
                                    : portal::GetNodeValue(line, part.path, part.empty_if_missing);
      // The references of a corrected invoice show empty when missing.
      if ((part.column == kColCorrectedNumber || part.column == kColCorrectedDate) &&
          numbers::MissingValue(value)) {
        value.clear();
      }
      g.SetTextMatrix(row, part.column, value);
    }
    // With the order's 3 decimals, as the intake keeps them.
    g.SetTextMatrix(row, kColOrderedQuantity,
                    numbers::NormalizedNumber(item.Get(kQuantityFull, false), 3));
    if (!gross_in_table) {
      g.SetTextMatrix(row, edition_.columns.gross_price, item.Get("InvoiceUnitGrossPrice", true));
    }
    // A customs number stays as the note gave it, split or not: the line check judges it, so a
    // number that cannot be split shades its line and keeps the note in, never leaves it.
    if (edition_.columns.qor != kNoColumn) {
      g.SetTextMatrix(row, edition_.columns.qor, qor ? item.Code("ItemType", true) : "");
    }
  }
  g.SetCol(kColEan);
  g.SetRow(1);
}

void KVADFakturaRU::ReadSummary(const xml::Document& note) {
  const std::string summary = "/Document-Invoice/Invoice-Summary/";
  forms::Grid& totals = surface_.grdSuma;
  {
    forms::RedrawOff redraw(totals);
    totals.SetTextMatrix(1, kSumLines, portal::GetNodeValue(note, summary + "TotalLines", false));
    const std::pair<int, const char*> amounts[] = {{kSumNetAmount, "TotalNetAmount"},
                                                   {kSumTaxAmount, "TotalTaxAmount"},
                                                   {kSumGrossAmount, "TotalGrossAmount"}};
    for (const auto& [col, element] : amounts) {
      totals.SetTextMatrix(
          1, col,
          numbers::NormalizedNumber(
              portal::GetNodeValue(note, summary + element, edition_.totals_empty_when_missing),
              AmountDecimals));
    }
    totals.SetCol(1);
  }
  surface_.grdPozycje.SetRow(1);
  const xml::Node tax_summary = note.SelectSingleNode(summary + "Tax-Summary");
  if (!tax_summary) return;
  forms::Grid& rates = surface_.grdStawki;
  const std::vector<xml::Node> lines = portal::ElementChildren(tax_summary);
  const int n = static_cast<int>(lines.size());
  rates.SetRows(n == 0 ? 2 : n + 1);
  forms::RedrawOff redraw(rates);
  for (int k = 0; k < n; ++k) {
    const portal::LineValues v(lines[k], "Tax-Summary-Line", "");
    const int row = k + 1;
    const std::string category = v.Code("TaxCategoryCode", false);
    rates.SetTextMatrix(row, kRateRate,
                        category == "E" ? std::string(kUntaxed)
                                        : numbers::NormalizedNumber(v.Get("TaxRate", false), 2));
    rates.SetTextMatrix(row, kRateTaxAmount,
                        numbers::NormalizedNumber(v.Get("TaxAmount", false), AmountDecimals));
    rates.SetTextMatrix(row, kRateNetAmount,
                        numbers::NormalizedNumber(v.Get("TaxableAmount", false), AmountDecimals));
    // The taxable basis where the writer takes it from, the category code beside it.
    if (edition_.rate_basis_col != kNoColumn) {
      rates.SetTextMatrix(row, edition_.rate_basis_col,
                          numbers::NormalizedNumber(v.Get("TaxableBasis", false), AmountDecimals));
    }
    rates.SetTextMatrix(row, edition_.rate_code_col, category);
  }
  rates.SetCol(1);
  rates.SetRow(1);
}

void KVADFakturaRU::CheckLoadedLines() {
  CheckAndShadeLines();
  if (LineCount != CompleteLineCount) {
    ShowNoteMessage("Внимание!Введенный документ содержит неправильно выполненные позиции.");
  }
  for (forms::CommandButton* button : {&surface_.btnUsun, &surface_.btnEdytuj}) {
    button->SetEnabled(true);
  }
  EnableAddCommand();
}

}  // namespace kvad::deliverynote
