// The order intake: the header and the 22 columns of each line, the completion from the
// catalogue by EAN value, the error boxes; and the line check.

#include <gmock/gmock.h>

#include "framework/portal/document_file.h"
#include "tests/despatchadvice/control/despatch_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/laid_out.h"

namespace kvad::despatch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class IntakeTest : public OffLineDespatchTest {
 protected:
  void UseCatalogue(const std::string& catalogue) {
    c().CatalogueLoaded = c().CatalogueDoc.LoadXml(catalogue);
  }
  void TakeOrder(const std::string& order) {
    xml::Document doc;
    ASSERT_TRUE(doc.LoadXml(order));
    c().Wczytaj_Zamowienie(doc);
  }
  // Another advice in the form before an intake.
  void ClearForm() {
    c().ClearForm();
    w().lblCurrencyWart.SetCaption("RUR");
  }
};

TEST_F(IntakeTest, TheHeaderComesFromTheOrder) {
  c().xml_loc_loaded = c().LocationsDoc.LoadXml(LocationsAnswer("CHANGED"));
  TakeOrder(Order(OrderLine("1", "4607000001001", "5")));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(c().FromOrder);
  EXPECT_TRUE(c().Surface().Enabled());
  EXPECT_EQ(w().txtNrZam.Text(), "З-77");
  EXPECT_EQ(w().dpDataZam.Value(), forms::DateTime::Date(2024, 3, 10));
  EXPECT_EQ(w().txtEstimatedDeliveryDate.Value(), forms::DateTime::Date(2024, 3, 20));
  EXPECT_EQ(w().txtEstimatedDeliveryTime.Value()->hour, 14);
  EXPECT_EQ(w().txtEstimatedDeliveryTime.Value()->minute, 30);
  EXPECT_EQ(w().txtCodeByBuyer.Text(), "12345");
  EXPECT_EQ(w().lblCurrencyWart.Caption(), "RUB");
  EXPECT_EQ(c().DeliveryPointILN, kDeliveryIln);
  EXPECT_EQ(w().lblILNMiejscaDostValue.Caption(), kDeliveryIln);
  EXPECT_EQ(w().lblNazwaMiejscaDostawy.Caption(), "Склад 2");
  EXPECT_EQ(w().txtGoodsIdentity.Text(), kIntakePalletNumber);
  EXPECT_EQ(w().cboxPackageDescription.ListIndex(), 1);

  // An order that gives neither delivery date nor currency.
  TakeOrder(
      "<Document-Order><Order-Header><OrderNumber>9</OrderNumber></Order-Header><Order-Lines>"
      "</Order-Lines></Document-Order>");
  EXPECT_EQ(w().txtEstimatedDeliveryDate.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_TRUE(w().txtEstimatedDeliveryTime.IsNull());
  EXPECT_TRUE(w().dpDataZam.IsNull());
  EXPECT_EQ(w().lblCurrencyWart.Caption(), "RUR");
  EXPECT_EQ(c().LineCount, 1) << "an order without lines keeps the count";
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
}

TEST_F(IntakeTest, LinesAreCompletedFromTheCatalogueByTheirEansValue) {
  UseCatalogue(Catalogue({
      {"4607000001001",
       "<UnitOfMeasure>KGM</UnitOfMeasure><ItemDescription>Чай</ItemDescription>"
       "<UnitNetPrice>1.5</UnitNetPrice><TaxRate>18</TaxRate><TaxCategoryCode>S</TaxCategoryCode>"
       "<PackDetails><Weight>0.25</Weight></PackDetails>"
       "<ProductLifespan><Period>2</Period><PeriodFormat>803</PeriodFormat></ProductLifespan>"},
      {"4607000001002", "<UnitOfMeasure>KGM</UnitOfMeasure>"},
      {"4607000001003", "<UnitOfMeasure>KGM</UnitOfMeasure>"},
      {"4607000001004",
       "<UnitOfMeasure>MTR</UnitOfMeasure><ItemDescription>Трос"
       "</ItemDescription>"},
  }));
  TakeOrder(Order(OrderLine("1", "4607000001001", "2") +
                  OrderLine("2", "4607000001002", "1", "<UnitOfMeasure></UnitOfMeasure>") +
                  OrderLine("3", "4607000001003", "1",
                            "<UnitOfMeasure>PCE</UnitOfMeasure><TaxRate>10.5"
                            "</TaxRate>") +
                  OrderLine("4", "04607000001004", "1") + OrderLine("5", "", "1") +
                  OrderLine("6", "ABC", "1") +
                  "<Line><Line-Item><EAN>4607000009999</EAN></Line-Item></Line>" +
                  // A buyer's system lays each code out on a line of its own.
                  OrderLine("\n  8\r\n", "\n\t4607000001004\n", "1")));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  ASSERT_EQ(c().LineCount, 8);
  struct Expected {
    int row;
    int col;
    const char* value;
  };
  const Expected cells[] = {
      {1, kColLineNumber, "1"},
      {1, kColName, "Чай"},
      {1, kColOrdered, "2,000"},
      {1, kColDespatched, "2,000"},
      {1, kColPrice, "1,50"},
      {1, kColWeight, "0,250"},
      {1, kColUnit, "KGM"},
      {1, kColOrderLine, "1"},
      {1, kColAmount, "3,00"},  // computed from the quantity and the price
      {1, kColTaxRate, "18"},
      {1, kColTaxCategory, "S"},
      {1, kColExpiry, "2024-03-29"},
      {1, kColCountry, ""},
      {1, kColProduction, "2024-03-15"},
      {1, kColPeriod, "2"},
      {1, kColPeriodFormat, "803"},
      {1, kColPackRefs, ""},
      {1, kColPacked, "0,000"},
      {2, kColUnit, "KGM"},      // an empty unit takes the catalogue's
      {3, kColUnit, "PCE"},      // the order's own unit stays
      {3, kColTaxRate, "10,5"},  // the order's rate, read before the appended one, in the
                                 // user's form
      {4, kColName, "Трос"},     // a GTIN-14 with a leading zero finds its EAN
      {4, kColUnit, "MTR"},
      {5, kColUnit, ""},  // an empty EAN matches nothing
      {5, kColWeight, ""},
      {6, kColUnit, ""},
      // What the order lacks comes in empty, never as a quantity or a line number of -1.
      {7, kColOrdered, ""},
      {7, kColDespatched, ""},
      {7, kColOrderLine, ""},
      {7, kColTaxRate, "-1"},  // an unknown EAN appends nothing: the rate is missing
      {7, kColAmount, ""},     // no price, no amount
      {8, kColEan, "4607000001004"},
      {8, kColOrderLine, "8"},
      {8, kColName, "Трос"},
  };
  for (const Expected& e : cells) {
    EXPECT_EQ(Cell(e.row, e.col), e.value) << "row " << e.row << " col " << e.col;
  }
  EXPECT_TRUE(c().PozycjaKompletna(1));
  EXPECT_EQ(c().IncompleteLineField(7), "DespatchedQuantity");
}

// An order and a catalogue whose codes stand on lines of their own, as a pretty-printing writer
// leaves them, fill the advice as the compact ones do and give the same advice: the order's
// number, the delivery point, the codes and the unit go out without the line breaks, and the
// period format gives the expiry date.
TEST_F(IntakeTest, CodesOnLinesOfTheirOwnAreTakenAsTheCompactOrderGivesThem) {
  c().xml_loc_loaded = c().LocationsDoc.LoadXml(LocationsAnswer("CHANGED"));
  const std::string catalogue = Catalogue({
      {"4607000001001",
       "<UnitOfMeasure>KGM</UnitOfMeasure><BuyerItemCode>B-1</BuyerItemCode>"
       "<SupplierItemCode>S-1</SupplierItemCode><TaxRate>18</TaxRate>"
       "<TaxCategoryCode>S</TaxCategoryCode><ProductLifespan><Period>2</Period>"
       "<PeriodFormat>803</PeriodFormat></ProductLifespan>"},
  });
  const std::string order =
      Order(OrderLine("1", "4607000001001", "2") +
            OrderLine("2", "4607000001002", "1",
                      "<BuyerItemCode>B-2</BuyerItemCode><UnitOfMeasure>PCE</UnitOfMeasure>"
                      "<CountryOfOriginCode>RU</CountryOfOriginCode>"));
  const std::initializer_list<std::string_view> codes = {"OrderNumber",     "ILN",
                                                         "CodeByBuyer",     "Currency",
                                                         "LineNumber",      "EAN",
                                                         "BuyerItemCode",   "SupplierItemCode",
                                                         "UnitOfMeasure",   "TaxRate",
                                                         "TaxCategoryCode", "Period",
                                                         "PeriodFormat",    "CountryOfOriginCode"};
  auto taken = [&](const std::string& o, const std::string& cat) {
    ClearForm();
    UseCatalogue(cat);
    TakeOrder(o);
    EXPECT_THAT(page_.Messages(), IsEmpty());
    w().txtNrAwiza.SetText("WZ/1");
    std::vector<std::string> cells = {w().txtNrZam.Text(), w().txtCodeByBuyer.Text(),
                                      c().DeliveryPointILN, w().lblCurrencyWart.Caption()};
    for (int r = 1; r <= c().LineCount; ++r) {
      for (int col = 0; col < kLineCols; ++col) cells.push_back(Cell(r, col));
    }
    const std::optional<xml::Document> advice = c().MakeDesAdv();
    cells.push_back(advice ? advice->Xml() : "no advice");
    return cells;
  };
  const std::vector<std::string> compact = taken(order, catalogue);
  EXPECT_EQ(Cell(1, kColExpiry), "2024-03-29");
  EXPECT_EQ(taken(support::LaidOut(order, codes), support::LaidOut(catalogue, codes)), compact);
}

// An order's value left out ("-1" or blank, however laid out), read as every waiting order is,
// is taken in as the order without its element: a price or amount left out is computed or none,
// never -1; a line without its EAN or its quantity is incomplete and named as such; a code is
// none, and the advice a save writes and reads back holds none.
TEST_F(IntakeTest, AnOrdersValueLeftOutIsTakenAsTheOrderWithoutIt) {
  c().xml_loc_loaded = c().LocationsDoc.LoadXml(LocationsAnswer("CHANGED"));
  const std::string order =
      Order(OrderLine("1", "4607000001001", "5",
                      "<BuyerItemCode>B-1</BuyerItemCode><SupplierItemCode>S-1</SupplierItemCode>"
                      "<UnitOfMeasure>PCE</UnitOfMeasure><UnitNetPrice>1.5</UnitNetPrice>"
                      "<NetAmount>7.5</NetAmount>") +
            OrderLine("2", "4607000001002", "2", "<UnitNetPrice>2</UnitNetPrice>"));
  const support::HeldElement cases[] = {
      {"<UnitNetPrice>1.5</UnitNetPrice>", "UnitNetPrice"},
      {"<NetAmount>7.5</NetAmount>", "NetAmount"},
      {"<EAN>4607000001001</EAN>", "EAN"},
      {"<OrderedQuantity>5</OrderedQuantity>", "OrderedQuantity"},
      {"<LineNumber>1</LineNumber>", "LineNumber"},
      {"<BuyerItemCode>B-1</BuyerItemCode>", "BuyerItemCode"},
      {"<SupplierItemCode>S-1</SupplierItemCode>", "SupplierItemCode"},
      {"<UnitOfMeasure>PCE</UnitOfMeasure>", "UnitOfMeasure"},
      {"<ILN>4607000000019</ILN>", "ILN"},  // the delivery point's
  };
  auto taken = [&](const std::string& element, const std::string& in_place) {
    std::string changed = order;
    changed.replace(changed.find(element), element.size(), in_place);
    xml::Document doc;
    EXPECT_TRUE(portal::ReadDocumentBytes(doc, changed, "windows-1251", nullptr));
    ClearForm();
    page_.ClearMessages();
    c().Wczytaj_Zamowienie(doc);
    w().txtNrAwiza.SetText("WZ/1");
    std::vector<std::string> seen = page_.MessageTexts();
    for (const std::string& text :
         {w().txtNrZam.Text(), c().DeliveryPointILN, w().lblILNMiejscaDostValue.Caption()}) {
      seen.push_back(text);
    }
    for (int r = 1; r <= c().LineCount; ++r) {
      for (int col = 0; col < kLineCols; ++col) seen.push_back(Cell(r, col));
    }
    seen.push_back(w().grdSuma.TextMatrix(1, 1));
    for (const std::string& said : SaveOutcome()) seen.push_back(said);
    return seen;
  };
  support::ExpectLeftOutReadsAsWithout(cases, taken);
}

TEST_F(IntakeTest, WithoutCatalogueTheOrderIsTakenAsItStands) {
  TakeOrder(Order(OrderLine("7", "4607000001001", "5",
                            "<OrderedUnitNetPrice>1.5</OrderedUnitNetPrice><NetAmount>9.99"
                            "</NetAmount><Weight>2</Weight>")));
  EXPECT_EQ(Cell(1, kColOrdered), "5,000");
  EXPECT_EQ(Cell(1, kColDespatched), "5,000");
  EXPECT_EQ(Cell(1, kColPacked), "0,000");
  EXPECT_EQ(Cell(1, kColAmount), "9,99");
  EXPECT_EQ(Cell(1, kColWeight), "2,000");
  EXPECT_EQ(Cell(1, kColTaxRate), "-1");
  EXPECT_EQ(Cell(1, kColExpiry), "") << "no period: no expiry date";
}

TEST_F(IntakeTest, AnOrderPriceKeepsItsOwnDecimalsAndTheAmountFollowsIt) {
  TakeOrder(Order(
      OrderLine("1", "4607000001001", "3", "<OrderedUnitNetPrice>12.345</OrderedUnitNetPrice>") +
      OrderLine("2", "4607000001002", "120",
                "<OrderedUnitNetPrice>85.12345</OrderedUnitNetPrice>") +
      OrderLine("3", "4607000001003", "2", "<OrderedUnitNetPrice>1.5</OrderedUnitNetPrice>") +
      OrderLine("4", "4607000001004", "2", "<OrderedUnitNetPrice>1.2300</OrderedUnitNetPrice>")));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  const struct {
    int row;
    const char* price;
    const char* amount;
  } rows[] = {
      {1, "12,345", "37,04"},
      {2, "85,12345", "10214,81"},
      {3, "1,50", "3,00"},
      {4, "1,23", "2,46"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Cell(r.row, kColPrice), r.price) << "row " << r.row;
    EXPECT_EQ(Cell(r.row, kColAmount), r.amount) << "row " << r.row;
  }
}

// The order is gone from the portal once fetched: a header date or time it cannot take as it
// stands never stops the intake of its lines, and never stands in for the order's unseen: the
// user is told which field could not be read before anything is saved or sent. Only a missing
// delivery date is today without a word.
// The header values the order leaves out or gives in a form its fields cannot show: a date or time
// is named once the order is in; an order number left out (blank, or "-1") leaves the box empty,
// for the user to give before the advice is saved; a currency left out is roubles.
TEST_F(IntakeTest, HeaderValuesThatCannotBeTakenAsTheyStand) {
  const auto header = [](const std::string& order_date, const std::string& delivery_date,
                         const std::string& delivery_time,
                         const std::string& number = "<OrderNumber>З-78</OrderNumber>",
                         const std::string& currency = "<Currency>EUR</Currency>") {
    return "<Document-Order><Order-Header>" + number + "<OrderDate>" + order_date +
           "</OrderDate><ExpectedDeliveryDate>" + delivery_date +
           "</ExpectedDeliveryDate><ExpectedDeliveryTime>" + delivery_time +
           "</ExpectedDeliveryTime>" + currency + "</Order-Header><Order-Lines>" +
           OrderLine("1", "4607000001001", "5") + OrderLine("2", "4607000001002", "2") +
           "</Order-Lines></Document-Order>";
  };
  const std::optional<forms::DateTime> none;
  const forms::DateTime march10 = forms::DateTime::Date(2024, 3, 10);
  const forms::DateTime march20 = forms::DateTime::Date(2024, 3, 20);
  const forms::DateTime today = forms::DateTime::Date(2024, 3, 15);
  const forms::DateTime half_past_two{1899, 12, 30, 14, 30, 0};
  const std::string check = "Проверьте эти поля перед сохранением и отправкой документа.";
  const std::string order_date_left = "'Дата заказа': \"";
  const std::string today_given = "\"; поле заполнено сегодняшней датой.\r";
  const std::string left_empty = "\"; поле оставлено пустым.\r";
  const std::string unread = "Не удалось прочитать поле ";
  const struct {
    const char* name;
    std::string order;
    std::optional<forms::DateTime> order_date;
    forms::DateTime delivery_date;
    std::optional<forms::DateTime> delivery_time;
    std::string word;  // empty: none
    const char* number = "З-78";
    const char* currency = "EUR";
  } cases[] = {
      {"a date with a zone", header("2024-03-10+03:00", "2024-03-20T09:00:00Z", "14:30+03:00"),
       march10, march20, half_past_two, ""},
      {"values laid out on lines of their own",
       header("\r\n    2024-03-10\r\n  ", "\n\t2024-03-20\n", "\n\t14:30:00.000Z\n"), march10,
       march20, half_past_two, ""},
      {"a delivery date and time left out", header("2024-03-10", "-1", ""), march10, today, none,
       ""},
      {"an order date that names no day", header("2024-02-30", "2024-03-20", "14:30"), none,
       march20, half_past_two, unread + order_date_left + "2024-02-30" + left_empty + check},
      {"an order date of digits alone", header("20240314", "2024-03-20", "14:30"), none, march20,
       half_past_two, unread + order_date_left + "20240314" + left_empty + check},
      {"an order date read either way", header("10-03-24", "2024-03-20", "14:30"), none, march20,
       half_past_two, unread + order_date_left + "10-03-24" + left_empty + check},
      {"a delivery date of a month alone", header("2024-03-10", "2024-03", "14:30"), march10, today,
       half_past_two, unread + "'Дата доставки': \"2024-03" + today_given + check},
      {"a delivery date that names no day", header("2024-03-10", "0000-00-00", "14:30"), march10,
       today, half_past_two, unread + "'Дата доставки': \"0000-00-00" + today_given + check},
      {"a time past the day", header("2024-03-10", "2024-03-20", "25:00"), march10, march20, none,
       unread + "'Время доставки': \"25:00" + left_empty + check},
      {"a time without its colon", header("2024-03-10", "2024-03-20", "1430"), march10, march20,
       none, unread + "'Время доставки': \"1430" + left_empty + check},
      {"a zone after a blank and the whole moment in the time",
       header("2024-03-10 09:00:00.0000000 +03:00", "2024-03-20 09:00:00 Z",
              "2024-03-20T14:30:00 +03:00"),
       march10, march20, half_past_two, ""},
      {"texts laid out on lines of their own",
       header("\n\t\t2024-02-30\n\t", "\n  -1\n", "\t25:00\n"), none, today, none,
       unread + order_date_left + "2024-02-30" + left_empty + unread + "'Время доставки': \"25:00" +
           left_empty + check},
      {"all three", header("2024-02-30", "20240320", "25:00"), none, today, none,
       unread + order_date_left + "2024-02-30" + left_empty + unread +
           "'Дата доставки': \"20240320" + today_given + unread + "'Время доставки': \"25:00" +
           left_empty + check},
      {"an order number and currency of -1",
       header("2024-03-10", "2024-03-20", "14:30", "<OrderNumber>-1</OrderNumber>",
              "<Currency>-1</Currency>"),
       march10, march20, half_past_two, "", "", "RUR"},
      {"an order number and currency of -1 laid out",
       header("2024-03-10", "2024-03-20", "14:30", "<OrderNumber>\n  -1\n</OrderNumber>",
              "<Currency>\r\n\t-1\r\n</Currency>"),
       march10, march20, half_past_two, "", "", "RUR"},
      {"an empty order number and currency",
       header("2024-03-10", "2024-03-20", "14:30", "<OrderNumber></OrderNumber>", "<Currency/>"),
       march10, march20, half_past_two, "", "", "RUR"},
      {"no order number or currency", header("2024-03-10", "2024-03-20", "14:30", "", ""), march10,
       march20, half_past_two, "", "", "RUR"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ClearForm();
    page_.ClearMessages();
    TakeOrder(k.order);
    if (k.word.empty()) {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    } else {
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text, k.word);
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    }
    EXPECT_TRUE(c().Surface().Enabled());
    EXPECT_EQ(w().txtNrZam.Text(), k.number);
    EXPECT_EQ(w().dpDataZam.Value(), k.order_date);
    EXPECT_EQ(w().txtEstimatedDeliveryDate.Value(), k.delivery_date);
    EXPECT_EQ(w().txtEstimatedDeliveryTime.Value(), k.delivery_time);
    EXPECT_EQ(w().lblCurrencyWart.Caption(), k.currency);
    ASSERT_EQ(c().LineCount, 2);
    EXPECT_EQ(Cell(2, kColEan), "4607000001002");
    EXPECT_EQ(Cell(2, kColDespatched), "2,000");
    // Without an order number the advice is neither saved nor sent until the user gives one.
    w().txtNrAwiza.SetText("WZ/1");
    page_.ClearMessages();
    const bool numbered = *k.number != '\0';
    EXPECT_EQ(c().SprawdzNaglowek(), numbered);
    if (!numbered) {
      EXPECT_THAT(page_.MessageTexts(), ElementsAre("В поле ‘Номер заказа’ не указана величина"));
    }
  }
}

TEST_F(IntakeTest, FailuresShowTheirBoxAndLeaveTheControlEnabled) {
  TakeOrder("<Document-Order><Order-Header/></Document-Order>");
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(::testing::_));
  EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в Wczytaj_Zamowienie()");
  EXPECT_TRUE(c().Surface().Enabled());
  EXPECT_TRUE(w().grdPozycje.Redraw());

  // A catalogue line to append to, and an order line without Line-Item.
  page_.ClearMessages();
  UseCatalogue(Catalogue({{"4607000001001", ""}}));
  TakeOrder(Order("<Line><EAN>x</EAN></Line>" + OrderLine("1", "4607000001001", "5") + "<Line/>"));
  ASSERT_EQ(page_.Messages().size(), 0u) << "a line without Line-Item matches no EAN";
}

TEST_F(IntakeTest, AnOrderLongerThanTheLineCounterIsRefusedBeforeAnyRow) {
  std::string lines;
  lines.reserve(40000 * 12);
  for (int i = 0; i < kMaxLines + 1; ++i) lines += "<Line/>";
  TakeOrder(Order(lines));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Overflow");
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
}

TEST_F(IntakeTest, TheLineCheckTestsNumbersAndTheCustomsDeclaration) {
  struct Case {
    const char* ean;
    const char* despatched;
    const char* cdn;
    bool complete;
  };
  const Case cases[] = {
      {"4607000001001", "5,000", "", true},
      {"4607000001001", "5.000", "", true},    // either separator
      {"4607000001001", "-1,000", "", false},  // never below 0, as the line dialog takes it
      {"4607000001001", "", "", false},
      {"4607000001001", "abc", "", false},
      {"ABC", "5,000", "", false},
      {"", "5,000", "", false},
      {"4607000001001", "5", "10702020/150324/0001234", true},
      {"4607000001001", "5", "1070202/150324/0001234", false},
      {"4607000001001", "5", "П1070202/150324/0001234/12", true},
      {"4607000001001", "5", "10702020/150324/0001234/1234", false},
      {"4607000001001", "5", "10702020/15032/0001234", false},
      {"4607000001001", "5", "10702020/150324/000123A", false},
      {"4607000001001", "5", "10702020/320124/0001234", false},  // six digits, no date
      {"4607000001001", "5", "10702020/290223/0001234", false},
      {"4607000001001", "5", "10702020/290224/0001234", true},
      // A number that cannot be split into its parts is incomplete, not absent.
      {"4607000001001", "5", "10702020/150324/0001234/1/2", false},
      {"4607000001001", "5", "10702020/150324", false},
      {"4607000001001", "5", "10702020", false},
      {"4607000001001", "5", "   ", true},
  };
  for (const char* sep : {",", "."}) {
    UseSeparator(sep);
    for (const Case& k : cases) {
      PutLines({{k.ean, "", k.despatched}});
      w().grdPozycje.SetTextMatrix(1, kColCdn, k.cdn);
      EXPECT_EQ(c().PozycjaKompletna(1), k.complete)
          << sep << " " << k.ean << " " << k.despatched << " " << k.cdn;
    }
  }
}

}  // namespace
}  // namespace kvad::despatch
