#pragma once
// The portal's answers as the control tests feed them to the fake portal (and as the off-line
// folder keeps some of them: userinfo.xml and the partner file have the partners answer's form).

#include <optional>
#include <string>

namespace kvad::support {

// One firm of a partners answer; an empty field is left out, except the ILN and the name.
struct PartnerInfo {
  std::string iln = {};
  std::string nip = {};
  std::string name = {};
  std::string account = {};
  std::string street_and_number = {};
  std::string city_name = {};
  std::string postal_code = {};
  std::string country = {};
  bool info_name = true;  // the "INFO" info-name that marks the answer as the firm's own
};

inline std::string PartnerAnswer(const PartnerInfo& p) {
  std::string out = "<partner-info-response>";
  if (p.info_name) out += "<info-name>INFO</info-name>";
  out += "<partner-info><info>";
  auto add = [&out](const char* name, const std::string& value) {
    if (!value.empty()) out += std::string("<") + name + ">" + value + "</" + name + ">";
  };
  out += "<iln>" + p.iln + "</iln>";
  add("nip", p.nip);
  out += "<name>" + p.name + "</name>";
  add("account", p.account);
  add("street-and-number", p.street_and_number);
  add("city-name", p.city_name);
  add("postal-code", p.postal_code);
  add("country", p.country);
  return out + "</info></partner-info></partner-info-response>";
}

// A dictionary answer: its status, the elements that follow it (a date, a description) and the
// dictionary's content; no content leaves the element out.
inline std::string DictionaryAnswer(const std::string& status, const std::string& after_status,
                                    const std::optional<std::string>& content) {
  std::string out = "<dictionary-response><status>" + status + "</status>" + after_status;
  if (content) {
    out += content->empty() ? "<document-content/>"
                            : "<document-content>" + *content + "</document-content>";
  }
  return out + "</dictionary-response>";
}

// A document answer holding a product catalogue with that status; no catalogue leaves the
// content out.
inline std::string CatalogueAnswer(const std::string& status, const std::string& catalogue) {
  return "<document-response><status>" + status + "</status>" +
         (catalogue.empty() ? "" : "<document-content>" + catalogue + "</document-content>") +
         "</document-response>";
}

// A delivery-location dictionary of three locations, and a dictionary answer that holds it.
inline std::string Locations() {
  return "<Document-LocalizationsCatalog><localizations>"
         "<localization><iln>4607000000019</iln><number>Склад 2</number>"
         "<address>ул. Складская, 2</address></localization>"
         "<localization><iln>4607000000026</iln><number>магазин 1</number>"
         "<address>ул. Лесная, 1</address></localization>"
         "<localization><iln>4607000000033</iln><number>Офис</number>"
         "<address>пр. Мира, 3</address></localization>"
         "</localizations></Document-LocalizationsCatalog>";
}
inline std::string LocationsAnswer(const std::string& status) {
  return DictionaryAnswer(status, "", Locations());
}

// An order with the given Line elements (buyer 4607000000001, seller 4607000000002, delivery
// point 4607000000019).
inline std::string Order(const std::string& lines, const std::string& header_extra = "") {
  return "<Document-Order><Order-Header><OrderNumber>З-77</OrderNumber>"
         "<OrderDate>2024-03-10</OrderDate><ExpectedDeliveryDate>2024-03-20"
         "</ExpectedDeliveryDate><ExpectedDeliveryTime>14:30</ExpectedDeliveryTime>"
         "<Currency>RUB</Currency>" +
         header_extra +
         "</Order-Header><Order-Parties><Buyer><ILN>4607000000001</ILN></Buyer><Seller>"
         "<ILN>4607000000002</ILN><CodeByBuyer>12345</CodeByBuyer></Seller><DeliveryPoint>"
         "<ILN>4607000000019</ILN></DeliveryPoint></Order-Parties><Order-Lines>" +
         lines + "</Order-Lines></Document-Order>";
}
// One order line with its number, EAN, quantity and further children of Line-Item.
inline std::string OrderLine(const std::string& number, const std::string& ean,
                             const std::string& quantity, const std::string& extra = "") {
  return "<Line><Line-Item><LineNumber>" + number + "</LineNumber><EAN>" + ean +
         "</EAN><OrderedQuantity>" + quantity + "</OrderedQuantity>" + extra +
         "</Line-Item></Line>";
}
// The order-data answer with an order waiting.
inline std::string WaitingOrder(const std::string& order) {
  return "<receive-document-response><document-content>" + order +
         "</document-content></receive-document-response>";
}

// A reconciliation statement: the header's children after DocumentFunctionCode, and the
// statement's lines (Line elements; none leaves Coacsu-Lines empty).
inline std::string Statement(const std::string& header, const std::string& lines) {
  return "<Document-Coacsu><Coacsu-Header><DocumentFunctionCode>O</DocumentFunctionCode>" + header +
         "</Coacsu-Header><Coacsu-Parties><Buyer><ILN>4607000000001</ILN></Buyer>" +
         "<Seller><ILN>4607000000002</ILN><CodeByBuyer>K-77</CodeByBuyer></Seller>" +
         "</Coacsu-Parties><Coacsu-Lines>" + lines + "</Coacsu-Lines></Document-Coacsu>";
}
// One statement line: the children of its Line-Item.
inline std::string StatementLine(const std::string& children) {
  return "<Line><Line-Item>" + children + "</Line-Item></Line>";
}
// The order-data answer with a statement waiting: the answer form of a waiting order.
inline std::string WaitingStatement(const std::string& statement) {
  return WaitingOrder(statement);
}

}  // namespace kvad::support
