// The writer of the delivery note: a Document-Invoice with the document function "D", its
// header, references and parties from the form, its lines and summary from the edition.
//
// Values are escaped as XML text wherever they enter the document's text, so a number holding
// "&" or "<" still gives a well-formed document; ordinary values give the same bytes as plain
// insertion.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "deliverynote/common/kvad_faktura_ru.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::deliverynote {
namespace {

std::string Element(std::string_view name, const std::string& value) {
  const std::string n(name);
  return "<" + n + ">" + portal::EscapeXmlText(value) + "</" + n + ">";
}

// A party of the note, known by its GLN (and, for buyer and seller, its tax number).
std::string Party(std::string_view name, const std::string& iln, const std::string* tax_id) {
  const std::string n(name);
  std::string s = "<" + n + ">" + Element("ILN", iln);
  if (tax_id) s += Element("TaxID", *tax_id);
  return s + "</" + n + ">";
}

}  // namespace

std::optional<xml::Document> KVADFakturaRU::MakeInvoice() {
  std::optional<xml::Document> result;
  RunGuarded("MakeInvoice", [&] {
    const DeliveryNoteSurface& s = surface_;
    const bool torvane = IsTorvane();
    const std::string order_number = portal::TypedCode(text::Trim(s.txtNrZamow.Text()));
    const std::string tax_invoice_number =
        portal::TypedCode(text::Trim(s.txtTaxInvoiceNumber.Text()));

    std::string x;
    x.reserve(2048);
    x += "<Document-Invoice><Invoice-Header>";
    x += Element("InvoiceNumber", portal::TypedCode(s.txtNrFakt.Text()));
    x += Element("InvoiceDate", numbers::PickerXmlDateOrEmpty(s.txtDataFakt));
    x += Element("InvoiceCurrency", edition_.currency);
    x += "<InvoicePostDate/><InvoicePostTime/><DocumentFunctionCode>D</DocumentFunctionCode>";
    if (torvane) {
      x += "<Delivery>" +
           Element("DeliveryDate", numbers::PickerXmlDateOrEmpty(s.txtDeliveryDate)) +
           "</Delivery>";
    }
    x += "</Invoice-Header><Invoice-Reference>";
    if (!order_number.empty()) {
      x += "<Order>" + Element("BuyerOrderNumber", order_number) +
           Element("BuyerOrderDate", numbers::PickerXmlDateOrEmpty(s.txtDataZamow)) + "</Order>";
    }
    if (!tax_invoice_number.empty()) {
      x += "<TaxInvoice>" + Element("TaxInvoiceNumber", tax_invoice_number) +
           Element("TaxInvoiceDate", numbers::PickerXmlDateOrEmpty(s.txtTaxInvoiceDate)) +
           "</TaxInvoice>";
    }
    x += "</Invoice-Reference><Invoice-Parties>";
    const std::string buyer_tax_id = s.lblNIPKupWart.Caption();
    const std::string seller_tax_id = s.lblNIPSprzedWart.Caption();
    x += Party("Buyer", s.lblILNKupWart.Caption(), &buyer_tax_id);
    x += Party("Seller", s.lblILNSprzedWart.Caption(), &seller_tax_id);
    x += Party("DeliveryPoint", text::Trim(s.txtILNDeliveryPoint.Caption()), nullptr);
    x += Party("Invoicee", text::Trim(s.txtILNInvoicee.Caption()), nullptr);
    x += Party("Payer", text::Trim(s.txtILNPayer.Caption()), nullptr);
    x += "</Invoice-Parties>";
    x += edition_.lines_and_summary(Grids());
    x += "</Document-Invoice>";

    xml::Document document;
    if (!document.LoadXml(x)) throw std::runtime_error("The document is no well-formed XML.");
    result = std::move(document);
  });
  return result;
}

}  // namespace kvad::deliverynote
