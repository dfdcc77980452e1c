/*
 * Builds the order document. NewOrderXml loads the empty skeleton, and SetOrderValue fills
 * elements by absolute path. SetOrderRemarks, AddOrderLine and AddOrderLineXml each parse a text
 * fragment into a document of its own and append its root under Order-Header or Order-Lines.
 * OrderLineXml writes a line's text with escaped values and a CDATA description. Remarks and lines
 * are appended on every call, never replaced, so calling SetOrderRemarks twice leaves two Remarks
 * elements.
 */
#include "order/common/document_order.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"

namespace kvad::order {
namespace {

// Finds the node at an absolute path; when it is missing, the error message names that path.
xml::Node Required(const xml::Document& doc, std::string_view path) {
  return portal::RequiredNode(doc.DocumentNode(), path, "Object required: " + std::string(path));
}

// Parses a fragment in a document of its own, as the element is then placed into the order.
xml::Document ParseFragment(const std::string& fragment) {
  xml::Document part;
  // A fragment that does not parse throws before anything is appended, so the order is left
  // unchanged.
  if (!part.LoadXml(fragment)) throw xml::Error(part.ParseError());
  return part;
}

// Writes one escaped element: the name "EAN" with the value "a&b" gives "<EAN>a&amp;b</EAN>".
void AppendElement(std::string& out, std::string_view name, std::string_view value) {
  out += "<";
  out += name;
  out += ">";
  out += portal::EscapeXmlText(value);
  out += "</";
  out += name;
  out += ">";
}

}  // namespace

xml::Document NewOrderXml() {
  xml::Document doc;
  // The load result is not checked; the skeleton is the constant kEmptyOrder.
  doc.LoadXml(kEmptyOrder);
  return doc;
}

void SetOrderValue(xml::Document& doc, std::string_view path, std::string_view value) {
  portal::SetRequiredText(doc, path, value);
}

void SetOrderRemarks(xml::Document& doc, std::string_view remarks) {
  xml::Node header = Required(doc, kPathOrderHeader);
  const std::string fragment =
      remarks.empty() ? "<Remarks/>" : "<Remarks>" + portal::MakeCDATA(remarks) + "</Remarks>";
  xml::Document part = ParseFragment(fragment);
  header.AppendChild(part.Root());
}

// Looks the element name up in kElements and returns the member at the same index in values: "EAN"
// is index 1, which gives EAN. Both arrays must keep the same order and length.
std::string& OrderLine::Value(std::string_view element) {
  std::string* const values[] = {
      &LineNumber,          &EAN,           &ItemDescription,  &OrderedQuantity,
      &OrderedUnitNetPrice, &BuyerItemCode, &SupplierItemCode, &ItemType,
      &OrderedUnitPacksize, &UnitOfMeasure};
  constexpr std::string_view kElements[] = {
      "LineNumber",          "EAN",           "ItemDescription",  "OrderedQuantity",
      "OrderedUnitNetPrice", "BuyerItemCode", "SupplierItemCode", "ItemType",
      "OrderedUnitPacksize", "UnitOfMeasure"};
  for (size_t i = 0; i < std::size(kElements); ++i) {
    if (kElements[i] == element) return *values[i];
  }
  throw std::invalid_argument("no order line element " + std::string(element));
}

std::string OrderLineXml(const OrderLine& line) {
  // Children are written in the document's order, not the struct's order; both item codes are
  // trimmed and the description goes in CDATA instead of being escaped.
  std::string out = "<Line><Line-Item>";
  AppendElement(out, "LineNumber", line.LineNumber);
  AppendElement(out, "EAN", line.EAN);
  AppendElement(out, "BuyerItemCode", text::Trim(line.BuyerItemCode));
  AppendElement(out, "SupplierItemCode", text::Trim(line.SupplierItemCode));
  out += "<ItemDescription>" + portal::MakeCDATA(line.ItemDescription) + "</ItemDescription>";
  AppendElement(out, "ItemType", line.ItemType);
  AppendElement(out, "OrderedQuantity", line.OrderedQuantity);
  AppendElement(out, "OrderedUnitPacksize", line.OrderedUnitPacksize);
  AppendElement(out, "UnitOfMeasure", line.UnitOfMeasure);
  AppendElement(out, "OrderedUnitNetPrice", line.OrderedUnitNetPrice);
  out += "</Line-Item></Line>";
  return out;
}

namespace {

void AppendLine(xml::Document& doc, const std::string& line_xml) {
  xml::Node lines = Required(doc, kPathOrderLines);
  xml::Document part = ParseFragment(line_xml);
  lines.AppendChild(part.Root());
}

}  // namespace

// The children's text is placed as given, without escaping, so text that is not well-formed fails
// in ParseFragment.
void AddOrderLineXml(xml::Document& doc, std::string_view line_item_children) {
  AppendLine(doc, "<Line><Line-Item>" + std::string(line_item_children) + "</Line-Item></Line>");
}

void AddOrderLine(xml::Document& doc, const OrderLine& line) {
  AppendLine(doc, OrderLineXml(line));
}

}  // namespace kvad::order
