// The answer document: its exact bytes for a small answer by partner, the line status and the
// response type, the header check, and values that XML must escape.

#include <gmock/gmock.h>

#include "tests/orderresponse/control/orderresponse_fixture.h"

namespace kvad::orderresponse {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for the order response writer; FillAnswer fills the user's form, Written builds the
// document, and Expected spells out the exact bytes that answer must give.
class WriterTest : public OffLineOrderResponseTest {
 protected:
  // Two lines as the user left them: the first confirmed as ordered, the second with less.
  void FillAnswer() {
    // Each row is {ordered, confirmed, price, unit} as typed, with decimal commas; the expected
    // XML shows them with points and three decimals (5,000 to 5.000), an empty price as -1, and
    // the unit name "штука" as the code PCE.
    PutLines({{"5,000", "5,000", "12,345", "штука"}, {"2,500", "1,000", "", "KGM"}});
    forms::Grid& g = w().grdPozycje;
    // Only row 1 gets codes, so row 2 is written with empty CDATA for both codes.
    g.SetTextMatrix(1, kColBuyerCode, "B-1");
    g.SetTextMatrix(1, kColSupplierCode, "S-1");
    w().txtNrPotw.SetCaption("Пз_З-77");
    w().lblNrZamWart.SetCaption("З-77");
    w().lblDataZamWart.SetCaption("2024-03-10");
    w().txtDataDost.SetValue(forms::DateTime::Date(2024, 3, 20));
    w().txtCzasDost.SetValueText("14:30");
    // The remarks keep their line break but lose the carriage return: Expected has "Первая
    // строка\nвторая" inside CDATA.
    w().txtUwagi.SetText("Первая строка\r\nвторая");
    c().DocDeliveryPointILN = "4607000000019";
  }
  // When no document comes back, the EXPECT_TRUE records the failure and the empty string makes
  // the later EXPECT_EQ show a readable diff instead of dereferencing an empty optional.
  std::string Written() {
    const std::optional<xml::Document> doc = c().MakeOrderResponse();
    EXPECT_TRUE(doc.has_value());
    return doc ? doc->Xml() : "";
  }
  // The price element's name is the one part that changes with the partner, so it is a parameter.
  // OrderResponseDate is not set by FillAnswer. Row 1, confirmed as ordered, has status 5; row 2,
  // confirmed below ordered, has status 3.
  static std::string Expected(const char* price_element) {
    const std::string p = price_element;
    return "<Document-OrderResponse><OrderResponse-Header>"
           "<OrderResponseNumber>Пз_З-77</OrderResponseNumber>"
           "<OrderResponseDate>2024-03-15</OrderResponseDate>"
           "<ExpectedDeliveryDate>2024-03-20</ExpectedDeliveryDate>"
           "<ExpectedDeliveryTime>14:30</ExpectedDeliveryTime><OrderNumber>З-77</OrderNumber>"
           "<OrderDate>2024-03-10</OrderDate><ResponseType>4</ResponseType>"
           "<Remarks><![CDATA[Первая строка\nвторая]]></Remarks></OrderResponse-Header>"
           "<OrderResponse-Parties><Buyer><ILN>" +
           std::string(kPartnerIln) + "</ILN></Buyer><Seller><ILN>" + kOwnIln +
           "</ILN></Seller><DeliveryPoint><ILN>4607000000019</ILN></DeliveryPoint>"
           "</OrderResponse-Parties><OrderResponse-Lines>"
           "<Line><Line-Item><LineNumber>1</LineNumber><EAN>4607000001001</EAN>"
           "<LineItemStatus>5</LineItemStatus><SupplierItemCode><![CDATA[S-1]]></SupplierItemCode>"
           "<BuyerItemCode><![CDATA[B-1]]></BuyerItemCode>"
           "<ItemDescription><![CDATA[Товар 1]]></ItemDescription>"
           "<OrderedQuantity>5.000</OrderedQuantity>"
           "<QuantityToBeDelivered>5.000</QuantityToBeDelivered><UnitOfMeasure>PCE</"
           "UnitOfMeasure><" +
           p + ">12.345</" + p +
           "></Line-Item></Line>"
           "<Line><Line-Item><LineNumber>2</LineNumber><EAN>4607000001002</EAN>"
           "<LineItemStatus>3</LineItemStatus><SupplierItemCode><![CDATA[]]></SupplierItemCode>"
           "<BuyerItemCode><![CDATA[]]></BuyerItemCode>"
           "<ItemDescription><![CDATA[Товар 2]]></ItemDescription>"
           "<OrderedQuantity>2.500</OrderedQuantity>"
           "<QuantityToBeDelivered>1.000</QuantityToBeDelivered><UnitOfMeasure>KGM</"
           "UnitOfMeasure><" +
           p + ">-1</" + p +
           "></Line-Item></Line></OrderResponse-Lines>"
           "<OrderResponse-Summary><TotalLines>2</TotalLines></OrderResponse-Summary>"
           "</Document-OrderResponse>";
  }
};

// The fixture's default partner gets the net price element, and a good answer shows no message
// box.
TEST_F(WriterTest, TheAnswerOfTwoLinesWithTheNetPrice) {
  FillAnswer();
  EXPECT_EQ(Written(), Expected("OrderedUnitNetPrice"));
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// Reopens as the partner whose answers carry the gross price; the parties are written and the
// off-line mode started again before the form is filled.
TEST_F(WriterTest, TheAnswerOfTwoLinesWithTheGrossPrice) {
  OpenAs(kGrossPriceIln);
  WriteParties();
  StartOffLine();
  FillAnswer();
  std::string expected = Expected("OrderedUnitGrossPrice");
  const std::string partner = std::string("<Buyer><ILN>") + kPartnerIln;
  // find and replace change only the first "<Buyer><ILN>" of the expected text, which is the one
  // in OrderResponse-Parties.
  expected.replace(expected.find(partner), partner.size(),
                   std::string("<Buyer><ILN>") + kGrossPriceIln);
  EXPECT_EQ(Written(), expected);
}

// Statuses from the cases: confirmed 0, or 0,0004, which shows as 0.000 at three decimals, gives
// 7; equal after formatting (5 against 5,000) gives 5; less, or empty, gives 3; both empty gives
// 5.
TEST_F(WriterTest, TheLineStatusOnTheFormattedQuantities) {
  struct Case {
    const char* ordered;
    const char* confirmed;
    const char* status;
  };
  const Case cases[] = {
      {"5,000", "0", "7"},     {"5,000", "0,0004", "7"}, {"5,000", "5", "5"},
      {"5,000", "4,999", "3"}, {"5,000", "", "3"},       {"", "", "5"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.ordered) + " / " + k.confirmed);
    // Only the two quantities are given; price and unit stay empty.
    PutLines({{k.ordered, k.confirmed}});
    // A confirmation number and an empty order date are enough for the document to be built; the
    // order date "-1" makes it fail, as a later test shows.
    w().txtNrPotw.SetCaption("1");
    w().lblDataZamWart.SetCaption("");
    const std::optional<xml::Document> doc = c().MakeOrderResponse();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->SelectSingleNode("//LineItemStatus").Text(), k.status);
  }
}

// No selection (-1) gives the same code 4 as kTypeChange. No lines are put, so TotalLines has
// empty text and Remarks is written as an empty element.
TEST_F(WriterTest, TheResponseTypeByTheSelectedItem) {
  const std::pair<int, const char*> cases[] = {
      {kTypeChange, "4"}, {kTypeRefused, "27"}, {kTypeAccepted, "29"}, {-1, "4"}};
  w().txtNrPotw.SetCaption("1");
  w().lblDataZamWart.SetCaption("");
  for (const auto& [index, code] : cases) {
    w().cboxTyp.SetListIndex(index);
    const std::optional<xml::Document> doc = c().MakeOrderResponse();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->SelectSingleNode("//ResponseType").Text(), code) << index;
    EXPECT_EQ(doc->SelectSingleNode("//TotalLines").Text(), "") << "no lines";
    EXPECT_EQ(doc->SelectSingleNode("//Remarks").Xml(), "<Remarks/>");
  }
}

// A unit typed or pasted with white space around it (in the line dialog's list or its cell) is
// written as the readers read it: the plain code, a unit's name as its code.
TEST_F(WriterTest, AUnitIsWrittenWithoutTheWhiteSpaceAroundIt) {
  // White space is trimmed before the unit is mapped, so "\tштука\n" still becomes PCE, the same
  // as the plain "штука" in FillAnswer.
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{" 4711 ", "4711"}, {"\r\nKGM\r\n", "KGM"}, {"\tштука\n", "PCE"}};
  for (const auto& k : cases) {
    PutLines({{"5,000", "5,000", "12,345", k.typed}});
    const std::optional<xml::Document> doc = c().MakeOrderResponse();
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->SelectSingleNode("//UnitOfMeasure").Text(), k.written) << k.typed;
  }
}

// The value holds &, <, > and the CDATA end marker. It goes into elements written as plain text
// (EAN, the two numbers) and into ones written in CDATA (name, buyer code, remarks), and each must
// parse back byte for byte.
TEST_F(WriterTest, ValuesXmlMustEscapeReadBackUnchanged) {
  const std::string odd = "A&B <c> ]]> d";
  PutLines({{"5,000", "5,000"}});
  forms::Grid& g = w().grdPozycje;
  g.SetTextMatrix(1, kColEan, odd);
  g.SetTextMatrix(1, kColName, odd);
  g.SetTextMatrix(1, kColBuyerCode, odd);
  g.SetTextMatrix(1, kColUnit, odd);
  w().txtNrPotw.SetCaption(odd);
  w().lblNrZamWart.SetCaption(odd);
  w().lblDataZamWart.SetCaption("");
  w().txtUwagi.SetText(odd);
  const std::optional<xml::Document> doc = c().MakeOrderResponse();
  ASSERT_TRUE(doc.has_value());
  xml::Document read;
  // Parsing the output again, not comparing strings, checks that the escaping can be read back.
  ASSERT_TRUE(read.LoadXml(doc->Xml()));
  for (const char* path : {"//EAN", "//ItemDescription", "//BuyerItemCode", "//UnitOfMeasure",
                           "//OrderResponseNumber", "//OrderNumber", "//Remarks"}) {
    EXPECT_EQ(read.SelectSingleNode(path).Text(), odd) << path;
  }
}

// An order date of "-1" makes MakeOrderResponse return no document and show exactly one box,
// titled with the routine's name.
TEST_F(WriterTest, AnOrderDateThatIsNoDateEndsInTheBuildersBox) {
  PutLines({{"5,000", "5,000"}});
  w().txtNrPotw.SetCaption("1");
  w().lblDataZamWart.SetCaption("-1");
  EXPECT_FALSE(c().MakeOrderResponse().has_value());
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в MakeOrderResponse()");
}

// An empty confirmation number makes SprawdzNaglowek return false and show one exclamation box
// naming the field; once a number is set it returns true.
TEST_F(WriterTest, TheHeaderCheck) {
  w().txtNrPotw.SetCaption("");
  EXPECT_FALSE(c().SprawdzNaglowek());
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("В поле ‘Номер подтверждения’ не указана величина"));
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
  w().txtNrPotw.SetCaption("1");
  EXPECT_TRUE(c().SprawdzNaglowek());
}

}  // namespace
}  // namespace kvad::orderresponse
