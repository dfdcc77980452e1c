// The file reader: a Document-Invoice file of this control's own profile read back into the
// form, the reverse of the writer. The lines' values are copied as they are; the lines are then
// checked, the incomplete ones shaded, and the totals and VAT rows made the sums of the lines.

#include <cstddef>
#include <exception>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/dialog/unread_dates.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/missing_value.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/document_file.h"
#include "framework/portal/line_values.h"
#include "framework/portal/row_cells.h"
#include "framework/portal/xml_helpers.h"
#include "invoice/control/internal.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

constexpr char kIncorrectlyFilled[] =
    "Введенный документ заполнен некорректно или не содержит значения всех требуемых полей.";

// The element below a party's element that holds each field, in SubjectField's order.
constexpr const char* kPartyElements[] = {"ILN",
                                          "TaxID",
                                          "UtilizationRegisterNumber",
                                          "CodeByBuyer",
                                          "Name",
                                          "ManagingPerson",
                                          "AccountingContact",
                                          "StreetAndNumber",
                                          "CityName",
                                          "PostalCode",
                                          "Country"};
static_assert(std::size(kPartyElements) == static_cast<std::size_t>(SubjectField::kCountry) + 1);

using PartyFields = std::initializer_list<SubjectField>;

// Sets the party wholly from the fields below the party's element (under the record's rules): a
// value the file lacks, or one the record refuses, leaves its field empty, so nothing of the
// party the form held before stays behind the file's.
void ReadParty(const xml::Document& doc, std::string_view party_element, Subject& party,
               PartyFields fields) {
  const std::string base = "/Document-Invoice/Invoice-Parties/" + std::string(party_element) + "/";
  party = Subject();
  for (SubjectField field : fields) {
    const std::string path = base + kPartyElements[static_cast<std::size_t>(field)];
    party.Set(field, IsCodeField(field) ? portal::GetNodeCode(doc, path, true)
                                        : portal::GetNodeValue(doc, path, true));
  }
}

// The buyer and the seller must be the control's own: the file's party is read only when its GLN
// is the record's. A file of another firm leaves the record as it is, so no document carries one
// firm's GLN with another's details. Returns whether the file named the record's party.
bool ReadOwnParty(const xml::Document& doc, std::string_view party_element, Subject& party,
                  PartyFields fields) {
  const std::string iln = portal::GetNodeCode(
      doc, "/Document-Invoice/Invoice-Parties/" + std::string(party_element) + "/ILN", true);
  if (numbers::MissingValue(iln) || iln != party.ILN()) return false;
  ReadParty(doc, party_element, party, fields);
  return true;
}

// A delivery party read from the file is usable when the file named its GLN.
bool HasIln(const Subject& party) { return !numbers::MissingValue(party.ILN()); }

// A line of category "E" shows the not-taxed text instead of its rate.
void ShowNotTaxedRate(forms::Grid& lines, int row, const portal::LineValues& v) {
  if (v.Code("TaxCategoryCode", false) == "E")
    lines.SetTextMatrix(row, kColRate, std::string(kNotTaxed));
}

// A file's line amounts take the invoice's kopecks, each on its own; the gross is then the net
// plus the VAT as the line keeps them, so that a file of more decimals (10.00499 + 1.80090 =
// 11.80589) is kept and sent with gross = net + VAT on the line, in its rate row and in the
// totals. A net or a VAT the file lacks is mended from the other two as the file gives them
// (net = gross - VAT, VAT = gross - net), rounded once: 12106.80589 - 1846.80090 is 10260.00,
// where the difference of the kopecks would give 10260.01; the gross is then the net plus the VAT
// as the line keeps them (12106.80), as with all three given. A gross the file lacks is the net
// plus the VAT, alike. Otherwise its cell stays empty, and the line check
// refuses the line. It never shows, and is never written, as the "-1" a missing value reads as.
void MendAmounts(forms::Grid& lines, int row, const portal::LineValues& v) {
  const int cols[] = {kColNetAmount, kColTaxAmount, kColGrossAmount};
  const char* elements[] = {"NetAmount", "TaxAmount", "GrossAmount"};
  std::optional<numbers::Decimal> kept[3];   // as the cells show them, in kopecks
  std::optional<numbers::Decimal> given[3];  // as the file gives them
  int missing = 0;
  int worked_out = 2;  // with all three given, the gross
  for (int i = 0; i < 3; ++i) {
    const std::optional<std::string> value = v.Present(elements[i]);
    if (!value) {
      lines.SetTextMatrix(row, cols[i], "");
      ++missing;
      worked_out = i;
      continue;
    }
    const std::string& cell = lines.TextMatrix(row, cols[i]);
    if (!numbers::IsLocaleNumber(cell)) continue;
    kept[i] = numbers::Decimal::FromText(cell);
    given[i] = numbers::DecimalWithEitherSeparator(*value);
    if (!given[i]) given[i] = kept[i];
  }
  // One that is given but no number stays as it is, for the line check to refuse.
  for (int i = 0; i < 3; ++i) {
    if (i != worked_out && !kept[i]) return;
  }
  if (missing > 1 || (missing == 0 && !kept[2])) return;
  if (worked_out != 2) {
    const int other = 1 - worked_out;
    const numbers::Decimal mended = (*given[2] - *given[other]).Rounded(2);
    lines.SetTextMatrix(row, cols[worked_out], mended.Text(2));
    kept[worked_out] = mended;
  }
  // The gross the line keeps is its net plus its VAT as they stand, mended or given.
  lines.SetTextMatrix(row, kColGrossAmount, (*kept[0] + *kept[1]).Text(2));
}

// The cells of one file line: the document's columns, and the ones a file does not carry.
void WriteLineCells(forms::Grid& lines, int row, const portal::LineValues& v) {
  for (int col : {kColPkwiu, kColOrderNumber, kColOrderDate, kColCorrectedNumber, kColCorrectedDate,
                  kColShopIln, kColDeliveryNumber}) {
    lines.SetTextMatrix(row, col, "");
  }
  lines.SetTextMatrix(row, kColDeliveryDate, "-1");
  lines.SetTextMatrix(row, kColItemType, "-1");
  portal::ReadRowCells(lines, row, v, kLineItemColumns);
  // A country of origin is a code of the ISO list: a file's, laid out with blanks, tabs or line
  // breaks around it, or in small letters, is that code, as the line dialog writes it.
  lines.SetTextMatrix(row, kColCountry,
                      text::UCase(text::TrimWhiteSpace(lines.TextMatrix(row, kColCountry))));
  MendAmounts(lines, row, v);
  ShowNotTaxedRate(lines, row, v);
}

}  // namespace

void KVADFakturaRU::btnWczytaj_Click() {
  CommitCellEdits();
  AskAndLoad(FileDialog(), {dialog::Mode::kLoad, "Ввести счет-фактуру", "", ""},
             [this](const std::string& path) { LoadInvoiceFile(path); });
}

void KVADFakturaRU::LoadInvoiceFile(const std::string& path) {
  // The file is checked before the form is cleared: a refused file costs the user nothing.
  std::optional<xml::Document> loaded =
      LoadDocumentFile(path, {.accepts = portal::CheckDocumentRoot,
                              .not_xml = internal::kNotXmlFile,
                              .wrong_kind = "Несоответствие документа со спецификацией "
                                            "счета-фактуры."});
  if (!loaded) return;
  const xml::Document& doc = *loaded;
  btnNowy_Click();

  InvoiceSurface& s = surface_;
  bool complete = true;
  std::vector<dialog::UnreadDate> unread;
  try {
    // Header and parties, in the order the file is read.
    const std::string number =
        portal::GetNodeCode(doc, "/Document-Invoice/Invoice-Header/InvoiceNumber", false);
    if (number == "-1") {
      complete = false;
    } else {
      s.txtNrFakt.SetText(number);
    }
    const std::string date =
        portal::GetNodeValue(doc, "/Document-Invoice/Invoice-Header/InvoiceDate", false);
    // A date left out (no element, a blank one, "-1", however laid out) leaves today's: the rest
    // of the file still comes in.
    if (numbers::MissingValue(date)) {
      complete = false;
    } else {
      s.txtDataFakt.SetValue(numbers::ReadDocumentDay(date));
    }
    const std::string currency =
        portal::GetNodeCode(doc, "/Document-Invoice/Invoice-Header/InvoiceCurrency", false);
    // The currency and the function code the boxes take, as they give them: the rouble in any
    // case or by its former code is "RUB"; the function code "O" stays in the case it has.
    if (internal::IsRoubles(currency)) {
      s.cboxWaluta.SetText("RUB");
    } else {
      complete = false;
    }
    const std::string function_code =
        portal::GetNodeCode(doc, "/Document-Invoice/Invoice-Header/DocumentFunctionCode", false);
    if (text::UCase(function_code) == "O") {
      s.cboxDocumentFunctionCode.SetText(function_code);
    } else {
      complete = false;
    }
    const std::string order_number =
        portal::GetNodeCode(doc, "/Document-Invoice/Order/BuyerOrderNumber", false);
    const bool has_order_number = !text::Trim(order_number).empty();
    if (has_order_number) s.txtBuyerOrderNumber.SetText(order_number);
    s.dtpBuyerOrderDate.SetEnabled(has_order_number);
    // An order's date left out (no element, a blank one, "-1") while the picker is on would go
    // out as the day the picker shows: the user is told to give it, as for an order taken in
    // without one. The picker is on for an order number left out too, which shows as "-1".
    const std::string order_date =
        portal::GetNodeValue(doc, "/Document-Invoice/Order/BuyerOrderDate", true);
    if (!numbers::MissingValue(order_date)) {
      s.dtpBuyerOrderDate.SetValue(numbers::ReadDocumentDay(order_date));
    } else if (has_order_number) {
      unread.push_back({dialog::FieldOf(s.lblBuyerOrderDate), order_date, "укажите дату заказа"});
    }
    s.txtDefNrDost.SetText(
        portal::GetNodeCode(doc, "/Document-Invoice/Delivery/DeliveryNoteNumber", true));
    s.txtReceivingAdviceNumber.SetText(
        portal::GetNodeCode(doc, "/Document-Invoice/Delivery/ReceivingAdviceNumber", true));

    using F = SubjectField;
    const bool own_buyer =
        ReadOwnParty(doc, "Buyer", Buyer,
                     {F::kILN, F::kTaxID, F::kUtilizationRegisterNumber, F::kNameStr,
                      F::kStreetAndNumber, F::kCityName, F::kPostalCode, F::kCountry});
    const bool own_seller =
        ReadOwnParty(doc, "Seller", Seller,
                     {F::kILN, F::kTaxID, F::kUtilizationRegisterNumber, F::kCodeBySubject,
                      F::kNameStr, F::kManagingPerson, F::kAccountingContact, F::kStreetAndNumber,
                      F::kCityName, F::kPostalCode, F::kCountry});
    for (auto [element, party] : {std::pair<const char*, Subject*>{"DeliveryPoint", &DeliveryPoint},
                                  std::pair<const char*, Subject*>{"Consignor", &Consignor}}) {
      ReadParty(
          doc, element, *party,
          {F::kILN, F::kNameStr, F::kStreetAndNumber, F::kCityName, F::kPostalCode, F::kCountry});
    }

    if (own_buyer) {
      s.txtNameBuyer.SetText(Buyer.ILN());
    } else {
      complete = false;
    }
    if (own_seller) {
      s.txtNameSeller.SetText(Seller.ILN());
    } else {
      complete = false;
    }
    if (HasIln(DeliveryPoint)) {
      s.txtDeliveryPoint.SetText(DeliveryPoint.ILN());
    } else {
      complete = false;
    }
    if (HasIln(Consignor)) {
      s.txtConsignorName.SetText(Consignor.ILN());
    } else {
      complete = false;
    }

    // Lines.
    xml::Node file_lines = doc.SelectSingleNode("/Document-Invoice/Invoice-Lines");
    if (!file_lines) {
      complete = false;
    } else {
      forms::Grid& lines = s.grdPozycje;
      const std::vector<xml::Node> children = portal::ElementChildren(file_lines);
      const int n = static_cast<int>(children.size());
      forms::RedrawOff redraw(lines);
      lines.SetFixedRows(1);
      lines.SetRows(n == 0 ? 2 : n + 1);
      LineCount = n;
      for (int i = 0; i < n; ++i) {
        WriteLineCells(lines, i + 1, portal::LineValues(children[i], "Line", "Line-Item"));
      }
      lines.SetCol(kColEan);
      lines.SetRow(1);
    }

    // The totals and the rate rows cannot be edited: they are the sums of the lines, made
    // below, whatever the file's summary says. A file without its tax summary is still one
    // filled in wrongly.
    if (!doc.SelectSingleNode("/Document-Invoice/Invoice-Summary/Tax-Summary")) complete = false;
  } catch (const std::exception&) {
    // A value that cannot be taken (a date that is no date) ends the reading there.
    Message(kIncorrectlyFilled, forms::MsgIcon::kCritical);
    return;
  }
  MissingFieldName.clear();

  CheckAndShadeLines();
  RecalculateTotals();
  for (forms::CommandButton* button : {&s.btnDodaj, &s.btnUsun, &s.btnEdytuj}) {
    button->SetEnabled(true);
  }
  if (!complete) Message(kIncorrectlyFilled, forms::MsgIcon::kCritical);
  const std::string word = dialog::UnreadOrderDatesWord(unread);
  if (!word.empty()) Message(word, forms::MsgIcon::kExclamation);
}

}  // namespace kvad::invoice
