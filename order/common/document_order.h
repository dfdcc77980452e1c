#pragma once
// Document-Order, the order document of the whole system: its empty skeleton and the pieces
// that fill it. The order control writes it; the controls that answer an order only read it.
//
// Values are escaped as XML text, and a description or remark holding "]]>" is split over two
// CDATA sections, so any value gives a well-formed document; ordinary values give exactly the
// bytes the portal has always received.

#include <string>
#include <string_view>

#include "platform/xml/document.h"

namespace kvad::order {

// The empty order every document is built from.
inline constexpr std::string_view kEmptyOrder =
    "<Document-Order><Order-Header><OrderNumber/><OrderDate/>"
    "<ExpectedDeliveryDate/><ExpectedDeliveryTime/><PromotionReference/>"
    "<DocumentFunctionCode>O</DocumentFunctionCode></Order-Header>"
    "<Order-Parties><Buyer><ILN/></Buyer><Seller><ILN/></Seller><DeliveryPoint>"
    "<ILN/></DeliveryPoint><ShipFrom><ILN/></ShipFrom></Order-Parties>"
    "<Order-Lines/><Order-Summary><TotalLines/><TotalOrderedAmount/></Order-Summary>"
    "</Document-Order>";

// Absolute paths of the elements the writer fills.
inline constexpr std::string_view kPathOrderHeader = "/Document-Order/Order-Header";
inline constexpr std::string_view kPathOrderNumber = "/Document-Order/Order-Header/OrderNumber";
inline constexpr std::string_view kPathOrderDate = "/Document-Order/Order-Header/OrderDate";
inline constexpr std::string_view kPathExpectedDeliveryDate =
    "/Document-Order/Order-Header/ExpectedDeliveryDate";
inline constexpr std::string_view kPathExpectedDeliveryTime =
    "/Document-Order/Order-Header/ExpectedDeliveryTime";
inline constexpr std::string_view kPathPromotionReference =
    "/Document-Order/Order-Header/PromotionReference";
inline constexpr std::string_view kPathDocumentFunctionCode =
    "/Document-Order/Order-Header/DocumentFunctionCode";
inline constexpr std::string_view kPathRemarks = "/Document-Order/Order-Header/Remarks";
inline constexpr std::string_view kPathBuyerIln = "/Document-Order/Order-Parties/Buyer/ILN";
inline constexpr std::string_view kPathSellerIln = "/Document-Order/Order-Parties/Seller/ILN";
inline constexpr std::string_view kPathDeliveryPointIln =
    "/Document-Order/Order-Parties/DeliveryPoint/ILN";
inline constexpr std::string_view kPathShipFromIln = "/Document-Order/Order-Parties/ShipFrom/ILN";
inline constexpr std::string_view kPathOrderLines = "/Document-Order/Order-Lines";
inline constexpr std::string_view kPathTotalLines = "/Document-Order/Order-Summary/TotalLines";
inline constexpr std::string_view kPathTotalOrderedAmount =
    "/Document-Order/Order-Summary/TotalOrderedAmount";

// A new document holding the empty order.
xml::Document NewOrderXml();

// Sets the text of the element at an absolute path; throws xml::Error when the document has no
// such element.
void SetOrderValue(xml::Document& doc, std::string_view path, std::string_view value);

// Puts the remarks, the last child of Order-Header: the whole text in CDATA, or "<Remarks/>"
// when it is empty. Throws xml::Error when the text cannot stand in XML (a control character).
void SetOrderRemarks(xml::Document& doc, std::string_view remarks);

// The values of one order line, in the order of the arguments the writer has always taken.
struct OrderLine {
  std::string LineNumber;
  std::string EAN;
  std::string ItemDescription;
  std::string OrderedQuantity;
  std::string OrderedUnitNetPrice;
  std::string BuyerItemCode;     // trimmed of blanks when written
  std::string SupplierItemCode;  // trimmed of blanks when written
  std::string ItemType;
  std::string OrderedUnitPacksize;
  std::string UnitOfMeasure;

  // The value written as the Line-Item child `element`; throws std::invalid_argument for an
  // element an order line does not carry.
  std::string& Value(std::string_view element);
};

// The Line element of one order line as text, its children in document order, the description
// in CDATA.
std::string OrderLineXml(const OrderLine& line);

// Appends one Line, given as the text of its Line-Item's children in document order, as the
// last child of Order-Lines. Throws xml::Error when the document has no Order-Lines or the text
// is not well-formed.
void AddOrderLineXml(xml::Document& doc, std::string_view line_item_children);

// Appends one Line as the last child of Order-Lines. Throws xml::Error when the document has no
// Order-Lines or a value cannot stand in XML.
void AddOrderLine(xml::Document& doc, const OrderLine& line);

}  // namespace kvad::order
