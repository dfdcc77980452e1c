// The writer of Document-Invoice: the skeleton, the seven public members that fill its sections
// from the form, and MakeInvoice, which adds the lines, the totals and the tax summary.
//
// Values are escaped wherever they enter the text of the skeleton or of a line, so a code
// holding "&" or "<" still gives a well-formed document; ordinary values give the same bytes as
// plain insertion. Values set on nodes are escaped by the document itself.

#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/numbers/dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/xml_helpers.h"
#include "invoice/control/internal.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

constexpr std::string_view kHeader = "/Document-Invoice/Invoice-Header/";
constexpr std::string_view kParties = "/Document-Invoice/Invoice-Parties/";
constexpr std::string_view kSummary = "/Document-Invoice/Invoice-Summary/";

// The placeholder of an element whose value is written as a CDATA section.
std::string Placeholder(std::string_view name) {
  return portal::MakeXmlElement(name, "", false, true);
}

std::string Path(std::string_view base, std::string_view name) {
  return std::string(base) + std::string(name);
}

// The number form of a cell: two decimals with "."; a blank cell is -1, a text that is no
// number (the not-taxed rate) stays as it is.
std::string NumberText(const std::string& cell) {
  std::string text = cell;
  return numbers::FormatNumberXml(text, 2);
}

// The number form of a line's cell: the quantity with the 3 decimals the grid shows, the price
// with the decimals it has (at least 2), so that a line's quantity x price still gives its net
// amount; every other number as NumberText.
std::string LineNumberText(const grid::ColumnSpec& column, const std::string& cell) {
  std::string text = cell;
  if (column.column == kColQuantity) return numbers::FormatNumberXml(text, 3);
  if (column.column == kColPrice) {
    return numbers::FormatNumberXml(text,
                                    numbers::KeptDecimals(cell, 2, numbers::kMostKeptDecimals));
  }
  return numbers::FormatNumberXml(text, 2);
}

// Parses the wrapped text and appends its root element below the node the path selects.
void AppendParsed(xml::Document& document, std::string_view parent_path, const std::string& text,
                  std::string_view root_path) {
  xml::Document part;
  part.LoadXml(text);
  xml::Node node = portal::RequiredNode(part.DocumentNode(), root_path, internal::kNoObject);
  portal::RequiredNode(document.DocumentNode(), parent_path, internal::kNoObject).AppendChild(node);
}

// A party's field and the element it is written to: as text, or through SetCDATA.
struct PartyField {
  const char* element;
  SubjectField field;
  bool cdata;
};

// Writes a party's fields below its element. A failure shows the member's own box; the fields
// written before it keep their values.
void FillParty(container::Container& page, xml::Document& xml_document, const Subject& party,
               std::string_view party_element, std::initializer_list<PartyField> fields,
               const char* member) {
  try {
    const std::string base = Path(kParties, party_element) + "/";
    for (const PartyField& f : fields) {
      const std::string path = base + f.element;
      if (f.cdata) {
        portal::SetCDATA(
            page, portal::RequiredNode(xml_document.DocumentNode(), path, internal::kNoObject),
            party.Get(f.field));
      } else {
        const std::string& value = party.Get(f.field);
        portal::SetRequiredText(xml_document, path,
                                IsCodeField(f.field) ? portal::TypedCode(value) : value,
                                internal::kNoObject);
      }
    }
  } catch (const std::exception&) {
    page.Message(std::string(member) + "()", "Error", forms::MsgIcon::kCritical);
  }
}

// The text of the empty invoice, or of one that already holds its lines and tax summary lines
// (each wrapped in its Line or Tax-Summary-Line). Two values are carried by the skeleton itself:
// the currency, trimmed, and the seller's registration number.
std::string SkeletonText(const std::string& order_number, const std::string& currency,
                         const std::string& seller_registration_number, const std::string& lines,
                         const std::string& tax_lines) {
  std::string s;
  s.reserve(1200);
  s += "<Document-Invoice>";
  s += "<Invoice-Header><InvoiceNumber/><InvoiceDate/>";
  s += "<InvoiceCurrency>" + portal::EscapeXmlText(text::Trim(currency)) + "</InvoiceCurrency>";
  s += "<DocumentFunctionCode>O</DocumentFunctionCode>";
  s += "</Invoice-Header>";

  s += "<Order><BuyerOrderNumber/>";
  if (!text::IsBlankCode(order_number)) s += "<BuyerOrderDate/>";
  s += "</Order>";

  s += "<Delivery><DeliveryNoteNumber/><ReceivingAdviceNumber/></Delivery>";

  s += "<Invoice-Parties>";
  s += "<Buyer><ILN/><TaxID/><UtilizationRegisterNumber/>";
  s += Placeholder("Name") + Placeholder("StreetAndNumber") + Placeholder("CityName");
  s += "<PostalCode/><Country/></Buyer>";

  s += "<Seller><ILN/><TaxID/>";
  if (!text::Trim(seller_registration_number).empty()) {
    s += "<UtilizationRegisterNumber>" +
         portal::EscapeXmlText(portal::TypedCode(seller_registration_number)) +
         "</UtilizationRegisterNumber>";
  }
  s += "<CodeByBuyer/>";
  s += Placeholder("Name") + Placeholder("ManagingPerson") + Placeholder("AccountingContact") +
       Placeholder("StreetAndNumber") + Placeholder("CityName");
  s += "<PostalCode/><Country/></Seller>";

  const std::string place = "<ILN/>" + Placeholder("Name") + Placeholder("StreetAndNumber") +
                            Placeholder("CityName") + "<PostalCode/><Country/>";
  s += "<DeliveryPoint>" + place + "</DeliveryPoint>";
  s += "<Consignor>" + place + "</Consignor>";
  s += "</Invoice-Parties>";

  s += lines.empty() ? "<Invoice-Lines/>" : "<Invoice-Lines>" + lines + "</Invoice-Lines>";
  s += "<Invoice-Summary>";
  s += "<TotalLines/><TotalNetAmount/><TotalTaxableBasis/><TotalTaxAmount/><TotalGrossAmount/>";
  s += tax_lines.empty() ? "<Tax-Summary/>" : "<Tax-Summary>" + tax_lines + "</Tax-Summary>";
  s += "</Invoice-Summary>";
  s += "</Document-Invoice>";

  return s;
}

}  // namespace

xml::Document KVADFakturaRU::NewInvoiceXml(const std::string& order_number,
                                           const std::string& currency,
                                           const std::string& seller_registration_number) {
  xml::Document document;
  document.LoadXml(SkeletonText(order_number, currency, seller_registration_number, "", ""));
  return document;
}

void KVADFakturaRU::AddInvoiceLine(xml::Document& document, const std::string& line_text) {
  AppendParsed(document, "/Document-Invoice/Invoice-Lines",
               "<Line><Line-Item>" + line_text + "</Line-Item></Line>", "/Line");
}

void KVADFakturaRU::AddTaxSummaryLine(xml::Document& document, const std::string& text) {
  AppendParsed(document, "/Document-Invoice/Invoice-Summary/Tax-Summary",
               "<Tax-Summary-Line>" + text + "</Tax-Summary-Line>", "/Tax-Summary-Line");
}

void KVADFakturaRU::FillXmlInvoice_Header(xml::Document& xml_document) {
  const InvoiceSurface& s = surface_;
  portal::SetRequiredText(xml_document, Path(kHeader, "InvoiceNumber"),
                          portal::TypedCode(s.txtNrFakt.Text()), internal::kNoObject);
  portal::SetRequiredText(xml_document, Path(kHeader, "InvoiceDate"),
                          numbers::FormatXmlDate(numbers::PickerDate(s.txtDataFakt)),
                          internal::kNoObject);
  portal::SetRequiredText(xml_document, Path(kHeader, "InvoiceCurrency"),
                          portal::TypedCode(s.cboxWaluta.Text()), internal::kNoObject);
  portal::SetRequiredText(xml_document, Path(kHeader, "DocumentFunctionCode"),
                          portal::TypedCode(s.cboxDocumentFunctionCode.Text()),
                          internal::kNoObject);
}

void KVADFakturaRU::FillXmlOrder(xml::Document& xml_document) {
  const InvoiceSurface& s = surface_;
  const std::string number = portal::TypedCode(text::Trim(s.txtBuyerOrderNumber.Text()));
  if (!number.empty()) {
    portal::SetRequiredText(xml_document, "/Document-Invoice/Order/BuyerOrderNumber", number,
                            internal::kNoObject);
  }
  if (OrderNumberEditable || OrderDateToGive) {
    if (!number.empty()) {
      portal::SetRequiredText(xml_document, "/Document-Invoice/Order/BuyerOrderDate",
                              numbers::FormatXmlDate(numbers::PickerDate(s.dtpBuyerOrderDate)),
                              internal::kNoObject);
    }
  } else {
    portal::SetRequiredText(xml_document, "/Document-Invoice/Order/BuyerOrderDate",
                            numbers::PickerXmlDate(numbers::ReadDate(s.txtBuyerOrderDate.Text())),
                            internal::kNoObject);
  }
}

void KVADFakturaRU::FillXmlDelivery(xml::Document& xml_document) {
  portal::SetRequiredText(xml_document, "/Document-Invoice/Delivery/DeliveryNoteNumber",
                          portal::TypedCode(text::Trim(surface_.txtDefNrDost.Text())),
                          internal::kNoObject);
  portal::SetRequiredText(xml_document, "/Document-Invoice/Delivery/ReceivingAdviceNumber",
                          portal::TypedCode(text::Trim(surface_.txtReceivingAdviceNumber.Text())),
                          internal::kNoObject);
}

void KVADFakturaRU::FillXmlBuyer(xml::Document& xml_document) {
  FillParty(Page(), xml_document, Buyer, "Buyer",
            {{"ILN", SubjectField::kILN, false},
             {"TaxID", SubjectField::kTaxID, false},
             {"UtilizationRegisterNumber", SubjectField::kUtilizationRegisterNumber, false},
             {"Name", SubjectField::kNameStr, true},
             {"StreetAndNumber", SubjectField::kStreetAndNumber, true},
             {"CityName", SubjectField::kCityName, true},
             {"PostalCode", SubjectField::kPostalCode, false},
             {"Country", SubjectField::kCountry, false}},
            "FillXmlBuyer");
}

void KVADFakturaRU::FillXmlSeller(xml::Document& xml_document) {
  FillParty(Page(), xml_document, Seller, "Seller",
            {{"ILN", SubjectField::kILN, false},
             {"TaxID", SubjectField::kTaxID, false},
             {"CodeByBuyer", SubjectField::kCodeBySubject, false},
             {"Name", SubjectField::kNameStr, true},
             {"ManagingPerson", SubjectField::kManagingPerson, true},
             {"AccountingContact", SubjectField::kAccountingContact, true},
             {"StreetAndNumber", SubjectField::kStreetAndNumber, true},
             {"CityName", SubjectField::kCityName, true},
             {"PostalCode", SubjectField::kPostalCode, false},
             {"Country", SubjectField::kCountry, false}},
            "FillXmlSeller");
}

void KVADFakturaRU::FillXmlDeliveryPoint(xml::Document& xml_document) {
  FillParty(Page(), xml_document, DeliveryPoint, "DeliveryPoint",
            {{"ILN", SubjectField::kILN, false},
             {"Name", SubjectField::kNameStr, true},
             {"StreetAndNumber", SubjectField::kStreetAndNumber, true},
             {"CityName", SubjectField::kCityName, true},
             {"PostalCode", SubjectField::kPostalCode, false},
             {"Country", SubjectField::kCountry, false}},
            "FillXmlDeliveryPoint");
}

void KVADFakturaRU::FillXmlConsignor(xml::Document& xml_document) {
  FillParty(Page(), xml_document, Consignor, "Consignor",
            {{"ILN", SubjectField::kILN, false},
             {"Name", SubjectField::kNameStr, true},
             {"StreetAndNumber", SubjectField::kStreetAndNumber, true},
             {"CityName", SubjectField::kCityName, true},
             {"PostalCode", SubjectField::kPostalCode, false},
             {"Country", SubjectField::kCountry, false}},
            "FillXmlConsignor");
}

std::optional<xml::Document> KVADFakturaRU::MakeInvoice() {
  try {
    MissingFieldName.clear();
    const InvoiceSurface& s = surface_;
    // The lines and tax summary lines are parsed with the skeleton, in one pass: every value in
    // their text is escaped, so the text stays well-formed whatever the cells hold.
    std::string lines;
    std::string tax_lines;
    if (LineCount > 0) {
      lines.reserve(static_cast<std::size_t>(LineCount) * 700);
      for (int i = 1; i <= LineCount; ++i) {
        lines += "<Line><Line-Item>" +
                 portal::RowElementsByColumn(s.grdPozycje, i, kLineItemColumns, LineNumberText) +
                 "</Line-Item></Line>";
      }
      const forms::Grid& rates = s.grdStawki;
      for (int r = 1; r < rates.Rows(); ++r) {
        tax_lines += "<Tax-Summary-Line>" +
                     portal::RowElements(rates, r, kTaxSummaryColumns, NumberText) +
                     "</Tax-Summary-Line>";
      }
    }
    xml::Document document;
    if (!document.LoadXml(SkeletonText(s.txtBuyerOrderNumber.Text(), s.cboxWaluta.Text(),
                                       Seller.UtilizationRegisterNumber(), lines, tax_lines))) {
      throw std::runtime_error(document.ParseError());
    }
    FillXmlInvoice_Header(document);
    if (!text::IsBlankCode(s.txtBuyerOrderNumber.Text())) FillXmlOrder(document);
    FillXmlDelivery(document);
    FillXmlBuyer(document);
    FillXmlSeller(document);
    FillXmlDeliveryPoint(document);
    FillXmlConsignor(document);
    if (LineCount <= 0) return document;

    const forms::Grid& totals = s.grdSuma;
    for (const grid::ColumnSpec& spec : kSummaryColumns) {
      const std::string& cell = totals.TextMatrix(1, spec.column);
      portal::SetRequiredText(document, Path(kSummary, spec.element),
                              spec.decimals == grid::kText ? cell : NumberText(cell),
                              internal::kNoObject);
    }
    return document;
  } catch (const std::exception& e) {
    ShowRoutineError("MakeInvoice", std::string(e.what()) + "\r");
    return std::nullopt;
  }
}

}  // namespace kvad::invoice
