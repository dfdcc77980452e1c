// The Document-ProductCatalogue built from the form, and the header check that comes first.
// Every value of a line is escaped (the name goes in CDATA), so any text the user typed gives a
// document that can be saved and sent.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/row_elements.h"
#include "framework/portal/xml_helpers.h"
#include "productcatalogue-ext/common/catalogue_document.h"
#include "productcatalogue/control/kvad_produkty.h"
#include "productcatalogue/control/products_layout.h"

namespace kvad::products {
namespace {

// Written whatever the grid holds: the line type, the item type of an empty cell, the tax
// category.
constexpr char kLineType[] = "3";
constexpr char kOrdinaryItem[] = "CU";
constexpr char kTaxCategory[] = "S";

// A number cell as the document carries it.
std::string DocumentNumber(const std::string& cell) { return numbers::DocumentNumberText(cell); }

std::string Wrapped(std::string_view element, const std::string& content) {
  const std::string name(element);
  return "<" + name + ">" + content + "</" + name + ">";
}

// The empty catalogue: the header with its fixed function code, the two parties, no lines and
// an empty count.
xml::Document NewProductCatalogXml() {
  xml::Document doc;
  doc.LoadXml(
      "<Document-ProductCatalogue><ProductCatalogue-Header><ProductCatalogueNumber/>"
      "<ProductCatalogueDate/><DocumentFunctionCode>P</DocumentFunctionCode>"
      "</ProductCatalogue-Header><ProductCatalogue-Parties><Buyer><ILN/></Buyer><Seller><ILN/>"
      "</Seller></ProductCatalogue-Parties><ProductCatalogue-Lines/><ProductCatalogue-Summary>"
      "<TotalLines/></ProductCatalogue-Summary></Document-ProductCatalogue>");
  return doc;
}

// The Line of a grid row, its elements in the document's order. The VAT category and the
// classification code are not written: every line goes with the standard tax category.
std::string ProductLineXml(const forms::Grid& lines, int row) {
  std::string item = Wrapped("LineNumber", std::to_string(row)) + Wrapped("LineType", kLineType);
  item += portal::RowElements(lines, row, kCodeColumns, DocumentNumber);
  const std::string& item_type = lines.TextMatrix(row, kColItemType);
  item += portal::MakeXmlElement(kItemTypeColumn[0].element,
                                 item_type.empty() ? kOrdinaryItem : item_type, false, false);
  // The life time is a number written with "." as the others, its element there also when empty.
  item += Wrapped("ProductLifespan",
                  portal::RowElements(lines, row, kLifespanColumns.first(1), DocumentNumber) +
                      portal::MakeXmlElement(kLifespanColumns[1].element,
                                             DocumentNumber(lines.TextMatrix(row, kColLifespan)),
                                             false, false));
  item += portal::RowElements(lines, row, kPriceColumns, DocumentNumber);
  item += Wrapped("TaxCategoryCode", kTaxCategory);
  const std::string pack = portal::RowElements(lines, row, kPackColumns, DocumentNumber);
  if (!pack.empty()) item += Wrapped("PackDetails", pack);
  return Wrapped("Line", Wrapped("Line-Item", item));
}

void AddProductCatalogLine(xml::Document& doc, const std::string& line_xml) {
  xml::Document line;
  if (!line.LoadXml(line_xml)) throw std::runtime_error("The line is no XML: " + line_xml);
  portal::RequiredNode(doc.DocumentNode(), catalogue::kLinesPath, portal::kNoObject)
      .AppendChild(line.Root());
}

}  // namespace

bool KVADProdukty::SprawdzNaglowek() {
  ProductsSurface& s = surface_;
  auto refuse = [this](std::string_view key, forms::Widget& field) {
    Message(Translate(key), forms::MsgIcon::kExclamation);
    if (field.CanTakeFocus()) field.SetFocus();
    return false;
  };
  // A number of blanks alone is written as no number, so it is refused as an empty one.
  if (portal::TypedCode(s.txtNrProd.Text()).empty()) return refuse("MsgBox21", s.txtNrProd);
  if (s.txtDataProd.IsNull()) return refuse("MsgBox22", s.txtDataProd);
  return true;
}

std::optional<xml::Document> KVADProdukty::MakeProductCatalog() {
  // An error leaves no document: the caller sends or saves nothing.
  std::optional<xml::Document> made;
  RunGuarded("MakeProductCatalog", [&] {
    const ProductsSurface& s = surface_;
    if (s.txtDataProd.IsNull()) throw std::runtime_error("Invalid use of Null");
    xml::Document doc = NewProductCatalogXml();
    const std::string header = catalogue::kHeaderPath;
    const std::string parties = catalogue::kPartiesPath;
    portal::SetRequiredText(doc, header + "ProductCatalogueNumber",
                            portal::TypedCode(s.txtNrProd.Text()));
    portal::SetRequiredText(doc, header + "ProductCatalogueDate",
                            numbers::PickerXmlDate(*s.txtDataProd.Value()));
    portal::SetRequiredText(doc, parties + "Seller/ILN", s.lblILNNadawcaWart.Caption());
    portal::SetRequiredText(doc, parties + "Buyer/ILN", s.lblILNOdbiorcaWart.Caption());
    for (int r = 1; r <= LineCount; ++r) {
      AddProductCatalogLine(doc, ProductLineXml(s.grdPozycje, r));
    }
    if (LineCount >= 1) {
      portal::SetRequiredText(doc, catalogue::kTotalLinesPath, std::to_string(LineCount));
    }
    made = std::move(doc);
  });
  return made;
}

}  // namespace kvad::products
