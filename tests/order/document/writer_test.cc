// The order writer: the header check and the document built from the form.

#include <gmock/gmock.h>

#include "tests/order/order_fixture.h"

namespace kvad::order {
namespace {

using ::testing::IsEmpty;

// A dictionary answer with one localization; its GLN, 5900000000101, is what the written order
// carries as the delivery point.
constexpr char kOneLocation[] =
    "<dictionary-response><document-content><Document-LocalizationsCatalog><localizations>"
    "<localization><iln>5900000000101</iln><number>Magazyn 1</number></localization>"
    "</localizations></Document-LocalizationsCatalog></document-content></dictionary-response>";

// Brings the control up to a state where a valid header can be written, so each test only changes
// what it examines.
class OrderWriterTest : public OrderControlTest {
 protected:
  // A started control showing a new order with a number and a delivery point.
  KVADZamowienieV& Ready() {
    // Written before Start, because Start hands the page's properties to the control; this GLN
    // comes back as both the Seller and the ShipFrom in the expected document.
    page_.Properties().Write("PartnerILN", "5907777777777");
    KVADZamowienieV& c = Start();
    // The own GLN is written as the Buyer.
    c.OwnILN = "5900000000001";
    // The dictionary is put in place and marked loaded before SetHeader, so the header offers the
    // one location as the delivery point that the header check and the writer read.
    EXPECT_TRUE(c.LocalizationsDoc.LoadXml(kOneLocation));
    c.LocalizationsLoaded = true;
    c.SetHeader();
    // Without an order number the header check stops at MsgBox27, as the first case of the table
    // below shows.
    c.Widgets().txtNrZam.SetText("ZAM/7");
    return c;
  }
};

// With the decimal "," of the fixed locale, "2,5" is written as 2.500 and "0,5" as 0.50. Prices
// get two decimals and quantities three. The total 12.500 is the sum of the quantities, 2.5 + 10,
// not of the line values. The order date is the fixed day, 2024-03-15.
TEST_F(OrderWriterTest, MakeOrderWritesTheFormAsTheDocument) {
  KVADZamowienieV& c = Ready();
  OrderSurface& f = c.Widgets();
  f.txtDataDost.SetValueText("2024-03-20");
  f.txtCzasDost.SetValueText("14:05");
  // The "\r\n" typed in the box comes out as "\n" inside the CDATA of Remarks.
  f.txtUwagi.SetText("Rano\r\nbrama 2");
  // Unit position 0 becomes PCE, and a line that is not returnable gets ItemType CU. The buyer
  // code loses its surrounding blanks, and the "&" and "<" of the name stay raw inside CDATA.
  AddLine({.ean = "5901234123457",
           .name = "Kawa & <mielona>",
           .quantity = "2,5",
           .price = "10",
           .pack = "6",
           .unit = 0,
           .buyer_code = "  K-1 ",
           .supplier_code = "S-1"});
  // Unit position 1 becomes KGM and the returnable flag gives ItemType RC. The empty pack and
  // codes are written as empty elements, not left out.
  AddLine({.ean = "5901234123464",
           .name = "Butelka",
           .quantity = "10",
           .price = "0,5",
           .returnable = true,
           .unit = 1});
  // The writer is checked on a header that passes, so any failure here is in MakeOrder itself.
  ASSERT_TRUE(c.CheckOrderHeader());
  std::optional<xml::Document> doc = c.MakeOrder();
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(
      doc->Xml(),
      "<Document-Order><Order-Header><OrderNumber>ZAM/7</OrderNumber>"
      "<OrderDate>2024-03-15</OrderDate><ExpectedDeliveryDate>2024-03-20</ExpectedDeliveryDate>"
      "<ExpectedDeliveryTime>14:05</ExpectedDeliveryTime><PromotionReference/>"
      "<DocumentFunctionCode>O</DocumentFunctionCode><Remarks><![CDATA[Rano\nbrama 2]]>"
      "</Remarks></Order-Header><Order-Parties><Buyer><ILN>5900000000001</ILN></Buyer>"
      "<Seller><ILN>5907777777777</ILN></Seller><DeliveryPoint><ILN>5900000000101</ILN>"
      "</DeliveryPoint><ShipFrom><ILN>5907777777777</ILN></ShipFrom></Order-Parties>"
      "<Order-Lines>"
      "<Line><Line-Item><LineNumber>1</LineNumber><EAN>5901234123457</EAN>"
      "<BuyerItemCode>K-1</BuyerItemCode><SupplierItemCode>S-1</SupplierItemCode>"
      "<ItemDescription><![CDATA[Kawa & <mielona>]]></ItemDescription><ItemType>CU</ItemType>"
      "<OrderedQuantity>2.500</OrderedQuantity><OrderedUnitPacksize>6</OrderedUnitPacksize>"
      "<UnitOfMeasure>PCE</UnitOfMeasure><OrderedUnitNetPrice>10.00</OrderedUnitNetPrice>"
      "</Line-Item></Line>"
      "<Line><Line-Item><LineNumber>2</LineNumber><EAN>5901234123464</EAN><BuyerItemCode/>"
      "<SupplierItemCode/><ItemDescription><![CDATA[Butelka]]></ItemDescription>"
      "<ItemType>RC</ItemType><OrderedQuantity>10.000</OrderedQuantity><OrderedUnitPacksize/>"
      "<UnitOfMeasure>KGM</UnitOfMeasure><OrderedUnitNetPrice>0.50</OrderedUnitNetPrice>"
      "</Line-Item></Line>"
      "</Order-Lines><Order-Summary><TotalLines>2</TotalLines>"
      "<TotalOrderedAmount>12.500</TotalOrderedAmount></Order-Summary></Document-Order>");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// A missing value is written as an empty element, not dropped and not as zero. With no lines at
// all, the lines element and both totals are empty rather than 0.
TEST_F(OrderWriterTest, EmptyValuesGiveEmptyElements) {
  KVADZamowienieV& c = Ready();
  OrderSurface& f = c.Widgets();
  // Only the date is cleared; the time box, never set by this test, is written as 00:00 until it
  // is cleared itself.
  f.txtDataDost.SetValue(std::nullopt);
  std::optional<xml::Document> doc = c.MakeOrder();
  ASSERT_TRUE(doc.has_value());
  const std::string xml = doc->Xml();
  EXPECT_NE(xml.find("<ExpectedDeliveryDate/><ExpectedDeliveryTime>00:00</ExpectedDeliveryTime>"),
            std::string::npos);
  EXPECT_NE(xml.find("<DocumentFunctionCode>O</DocumentFunctionCode><Remarks/></Order-Header>"),
            std::string::npos);
  EXPECT_NE(xml.find("<Order-Lines/><Order-Summary><TotalLines/><TotalOrderedAmount/>"),
            std::string::npos);
  f.txtCzasDost.SetValue(std::nullopt);
  // The document is built anew on each call, so the cleared time shows up in the second document.
  EXPECT_NE(c.MakeOrder()->Xml().find("<ExpectedDeliveryTime/>"), std::string::npos);
}

// Markup characters and the CDATA terminator in any text must still give a parseable document, one
// that reads back to the very same text.
TEST_F(OrderWriterTest, AnyTextGivesAWellFormedOrder) {
  KVADZamowienieV& c = Ready();
  c.Widgets().txtNrZam.SetText("A&B<1>");
  c.Widgets().txtUwagi.SetText("koniec ]]> tekstu");
  // A name holding "]]>" cannot stand in a single CDATA section as it is, yet it must read back
  // whole.
  AddLine({.ean = "5901", .name = "x]]>y", .unit = 0});
  std::optional<xml::Document> doc = c.MakeOrder();
  ASSERT_TRUE(doc.has_value());
  xml::Document reread;
  ASSERT_TRUE(reread.LoadXml(doc->Xml()));
  EXPECT_EQ(reread.SelectSingleNode("/Document-Order/Order-Header/OrderNumber").Text(), "A&B<1>");
  EXPECT_EQ(reread.SelectSingleNode("/Document-Order/Order-Header/Remarks").Text(),
            "koniec ]]> tekstu");
  EXPECT_EQ(
      reread.SelectSingleNode("/Document-Order/Order-Lines/Line/Line-Item/ItemDescription").Text(),
      "x]]>y");
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// A control character like \x01 is not allowed in XML 1.0 text. MakeOrder then gives no document
// and shows exactly one critical box under its own title.
TEST_F(OrderWriterTest, TextThatCannotStandInXmlFailsWithTheWriterBox) {
  KVADZamowienieV& c = Ready();
  // The literal is split so that the hex escape stops at \x01 and does not swallow the "b"; the
  // explicit length 3 keeps all three characters.
  c.Widgets().txtUwagi.SetText(
      std::string("a\x01"
                  "b",
                  3));
  EXPECT_FALSE(c.MakeOrder().has_value());
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "MsgBox1MakeOrder()");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
}

// The fields are checked in a fixed order: number, order date, delivery point, then ship-from.
// Only the first bad one is reported, as a KVAD warning with its key, and it gets the focus.
TEST_F(OrderWriterTest, HeaderCheckRefusesTheFirstBadField) {
  struct Case {
    const char* what;
    std::function<void(OrderSurface&)> spoil;
    const char* key;  // "" when the header passes
    const char* field;
  };
  const Case cases[] = {
      {"no number", [](OrderSurface& f) { f.txtNrZam.SetText(""); }, "MsgBox27", "txtNrZam"},
      // A number is written without the white space around it: one of blanks alone is none.
      {"a number of blanks", [](OrderSurface& f) { f.txtNrZam.SetText("  "); }, "MsgBox27",
       "txtNrZam"},
      {"no order date", [](OrderSurface& f) { f.txtDataZam.SetValue(std::nullopt); }, "MsgBox28",
       "txtDataZam"},
      {"no delivery point", [](OrderSurface& f) { f.cboxDPILN.Clear(); }, "MsgBox29", "cboxDPILN"},
      {"a delivery point without a GLN",
       [](OrderSurface& f) {
         // The appended entry is selected through its index as the last one; its text is no GLN,
         // so it counts as no delivery point.
         f.cboxDPILN.AddItem("-1");
         f.cboxDPILN.SetListIndex(f.cboxDPILN.ListCount() - 1);
       },
       "MsgBox29", "cboxDPILN"},
      {"no ship-from", [](OrderSurface& f) { f.txtILNPunktuWys.SetText(""); }, "MsgBox30",
       "txtILNPunktuWys"},
      {"12 digits", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("590777777777"); }, "MsgBox30",
       "txtILNPunktuWys"},
      {"15 digits", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("590777777777712"); },
       "MsgBox30", "txtILNPunktuWys"},
      {"a letter", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("59077777777A7"); }, "MsgBox30",
       "txtILNPunktuWys"},
      // Texts the locale would read as a number are still no GLN.
      {"a sign", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("-590777777777"); }, "MsgBox30",
       "txtILNPunktuWys"},
      {"a plus", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("+590777777777"); }, "MsgBox30",
       "txtILNPunktuWys"},
      {"a separator at the end",
       [](OrderSurface& f) { f.txtILNPunktuWys.SetText("590777777777,"); }, "MsgBox30",
       "txtILNPunktuWys"},
      {"a separator inside", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("59077777777,77"); },
       "MsgBox30", "txtILNPunktuWys"},
      {"an exponent", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("5,90777777E12"); },
       "MsgBox30", "txtILNPunktuWys"},
      {"a blank inside", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("5 907777777777"); },
       "MsgBox30", "txtILNPunktuWys"},
      {"two at once",
       [](OrderSurface& f) {
         // Both fields are spoiled, but only the order number is reported, since it is checked
         // first.
         f.txtNrZam.SetText("");
         f.txtILNPunktuWys.SetText("");
       },
       "MsgBox27", "txtNrZam"},
      {"13 digits", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("5907777777777"); }, "", ""},
      {"14 digits", [](OrderSurface& f) { f.txtILNPunktuWys.SetText("59077777777771"); }, "", ""},
  };
  for (const Case& cs : cases) {
    // The old control and its messages are dropped, so each case starts from a freshly shown
    // control.
    control_.reset();
    page_.ClearMessages();
    KVADZamowienieV& c = Ready();
    cs.spoil(c.Widgets());
    const bool passed = c.CheckOrderHeader();
    // An empty key in the table marks a case that must pass.
    EXPECT_EQ(passed, std::string(cs.key).empty()) << cs.what;
    if (passed) {
      EXPECT_THAT(page_.Messages(), IsEmpty()) << cs.what;
      continue;
    }
    ASSERT_EQ(page_.Messages().size(), 1u) << cs.what;
    EXPECT_EQ(page_.Messages()[0].text, cs.key) << cs.what;
    EXPECT_EQ(page_.Messages()[0].title, "KVAD") << cs.what;
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation) << cs.what;
    // A refused check moves the focus to the bad field.
    ASSERT_NE(c.Surface().ActiveControl(), nullptr) << cs.what;
    EXPECT_EQ(c.Surface().ActiveControl()->Name(), cs.field) << cs.what;
  }
}

}  // namespace
}  // namespace kvad::order
