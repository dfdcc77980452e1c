/*
 * Checks how order documents are built: the empty order skeleton, order lines appended under the
 * order-lines node in a fixed element order, header values and remarks, and the errors for text
 * XML cannot carry or for a document with no order in it. Each test starts from NewOrderXml and
 * inspects the result through Xml or SelectSingleNode. Several tests reload the output with
 * LoadXml, so escaping and CDATA are judged by what a parser reads back rather than by bytes.
 * OrderLine fields are reached both as members and by element name through Value.
 */
#include "order/common/document_order.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kvad::order {
namespace {

// A line with all ten fields set, so that every element appears in the output; tests copy it and
// change one field.
OrderLine Ordinary() {
  return OrderLine{.LineNumber = "1",
                   .EAN = "5901234123457",
                   .ItemDescription = "Kawa ziarnista 1 kg",
                   .OrderedQuantity = "2.500",
                   .OrderedUnitNetPrice = "10.00",
                   .BuyerItemCode = "B-1",
                   .SupplierItemCode = "S-1",
                   .ItemType = "CU",
                   .OrderedUnitPacksize = "6.000",
                   .UnitOfMeasure = "PCE"};
}

TEST(DocumentOrderTest, NewOrderIsTheEmptySkeleton) {
  xml::Document doc = NewOrderXml();
  EXPECT_EQ(doc.Xml(), kEmptyOrder);
}

// The written order differs from the struct's: LineNumber, EAN, the two item codes, the
// description in CDATA, ItemType, quantity, pack size, unit, then price. Lines follow in the order
// they were added.
TEST(DocumentOrderTest, OrdinaryLineGivesExactBytesInDocumentOrder) {
  xml::Document doc = NewOrderXml();
  AddOrderLine(doc, Ordinary());
  OrderLine second = Ordinary();
  second.LineNumber = "2";
  second.ItemType = "RC";
  AddOrderLine(doc, second);
  const std::string line1 =
      "<Line><Line-Item><LineNumber>1</LineNumber><EAN>5901234123457</EAN>"
      "<BuyerItemCode>B-1</BuyerItemCode><SupplierItemCode>S-1</SupplierItemCode>"
      "<ItemDescription><![CDATA[Kawa ziarnista 1 kg]]></ItemDescription><ItemType>CU</ItemType>"
      "<OrderedQuantity>2.500</OrderedQuantity><OrderedUnitPacksize>6.000</OrderedUnitPacksize>"
      "<UnitOfMeasure>PCE</UnitOfMeasure><OrderedUnitNetPrice>10.00</OrderedUnitNetPrice>"
      "</Line-Item></Line>";
  std::string line2 = line1;
  // 13 is the length of "<LineNumber>1" and 4 that of ">CU<", so the second line's expected bytes
  // differ from the first only in its number and type.
  line2.replace(line2.find("<LineNumber>1"), 13, "<LineNumber>2");
  line2.replace(line2.find(">CU<"), 4, ">RC<");
  EXPECT_EQ(doc.SelectSingleNode(kPathOrderLines).Xml(),
            "<Order-Lines>" + line1 + line2 + "</Order-Lines>");
}

TEST(DocumentOrderTest, ValuesAreEscapedAndDescriptionsStayWhole) {
  struct Case {
    const char* what;
    OrderLine line;
    const char* path;  // relative to the line
    const char* read_back;
  };
  OrderLine codes = Ordinary();
  codes.BuyerItemCode = "  AB1 ";
  codes.SupplierItemCode = " X ";
  OrderLine markup = Ordinary();
  markup.EAN = "1<2&3";
  markup.UnitOfMeasure = "a>b";
  OrderLine description = Ordinary();
  description.ItemDescription = "Młotek & <dłuto>";
  OrderLine split = Ordinary();
  split.ItemDescription = "a]]>b";
  // Both code fields lose leading and trailing spaces. Markup characters in ordinary values and in
  // the description, and a CDATA terminator inside the description, must all read back unchanged
  // after reparsing.
  const Case cases[] = {
      {"codes trimmed", codes, "Line-Item/BuyerItemCode", "AB1"},
      {"codes trimmed", codes, "Line-Item/SupplierItemCode", "X"},
      {"markup in a value", markup, "Line-Item/EAN", "1<2&3"},
      {"markup in the unit", markup, "Line-Item/UnitOfMeasure", "a>b"},
      {"markup in CDATA", description, "Line-Item/ItemDescription", "Młotek & <dłuto>"},
      {"CDATA end in the text", split, "Line-Item/ItemDescription", "a]]>b"},
  };
  for (const Case& c : cases) {
    xml::Document doc = NewOrderXml();
    AddOrderLine(doc, c.line);
    // A fresh document parses the written bytes; a LoadXml failure would mean the output is not
    // well-formed.
    xml::Document reread;
    ASSERT_TRUE(reread.LoadXml(doc.Xml())) << c.what;
    EXPECT_EQ(reread.SelectSingleNode(std::string(kPathOrderLines) + "/Line/" + c.path).Text(),
              c.read_back)
        << c.what;
  }
  xml::Document doc = NewOrderXml();
  AddOrderLine(doc, description);
  // The description is kept verbatim in one CDATA section rather than entity-escaped.
  EXPECT_NE(doc.Xml().find("<![CDATA[Młotek & <dłuto>]]>"), std::string::npos);
}

// A grid's layout table fills a line by element name: each name reaches the value written under
// it, and a name an order line does not carry is an error rather than a lost value.
TEST(DocumentOrderTest, ValueByElementNameIsTheValueWrittenUnderIt) {
  const std::string_view elements[] = {
      "LineNumber",          "EAN",           "ItemDescription",  "OrderedQuantity",
      "OrderedUnitNetPrice", "BuyerItemCode", "SupplierItemCode", "ItemType",
      "OrderedUnitPacksize", "UnitOfMeasure"};
  for (std::string_view element : elements) {
    OrderLine line;
    // Value returns a writable reference, so each name is set on an otherwise empty line.
    line.Value(element) = "V";
    const std::string xml = OrderLineXml(line);
    const std::string name(element);
    const std::string expected = element == "ItemDescription"
                                     ? "<ItemDescription><![CDATA[V]]></ItemDescription>"
                                     : "<" + name + ">V</" + name + ">";
    EXPECT_NE(xml.find(expected), std::string::npos) << element << ": " << xml;
    // The search starts only past the expected element, so a second ">V<" after it would mean the
    // name also wrote another element.
    EXPECT_EQ(xml.find(">V<", xml.find(expected) + expected.size()), std::string::npos)
        << element << " reaches one value only";
  }
  OrderLine line;
  // A name that is not one of the ten throws std::invalid_argument.
  EXPECT_THROW(line.Value("NetAmount"), std::invalid_argument);
}

TEST(DocumentOrderTest, RemarksAreTheLastHeaderChild) {
  xml::Document empty = NewOrderXml();
  // Empty remarks still add an empty Remarks element, placed right after DocumentFunctionCode at
  // the end of the header.
  SetOrderRemarks(empty, "");
  EXPECT_EQ(empty.SelectSingleNode(kPathOrderHeader).LastChild().Xml(), "<Remarks/>");
  EXPECT_EQ(empty.SelectSingleNode(kPathOrderHeader).LastChild().PreviousSibling().Name(),
            "DocumentFunctionCode");

  xml::Document lines = NewOrderXml();
  // The CR LF pair becomes a single LF inside the CDATA, and the markup is left as it is.
  SetOrderRemarks(lines, "Dostawa rano\r\nbrama 2 & <rampa>");
  EXPECT_EQ(lines.SelectSingleNode(kPathOrderHeader).LastChild().Xml(),
            "<Remarks><![CDATA[Dostawa rano\nbrama 2 & <rampa>]]></Remarks>");

  xml::Document split = NewOrderXml();
  SetOrderRemarks(split, "x]]>y");
  xml::Document reread;
  ASSERT_TRUE(reread.LoadXml(split.Xml()));
  EXPECT_EQ(reread.SelectSingleNode("/Document-Order/Order-Header/Remarks").Text(), "x]]>y");
}

TEST(DocumentOrderTest, TextThatCannotStandInXmlIsAnError) {
  xml::Document doc = NewOrderXml();
  OrderLine line = Ordinary();
  // Control characters such as \x01 and \x02 cannot stand in XML, so AddOrderLine and
  // SetOrderRemarks throw xml::Error. AddOrderLine and SetOrderValue also throw on a document
  // never given the order skeleton.
  line.EAN = std::string("12\x01", 3);
  EXPECT_THROW(AddOrderLine(doc, line), xml::Error);
  EXPECT_THROW(SetOrderRemarks(doc, std::string("a\x02", 2)), xml::Error);
  xml::Document no_order;
  EXPECT_THROW(AddOrderLine(no_order, Ordinary()), xml::Error);
  EXPECT_THROW(SetOrderValue(no_order, kPathOrderNumber, "1"), xml::Error);
}

}  // namespace
}  // namespace kvad::order
