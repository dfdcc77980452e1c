// The despatch advice built from the form, compared byte for byte, and the header check.

#include <gmock/gmock.h>

#include "tests/despatchadvice/control/despatch_fixture.h"

namespace kvad::despatch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests build the advice straight from the form with MakeDesAdv and check the header with
// SprawdzNaglowek, off line, with no portal request.
class WriterTest : public OffLineDespatchTest {
 protected:
  // A header that passes the check.
  void FillHeader() {
    // Every field the header check reads is filled so the "complete" case passes. FillHeader runs
    // again for each case to undo the previous change.
    DespatchSurface& s = w();
    s.txtNrAwiza.SetText("WZ/1");
    s.txtDataAwiza.SetValue(forms::DateTime::Date(2024, 3, 15));
    // This is a time alone, on the 1899-12-30 base day; only 09:05 is written.
    s.txtDespatchAdviceTime.SetValue(forms::DateTime{1899, 12, 30, 9, 5, 0});
    s.txtEstimatedDeliveryDate.SetValue(forms::DateTime::Date(2024, 3, 20));
    s.txtNrZam.SetText("З-77");
    s.dpDataZam.SetValue(forms::DateTime::Date(2024, 3, 10));
    s.txtCodeByBuyer.SetText("12345");
    // The Currency element is taken from this caption.
    s.lblCurrencyWart.SetCaption("RUB");
    // This gives the advice a DeliveryPoint with the ILN kDeliveryIln.
    c().DeliveryPointILN = kDeliveryIln;
  }
  void PutPackage(int row, const std::vector<std::pair<int, std::string>>& cells) {
    forms::Grid& g = w().grdOpakowania;
    // The grid grows to row + 1 rows, row 0 being the headings, and the package count is set to
    // row. Calls must therefore go in rising row order, or a later call would shrink the grid.
    g.SetRows(row + 1);
    for (const auto& [col, value] : cells) g.SetTextMatrix(row, col, value);
    c().IloscPozycjiOpak = row;
  }
};

TEST_F(WriterTest, TheAdviceHoldsTheHeaderPackagesLinesAndSummary) {
  FillHeader();
  // Package 2 has every field filled; its decimal commas are written as points with three
  // decimals.
  PutPackage(1, {{kPackId, "2"},
                 {kPackParentId, "1"},
                 {kPackType, "09"},
                 {kPackSerial, "000000000000000000"},
                 {kPackDeliveryPlace, kDeliveryIln},
                 {kPackWeight, "12,500"},
                 {kPackHeight, "1,200"},
                 {kPackLength, "0,800"},
                 {kPackWidth, "1,000"}});
  // Package 3's serial must be escaped as &lt; in the document.
  PutPackage(2, {{kPackId, "3"},
                 {kPackParentId, "2"},
                 {kPackType, "201"},
                 {kPackSerial, "A<1"},
                 {kPackDeliveryPlace, kDeliveryIln}});
  // The references give package 2 a quantity of 3,000 and package 3 none, so only the first
  // Package-Reference has a Quantity.
  PutLines({{"4607000001001", "5,000", "5,000", "5,000", "2@Паллета@1@3,000$3@Коробка"}});
  forms::Grid& g = w().grdPozycje;
  // A name holding ]]> is written as two CDATA sections split inside that marker; the & needs no
  // escaping there.
  g.SetTextMatrix(1, kColName, "A&B ]]> C");
  g.SetTextMatrix(1, kColOrderLine, "1");
  // Outside CDATA, the & of the buyer code is escaped.
  g.SetTextMatrix(1, kColBuyerCode, "B&1");
  g.SetTextMatrix(1, kColUnit, "PCE");
  g.SetTextMatrix(1, kColPrice, "1,50");
  g.SetTextMatrix(1, kColAmount, "7,50");
  // A tax rate of -1 produces no TaxRate element.
  g.SetTextMatrix(1, kColTaxRate, "-1");
  g.SetTextMatrix(1, kColCountry, "RU");
  g.SetTextMatrix(1, kColCdn, "10702020/150324/0001234");
  g.SetTextMatrix(1, kColWeight, "0,250");  // not part of the document
  // This recomputes the sum row after the amount was set by hand; the summary's TotalAmount of
  // 7.50 follows from it.
  c().PoprawGrdSuma();

  const std::optional<xml::Document> doc = c().MakeDesAdv();
  ASSERT_TRUE(doc.has_value());
  EXPECT_THAT(page_.Messages(), IsEmpty());
  // Package 1 comes first with only its id, even though it is not one of the grid rows.
  EXPECT_EQ(doc->Xml(),
            "<Document-DespatchAdvice><DespatchAdvice-Header><DespatchAdviceNumber>WZ/1"
            "</DespatchAdviceNumber><DespatchAdviceDate>2024-03-15</DespatchAdviceDate>"
            "<DespatchAdviceTime>09:05</DespatchAdviceTime><EstimatedDeliveryDate>2024-03-20"
            "</EstimatedDeliveryDate><BuyerOrderNumber>З-77</BuyerOrderNumber><BuyerOrderDate>"
            "2024-03-10</BuyerOrderDate><Currency>RUB</Currency></DespatchAdvice-Header>"
            "<DespatchAdvice-Parties><Buyer><ILN>4607000000001</ILN></Buyer><Seller><ILN>"
            "4607000000002</ILN><CodeByBuyer>12345</CodeByBuyer></Seller><DeliveryPoint><ILN>"
            "4607000000019</ILN></DeliveryPoint></DespatchAdvice-Parties>"
            "<DespatchAdvice-Consignment><Packing-Sequence><PackageId>1</PackageId>"
            "</Packing-Sequence><Packing-Sequence><PackageId>2</PackageId><ParentId>1</ParentId>"
            "<PackageType>09</PackageType><SerialNumber>000000000000000000</SerialNumber>"
            "<DeliveryPlace>4607000000019</DeliveryPlace><PackageWeight>12.500</PackageWeight>"
            "<PackageHeight>1.200</PackageHeight><PackageLength>0.800</PackageLength>"
            "<PackageWidth>1.000</PackageWidth></Packing-Sequence><Packing-Sequence><PackageId>3"
            "</PackageId><ParentId>2</ParentId><PackageType>201</PackageType><SerialNumber>A&lt;1"
            "</SerialNumber><DeliveryPlace>4607000000019</DeliveryPlace></Packing-Sequence>"
            "</DespatchAdvice-Consignment><DespatchAdvice-Lines><Line><Line-Item><LineNumber>1"
            "</LineNumber><OrderLineNumber>1</OrderLineNumber><EAN>4607000001001</EAN>"
            "<BuyerItemCode>B&amp;1</BuyerItemCode><DespatchedQuantity>5.000</DespatchedQuantity>"
            "<OrderedQuantity>5.000</OrderedQuantity><UnitOfMeasure>PCE</UnitOfMeasure>"
            "<ItemDescription><![CDATA[A&B ]]]]><![CDATA[> C]]></ItemDescription><UnitNetPrice>1.50"
            "</UnitNetPrice><NetAmount>7.50</NetAmount><CountryOfOriginCode>RU"
            "</CountryOfOriginCode><CustomsDeclarationNumber>10702020/150324/0001234"
            "</CustomsDeclarationNumber></Line-Item><Package-Reference><PackageId>2</PackageId>"
            "<Quantity>3.000</Quantity></Package-Reference><Package-Reference><PackageId>3"
            "</PackageId></Package-Reference></Line></DespatchAdvice-Lines><DespatchAdvice-Summary>"
            "<TotalAmount>7.50</TotalAmount><TotalQuantity>5.000</TotalQuantity>"
            "</DespatchAdvice-Summary></Document-DespatchAdvice>");
}

TEST_F(WriterTest, TheTotalQuantityKeepsTheDecimalsOfTheLines) {
  FillHeader();
  // 1,126 + 4,000 = 5,126, and the total keeps all three decimals instead of rounding them away.
  PutLines({{"4607000001001", "1,126", "1,126"}, {"4607000001002", "4,000", "4,000"}});
  ASSERT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "5,126");
  const std::optional<xml::Document> doc = c().MakeDesAdv();
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(doc->SelectSingleNode("//TotalQuantity").Text(), "5.126");
}

TEST_F(WriterTest, WithoutLinesAndOptionalValuesTheAdviceIsShort) {
  FillHeader();
  // Each emptied value drops its element: the advice time, order date, code by buyer and delivery
  // point are all missing below.
  w().txtDespatchAdviceTime.SetValue(std::nullopt);
  w().dpDataZam.SetValue(std::nullopt);
  w().txtCodeByBuyer.SetText("");
  c().DeliveryPointILN.clear();
  // A delivery time alone is written right after the delivery date.
  w().txtEstimatedDeliveryTime.SetValue(forms::DateTime{1899, 12, 30, 16, 0, 0});
  const std::optional<xml::Document> doc = c().MakeDesAdv();
  ASSERT_TRUE(doc.has_value());
  // Without lines there is no lines section and no summary, yet package 1 is still written.
  EXPECT_EQ(doc->Xml(),
            "<Document-DespatchAdvice><DespatchAdvice-Header><DespatchAdviceNumber>WZ/1"
            "</DespatchAdviceNumber><DespatchAdviceDate>2024-03-15</DespatchAdviceDate>"
            "<EstimatedDeliveryDate>2024-03-20</EstimatedDeliveryDate><EstimatedDeliveryTime>"
            "16:00</EstimatedDeliveryTime><BuyerOrderNumber>З-77</BuyerOrderNumber><Currency>RUB"
            "</Currency></DespatchAdvice-Header><DespatchAdvice-Parties><Buyer><ILN>4607000000001"
            "</ILN></Buyer><Seller><ILN>4607000000002</ILN></Seller></"
            "DespatchAdvice-Parties><DespatchAdvice-Consignment>"
            "<Packing-Sequence><PackageId>1</PackageId></Packing-Sequence>"
            "</DespatchAdvice-Consignment></Document-DespatchAdvice>");
}

TEST_F(WriterTest, AValueThatCannotStandInXmlEndsTheBuildWithTheStepMarker) {
  FillHeader();
  // The serial holds the control character \x01, which XML cannot carry.
  PutPackage(1, {{kPackId, "2"}, {kPackSerial, std::string("x\x01y")}});
  EXPECT_FALSE(c().MakeDesAdv().has_value());
  ASSERT_EQ(page_.Messages().size(), 1u);
  // The box title names the routine and the marker of the step that failed.
  EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в MakeDesAdv()9");
}

TEST_F(WriterTest, TheHeaderCheckStopsAtTheFirstBadField) {
  struct Case {
    const char* name;
    std::function<void(DespatchSurface&)> change;
    const char* message;  // nullptr: passes
  };
  // Each case starts from the full header, changes one thing and expects the check to pass exactly
  // when no message is given.
  const Case cases[] = {
      {"complete", [](DespatchSurface&) {}, nullptr},
      // A number is written without the white space around it: one of blanks alone is none.
      {"a blank number", [](DespatchSurface& s) { s.txtNrAwiza.SetText("   "); },
       "В поле Номер Документа вводите номер распечатанной товарной накладной"},
      {"a number of a line break", [](DespatchSurface& s) { s.txtNrAwiza.SetText("\t\r\n"); },
       "В поле Номер Документа вводите номер распечатанной товарной накладной"},
      {"no number", [](DespatchSurface& s) { s.txtNrAwiza.SetText(""); },
       "В поле Номер Документа вводите номер распечатанной товарной накладной"},
      {"delivery today",
       [](DespatchSurface& s) {
         // A delivery on the fixture's current date passes.
         s.txtEstimatedDeliveryDate.SetValue(forms::DateTime::Date(2024, 3, 15));
       },
       nullptr},
      {"delivery yesterday",
       [](DespatchSurface& s) {
         // One day before the fixture's current date of 15 March is refused.
         s.txtEstimatedDeliveryDate.SetValue(forms::DateTime::Date(2024, 3, 14));
       },
       "Дата доставки не может быть меньше текущей даты"},
      {"advice after delivery",
       [](DespatchSurface& s) { s.txtDataAwiza.SetValue(forms::DateTime::Date(2024, 3, 21)); },
       "Дата документа не может быть больше даты доставки"},
      {"blank order number", [](DespatchSurface& s) { s.txtNrZam.SetText("  "); },
       "В поле ‘Номер заказа’ не указана величина"},
      {"order number of a pasted empty cell",
       [](DespatchSurface& s) { s.txtNrZam.SetText("\t\r\n"); },
       "В поле ‘Номер заказа’ не указана величина"},
      {"code in two groups", [](DespatchSurface& s) { s.txtCodeByBuyer.SetText("12 34"); },
       "Неправильно количество в поле 'Код поставщика у покупателя'"},
      {"code of blanks", [](DespatchSurface& s) { s.txtCodeByBuyer.SetText("   "); }, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    FillHeader();
    k.change(w());
    page_.ClearMessages();
    EXPECT_EQ(c().SprawdzNaglowek(), k.message == nullptr);
    if (k.message == nullptr) {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    } else {
      EXPECT_THAT(page_.MessageTexts(), ElementsAre(k.message));
      // A refusal is a single exclamation box, and only the first bad field is reported.
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    }
  }
}

TEST_F(WriterTest, TheRootCheckTakesOnlyADespatchAdvice) {
  xml::Document doc;
  // Any content under the right root passes; the same document is then reloaded with another root.
  ASSERT_TRUE(doc.LoadXml("<Document-DespatchAdvice><x>Ж</x></Document-DespatchAdvice>"));
  EXPECT_TRUE(c().CheckDocumentRoot(doc));
  ASSERT_TRUE(doc.LoadXml("<Document-Order/>"));
  EXPECT_FALSE(c().CheckDocumentRoot(doc));
}

}  // namespace
}  // namespace kvad::despatch
