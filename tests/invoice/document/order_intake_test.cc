#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/invoice/document/document_fixture.h"
#include "tests/support/document_value_forms.h"

namespace kvad::invoice {
namespace {

class OrderIntakeTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    WriteParties();
    StartOffLine();
    page_.ClearMessages();
  }
  void LoadOrder(const std::string& text) {
    const std::string path = (root_ / "home" / "order.xml").string();
    std::ofstream(path, std::ios::binary) << text;
    ChooseFile(path);
    page_.Click(w().btnLoadOrder);
  }
};

TEST_F(OrderIntakeTest, OrderOfThreeLinesStartsANewInvoice) {
  w().txtNrFakt.SetText("F-old");
  LoadOrder(OrderXml("4711", 3));
  const forms::Grid& g = w().grdPozycje;
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(c().LineCount, 3);
  EXPECT_EQ(c().CompleteLineCount, 0);
  EXPECT_EQ(Row(g, 2), (std::vector<std::string>{"2",        "4607000001002",
                                                 "Товар 2",  "2,500",
                                                 "10,10000", "",
                                                 "",         "",
                                                 "",         "",
                                                 "",         "",
                                                 "",         "",
                                                 "",         "",
                                                 "",         "B-2",
                                                 "S-2",      "",
                                                 "",         "",
                                                 "PCE",      ""}));
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(g.FormatAt(r, 1).back_color, kIncompleteLine);
    EXPECT_EQ(g.FormatAt(r, 22).back_color, kIncompleteLine);
  }
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_TRUE(g.Redraw());

  // The order reference is now the order's, shown read-only.
  EXPECT_FALSE(c().OrderNumberEditable);
  EXPECT_EQ(w().txtBuyerOrderNumber.Text(), "4711");
  EXPECT_TRUE(w().txtBuyerOrderNumber.Locked());
  EXPECT_EQ(w().txtBuyerOrderDate.Text(), "2024-03-10");
  EXPECT_TRUE(w().txtBuyerOrderDate.Visible());
  EXPECT_FALSE(w().dtpBuyerOrderDate.Visible());
  EXPECT_EQ(w().txtReceivingAdviceNumber.Text(), "ПР-1");
  EXPECT_EQ(w().cboxWaluta.Text(), "RUB");
  EXPECT_EQ(w().txtILNInvoicee.Text(), "4607000000026");
  EXPECT_EQ(w().txtNrFakt.Text(), "");
  EXPECT_TRUE(c().LineDialog().dic_sorted);

  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"Введены позиции заказа : 4711"});
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kInformation);
  EXPECT_TRUE(w().Enabled());
  EXPECT_EQ(page_.WaitCursorDepth(), 0);
  EXPECT_EQ(c().FileDialog().Caption(), "Ввести Заказ");
}

// An order's price keeps its 5 decimals in the grid, and the amounts the recalculation gives
// the line follow from it as shown.
TEST_F(OrderIntakeTest, AnOrderPriceEntersTheAmountsWithItsDecimals) {
  struct Case {
    const char* quantity;
    const char* price;
    const char* cell;  // the price as the grid keeps it: its own decimals, five at least
    const char* net;
    const char* tax;
    const char* gross;
    const char* written;  // the price as the invoice carries it
  } cases[] = {
      {"120", "85.12345", "85,12345", "10214,81", "1838,67", "12053,48", "85.12345"},
      {"100000", "0.123456", "0,123456", "12345,60", "2222,21", "14567,81", "0.123456"},
      {"3", "12.5", "12,50000", "37,50", "6,75", "44,25", "12.50"},
      // Every decimal as given, not the 1.005 of a double's 15 digits (net 1,01, gross 1,19).
      {"1", "1.004999999999996", "1,004999999999996", "1,00", "0,18", "1,18", "1.004999999999996"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.price);
    std::string order = OrderXml("4711", 1);
    auto replace = [&order](const std::string& from, const std::string& to) {
      order.replace(order.find(from), from.size(), to);
    };
    replace("<OrderedQuantity>2.5<", std::string("<OrderedQuantity>") + k.quantity + "<");
    replace("<OrderedUnitNetPrice>10.1<", std::string("<OrderedUnitNetPrice>") + k.price + "<");
    LoadOrder(order);
    const forms::Grid& g = w().grdPozycje;
    EXPECT_EQ(g.TextMatrix(1, kColPrice), k.cell);
    // The rate box's 18 % goes into the empty rate, and every line is recalculated.
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    page_.Click(w().btnUzupelnij);
    EXPECT_EQ(g.TextMatrix(1, kColNetAmount), k.net);
    EXPECT_EQ(g.TextMatrix(1, kColTaxAmount), k.tax);
    EXPECT_EQ(g.TextMatrix(1, kColGrossAmount), k.gross);
    EXPECT_EQ(c().CompleteLineCount, 1);
    const std::optional<xml::Document> invoice = c().MakeInvoice();
    ASSERT_TRUE(invoice.has_value());
    EXPECT_THAT(invoice->Xml(), ::testing::HasSubstr(std::string("<InvoiceUnitNetPrice>") +
                                                     k.written + "</InvoiceUnitNetPrice>"));
  }
}

// A taken order sets the whole delivery point, whatever the form held before, and a new invoice
// goes to no place: what is written is what the header shows.
TEST_F(OrderIntakeTest, DeliveryPointOfTheOrder) {
  struct Case {
    const char* name;
    std::string order_iln;
    std::string old_name;  // a name the record held before the order
    std::string iln, name_after, shown;
  };
  // In this order, each order taken after the one before.
  const Case cases[] = {
      {"the buyer", kPartnerIln, "", kPartnerIln, "АО «Покупатель»", "АО «Покупатель»"},
      {"another place after the buyer", "4607000000033", "", "4607000000033", "", "4607000000033"},
      {"none after another place", "", "", kPartnerIln, "АО «Покупатель»", "АО «Покупатель»"},
      {"another place, a name typed before", "4607000000033", "Склад", "4607000000033", "",
       "4607000000033"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    if (!test.old_name.empty()) c().DeliveryPoint.SetNameStr(test.old_name);
    LoadOrder(OrderXml("1", 1, test.order_iln));
    EXPECT_EQ(c().DeliveryPoint.ILN(), test.iln);
    EXPECT_EQ(c().DeliveryPoint.NameStr(), test.name_after);
    EXPECT_EQ(c().DeliveryPoint.CityName(), test.name_after.empty() ? "" : "Москва");
    EXPECT_EQ(w().txtDeliveryPoint.Text(), test.shown);
  }

  // "Новый" after an order delivered to the buyer: the box shows no place, and none is written.
  LoadOrder(OrderXml("4711", 1, kPartnerIln));
  page_.Click(w().btnNowy);
  EXPECT_EQ(w().txtDeliveryPoint.Text(), "");
  EXPECT_EQ(c().DeliveryPoint.ILN(), "");
  EXPECT_EQ(c().DeliveryPoint.NameStr(), "");
  w().txtNrFakt.SetText("F-5");
  w().txtReceivingAdviceNumber.SetText("ПР-5");
  page_.ClearMessages();
  ChooseFile((root_ / "home" / "new.xml").string());
  page_.Click(w().btnZapisz);
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"Не задано поле 'ILN адреса доставки'"});
  EXPECT_FALSE(std::filesystem::exists(root_ / "home" / "new.xml"));
}

// A value the order lacks comes in empty, never as -1: the line waits for the user, and the
// line check names what it lacks.
TEST_F(OrderIntakeTest, MissingValuesOfAnOrder) {
  std::string order =
      "<Document-Order><Order-Header><OrderDate>2024-03-10</OrderDate></Order-Header>"
      "<Order-Lines><Line><Line-Item><ItemDescription>Без цены</ItemDescription></Line-Item>"
      "</Line></Order-Lines></Document-Order>";
  LoadOrder(order);
  EXPECT_EQ(w().cboxWaluta.Text(), "RUB");
  EXPECT_EQ(w().grdPozycje.TextMatrix(1, kColEan), "");
  EXPECT_EQ(w().grdPozycje.TextMatrix(1, kColQuantity), "");
  EXPECT_EQ(w().grdPozycje.TextMatrix(1, kColPrice), "");
  EXPECT_FALSE(c().FirstEmptyLineField(1));
  EXPECT_EQ(c().MissingFieldName, "EAN produktu");
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"Введены позиции заказа : -1"});
}

// An order's value left out ("-1" or blank, however laid out) is the order without its element:
// no currency is RUB, no delivery place the buyer's, no price an empty cell.
TEST_F(OrderIntakeTest, AValueLeftOutIsTheOrderWithoutItsElement) {
  const support::HeldElement cases[] = {
      {"<Currency>RUB</Currency>", "Currency"},
      {"<ILN>4607000000019</ILN>", "ILN"},
      {"<EAN>4607000001001</EAN>", "EAN"},
      {"<OrderedUnitNetPrice>10.1</OrderedUnitNetPrice>", "OrderedUnitNetPrice"}};
  auto load = [&](const std::string& element, const std::string& in_place) {
    std::string order = OrderXml("1", 1);
    order.replace(order.find(element), element.size(), in_place);
    LoadOrder(order);
    std::vector<std::string> read = Row(w().grdPozycje, 1);
    read.insert(read.end(), {w().cboxWaluta.Text(), c().DeliveryPoint.ILN(),
                             w().txtDeliveryPoint.Text(), std::to_string(c().CompleteLineCount)});
    return read;
  };
  support::ExpectLeftOutReadsAsWithout(cases, load);
}

// The rates filled in and every line recalculated, an order line without a quantity, or with
// a negative quantity or price, stays incomplete and out of the totals, named by the check.
TEST_F(OrderIntakeTest, ALineWithoutAQuantityOrWithNegativeValuesStaysIncomplete) {
  struct Case {
    const char* name;
    std::string from, to;
    const char* missing;
  };
  const Case cases[] = {
      {"no quantity", "<OrderedQuantity>2.5</OrderedQuantity>", "", "InvoiceQuantity"},
      {"a negative quantity", "<OrderedQuantity>2.5<", "<OrderedQuantity>-2<", "InvoiceQuantity"},
      {"a negative price", "<OrderedUnitNetPrice>10.1<", "<OrderedUnitNetPrice>-50<",
       "InvoiceUnitNetPrice"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::string order = OrderXml("4712", 1);
    order.replace(order.find(test.from), test.from.size(), test.to);
    LoadOrder(order);
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    page_.Click(w().btnUzupelnij);
    EXPECT_FALSE(c().FirstEmptyLineField(1));
    EXPECT_EQ(c().MissingFieldName, test.missing);
    EXPECT_EQ(c().CompleteLineCount, 0);
    EXPECT_EQ(w().grdPozycje.FormatAt(1, kColEan).back_color, kIncompleteLine);
    EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "0,00");
  }
}

// Only the elements of Order-Lines are lines: a comment between two is none.
TEST_F(OrderIntakeTest, ACommentBetweenTheLinesIsNoLine) {
  std::string order = OrderXml("4711", 2);
  const std::string second = "<Line>";
  order.insert(order.rfind(second), "\n  <!-- вторая позиция -->\n  ");
  LoadOrder(order);
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(w().grdPozycje.Rows(), 3);
  EXPECT_EQ(w().grdPozycje.TextMatrix(2, kColEan), "4607000001002");
}

TEST_F(OrderIntakeTest, EmptyOrderLeavesOneEmptyRow) {
  std::string order = OrderXml("12", 0);
  LoadOrder(order);
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"Введены позиции заказа : 12"});
}

// The order date is read by its day, with a time, a zone or white space around it, and shown
// read-only as the order's. One that names no day, or none, never stops the intake and never
// leaves an invoice that cannot be saved: the user is told at once, and gives the date in the
// order date picker, which the invoice then carries.
TEST_F(OrderIntakeTest, AnOrderDateThatNamesNoDayIsGivenByTheUser) {
  struct Case {
    std::string date_element;
    const char* shown;  // empty: the user gives the date
    std::string word;   // empty: none
  };
  const std::string give =
      "; укажите дату заказа.\rПроверьте эти поля перед сохранением и "
      "отправкой документа.";
  const Case cases[] = {
      {"<OrderDate>2024-03-15+03:00</OrderDate>", "2024-03-15", ""},
      {"<OrderDate>2024-03-15T09:00:00Z</OrderDate>", "2024-03-15", ""},
      {"<OrderDate>\r\n  2024-03-15\r\n</OrderDate>", "2024-03-15", ""},
      {"<OrderDate>2024-02-30</OrderDate>", "",
       "Не удалось прочитать поле 'Дата заказа': \"2024-02-30\"" + give},
      {"<OrderDate>20240314</OrderDate>", "",
       "Не удалось прочитать поле 'Дата заказа': \"20240314\"" + give},
      {"<OrderDate>15-03-24</OrderDate>", "",
       "Не удалось прочитать поле 'Дата заказа': \"15-03-24\"" + give},
      {"<OrderDate>когда-то</OrderDate>", "",
       "Не удалось прочитать поле 'Дата заказа': \"когда-то\"" + give},
      // A text laid out on a line of its own is quoted as it reads.
      {"<OrderDate>\n\t\t\t2024-02-30\n\t\t</OrderDate>", "",
       "Не удалось прочитать поле 'Дата заказа': \"2024-02-30\"" + give},
      {"<OrderDate> 2024-03-15 09:00:00 +03:00</OrderDate>", "2024-03-15", ""},
      {"<OrderDate/>", "", "Не задано поле 'Дата заказа'" + give},
      {"", "", "Не задано поле 'Дата заказа'" + give},
      // The "-1" of a date left out is named as missing, however laid out.
      {"<OrderDate>-1</OrderDate>", "", "Не задано поле 'Дата заказа'" + give},
      {"<OrderDate>\n  -1\n</OrderDate>", "", "Не задано поле 'Дата заказа'" + give},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.date_element);
    std::string order = OrderXml("7", 2);
    const std::string date = "<OrderDate>2024-03-10</OrderDate>";
    order.replace(order.find(date), date.size(), test.date_element);
    page_.ClearMessages();
    LoadOrder(order);
    std::vector<std::string> messages;
    if (!test.word.empty()) messages.push_back(test.word);
    messages.push_back("Введены позиции заказа : 7");
    EXPECT_EQ(page_.MessageTexts(), messages);
    EXPECT_EQ(w().txtBuyerOrderDate.Text(), test.shown);
    EXPECT_EQ(c().LineCount, 2);
    EXPECT_EQ(w().grdPozycje.TextMatrix(2, kColEan), "4607000001002");
    EXPECT_TRUE(w().Enabled());
    const bool given = std::string(test.shown).empty();
    EXPECT_EQ(w().dtpBuyerOrderDate.Visible(), given);
    EXPECT_EQ(w().txtBuyerOrderDate.Visible(), !given);
    if (given) {
      EXPECT_TRUE(w().dtpBuyerOrderDate.Enabled());
      w().dtpBuyerOrderDate.SetValue(forms::DateTime::Date(2024, 3, 12));
    }
    // The order's number stays the order's; the date is the order's or the user's.
    EXPECT_TRUE(w().txtBuyerOrderNumber.Locked());
    page_.ClearMessages();
    const std::optional<xml::Document> invoice = c().MakeInvoice();
    ASSERT_TRUE(invoice.has_value());
    EXPECT_THAT(page_.MessageTexts(), ::testing::IsEmpty());
    EXPECT_EQ(invoice->SelectSingleNode("/Document-Invoice/Order/BuyerOrderDate").Text(),
              given ? "2024-03-12" : test.shown);
  }
  // A new invoice types its order number and date again.
  page_.Click(w().btnNowy);
  EXPECT_TRUE(w().dtpBuyerOrderDate.Visible());
  EXPECT_FALSE(w().dtpBuyerOrderDate.Enabled());
}

TEST_F(OrderIntakeTest, RefusedFilesLeaveTheFormAsItWas) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"no XML", "<Document-Order>", "Некорректный XML формат файла"},
      {"an order response", "<Document-OrderResponse/>",
       "Несоответствие документа со спецификацией Заказ."},
      {"an invoice", "<Document-Invoice/>", "Несоответствие документа со спецификацией Заказ."},
      {"an order in a namespace",
       "<Document-Order xmlns=\"urn:x\"><Order-Header/></Document-Order>",
       "Несоответствие документа со спецификацией Заказ."},
  };
  FillInvoice();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    page_.ClearMessages();
    LoadOrder(test.text);
    EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{test.message});
    EXPECT_EQ(c().LineCount, 2);
    EXPECT_EQ(w().txtNrFakt.Text(), "F-2024/17");
    EXPECT_TRUE(c().OrderNumberEditable);
    EXPECT_TRUE(w().Enabled());
  }
  // Cancelling the dialog changes nothing either.
  page_.ClearMessages();
  ChooseFile("");
  page_.Click(w().btnLoadOrder);
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_TRUE(page_.MessageTexts().empty());
}

}  // namespace
}  // namespace kvad::invoice
