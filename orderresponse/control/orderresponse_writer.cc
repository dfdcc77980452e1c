// The answer as a Document-OrderResponse, built from the form and the lines grid each time it is
// saved or sent, and the header check that guards both.
//
// Values are escaped as XML text, and a remark, code or description holding "]]>" is split over
// two CDATA sections, so any value gives a well-formed document; ordinary values give exactly
// the document the portal has always received.

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "despatchadvice/common/line_values.h"
#include "framework/numbers/locale_dates.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/protocol.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/xml_helpers.h"
#include "orderresponse/control/orderresponse_layout.h"
#include "orderresponse/control/potwierdzenie_zam.h"

namespace kvad::orderresponse {
namespace {

constexpr std::string_view kEmptyOrderResponse =
    "<Document-OrderResponse><OrderResponse-Header><OrderResponseNumber></OrderResponseNumber>"
    "<OrderResponseDate></OrderResponseDate><ExpectedDeliveryDate></ExpectedDeliveryDate>"
    "<ExpectedDeliveryTime></ExpectedDeliveryTime><OrderNumber></OrderNumber>"
    "<OrderDate></OrderDate><ResponseType></ResponseType></OrderResponse-Header>"
    "<OrderResponse-Parties><Buyer><ILN/></Buyer><Seller><ILN/></Seller><DeliveryPoint><ILN/>"
    "</DeliveryPoint></OrderResponse-Parties><OrderResponse-Lines/><OrderResponse-Summary>"
    "<TotalLines/></OrderResponse-Summary></Document-OrderResponse>";

constexpr std::string_view kHeader = "/Document-OrderResponse/OrderResponse-Header";
constexpr std::string_view kLines = "/Document-OrderResponse/OrderResponse-Lines";

std::string HeaderPath(std::string_view element) {
  return std::string(kHeader) + "/" + std::string(element);
}

// Parses a fragment in a document of its own, as its element is then placed into the answer.
xml::Document ParseFragment(const std::string& fragment) {
  xml::Document part;
  if (!part.LoadXml(fragment)) throw xml::Error(part.ParseError());
  return part;
}

std::string Element(std::string_view name, std::string_view content) {
  const std::string n(name);
  return "<" + n + ">" + std::string(content) + "</" + n + ">";
}

// An element holding the text in CDATA: "<name/>" for an empty text.
void AddCDATAElement(xml::Document& doc, std::string_view parent_path, std::string_view name,
                     std::string_view text) {
  const std::string fragment =
      text.empty() ? "<" + std::string(name) + "/>" : Element(name, portal::MakeCDATA(text));
  xml::Document part = ParseFragment(fragment);
  portal::RequiredNode(doc.DocumentNode(), parent_path, portal::kNoObject).AppendChild(part.Root());
}

std::string XmlNumber(const std::string& cell) {
  std::string text = cell;
  return numbers::FormatNumberXml(text, 3);
}

// The price as the grid keeps it, with its own decimals (3 at least); an empty one is "-1".
std::string PriceXml(const std::string& cell, const grid::ColumnSpec& price) {
  std::string text = cell;
  return numbers::FormatNumberXml(
      text, numbers::KeptDecimals(cell, price.decimals, numbers::kMostKeptDecimals));
}

// "7" not accepted, "5" accepted unchanged, "3" changed: compared as the document writes them.
std::string LineItemStatus(const std::string& ordered, const std::string& confirmed) {
  const std::string written = XmlNumber(confirmed);
  if (written == XmlNumber("0")) return "7";
  return written == XmlNumber(ordered) ? "5" : "3";
}

// The order's date as the label shows it ("yyyy-mm-dd" as the intake and the load leave it):
// empty for an order without its date; a text that is no date ends the build in its box.
std::string OrderDateXml(const std::string& shown) {
  if (shown.empty()) return "";
  const std::optional<forms::DateTime> date = numbers::ReadLocaleDate(shown);
  if (!date) throw std::runtime_error("Type mismatch");
  return numbers::PickerXmlDate(*date);
}

}  // namespace

xml::Document PotwierdzenieZam::NewOrderResponseXml() {
  xml::Document doc;
  doc.LoadXml(kEmptyOrderResponse);
  return doc;
}

bool PotwierdzenieZam::CheckDocumentRoot(const xml::Document& doc) {
  return portal::HasRoot(doc, "Document-OrderResponse");
}

std::string PotwierdzenieZam::ResponseTypeCode() const {
  switch (surface_.cboxTyp.ListIndex()) {
    case kTypeRefused:
      return "27";
    case kTypeAccepted:
      return "29";
    default:
      return "4";
  }
}

std::string PotwierdzenieZam::LineItemXml(int row) const {
  const forms::Grid& grid = surface_.grdPozycje;
  std::string out = "<Line><Line-Item>";
  for (const grid::ColumnSpec& spec : std::span(kLineItemColumns).first(kWrittenLineItems)) {
    const std::string& cell = grid.TextMatrix(row, spec.column);
    if (spec.column == kColPrice) {
      const grid::ColumnSpec& price = PriceColumn();
      out += Element(price.element, portal::EscapeXmlText(PriceXml(cell, price)));
    } else if (spec.column == kColUnit) {
      out += Element(
          spec.element,
          portal::EscapeXmlText(JednostkiMiaryNazwaToSymbol(portal::WrittenText(spec, cell))));
    } else if (spec.decimals != grid::kText) {
      out += Element(spec.element, portal::EscapeXmlText(XmlNumber(cell)));
    } else if (spec.cdata) {
      out += Element(spec.element, portal::MakeCDATA(portal::WrittenText(spec, cell)));
    } else {
      out += Element(spec.element, portal::EscapeXmlText(portal::WrittenText(spec, cell)));
    }
    if (spec.column == kColEan) {
      out += Element("LineItemStatus", LineItemStatus(grid.TextMatrix(row, kColOrdered),
                                                      grid.TextMatrix(row, kColConfirmed)));
    }
  }
  return out + "</Line-Item></Line>";
}

std::optional<xml::Document> PotwierdzenieZam::MakeOrderResponse() {
  std::optional<xml::Document> made;
  RunGuarded("MakeOrderResponse", [&] {
    const OrderResponseSurface& s = surface_;
    xml::Document doc = NewOrderResponseXml();
    auto set = [&doc](std::string_view path, std::string_view value) {
      portal::SetRequiredText(doc, path, value, portal::kNoObject);
    };
    set(HeaderPath("OrderResponseNumber"), s.txtNrPotw.Caption());
    set(HeaderPath("OrderNumber"), s.lblNrZamWart.Caption());
    set(HeaderPath("OrderResponseDate"), numbers::PickerXmlDateOrEmpty(s.txtDataPotw));
    set(HeaderPath("OrderDate"), OrderDateXml(s.lblDataZamWart.Caption()));
    set(HeaderPath("ExpectedDeliveryDate"), numbers::PickerXmlDate(*s.txtDataDost.Value()));
    set(HeaderPath("ExpectedDeliveryTime"), numbers::FormatTime(*s.txtCzasDost.Value()));
    AddCDATAElement(doc, kHeader, "Remarks", s.txtUwagi.Text());
    set("/Document-OrderResponse/OrderResponse-Parties/Buyer/ILN", DocBuyerILN);
    set("/Document-OrderResponse/OrderResponse-Parties/Seller/ILN", DocSellerILN);
    set("/Document-OrderResponse/OrderResponse-Parties/DeliveryPoint/ILN", DocDeliveryPointILN);
    set(HeaderPath("ResponseType"), ResponseTypeCode());
    if (LineCount > 0) {
      set("/Document-OrderResponse/OrderResponse-Summary/TotalLines",
          s.grdSuma.TextMatrix(1, kSumLines));
      xml::Node lines = portal::RequiredNode(doc.DocumentNode(), kLines, portal::kNoObject);
      for (int r = 1; r <= LineCount; ++r) {
        xml::Document part = ParseFragment(LineItemXml(r));
        lines.AppendChild(part.Root());
      }
    }
    made = std::move(doc);
  });
  return made;
}

bool PotwierdzenieZam::SprawdzNaglowek() {
  OrderResponseSurface& s = surface_;
  if (s.txtNrPotw.Caption().empty()) {
    Message("В поле ‘Номер подтверждения’ не указана величина", forms::MsgIcon::kExclamation);
    return false;
  }
  if (s.txtDataPotw.IsNull()) {
    Message("В поле ‘Дата подтверждения’ не указана величина", forms::MsgIcon::kExclamation);
    if (s.txtDataPotw.CanTakeFocus()) s.txtDataPotw.SetFocus();
    return false;
  }
  return true;
}

}  // namespace kvad::orderresponse
