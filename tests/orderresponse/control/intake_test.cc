// The order intake: the waiting order's header and lines in the form, with the defaults of what
// the order lacks and the price element by partner.

#include <gmock/gmock.h>

#include "tests/orderresponse/control/orderresponse_fixture.h"

namespace kvad::orderresponse {
namespace {

using ::testing::IsEmpty;

// Adds nothing to OrderResponseTest. The fixture supplies StartWithOrder, the form w(), the
// control c(), Cell and the order builders used below.
class IntakeTest : public OrderResponseTest {};

TEST_F(IntakeTest, TheHeaderAndTheLinesOfAnOrder) {
  // OrderWith takes the header elements, the lines and the delivery-point elements. OrderLine
  // takes the line number, EAN, ordered quantity and any extra line elements.
  const std::string order = OrderWith(
      "<OrderNumber>З-77</OrderNumber><OrderDate>2024-03-10</OrderDate>"
      "<ExpectedDeliveryDate>2024-03-20</ExpectedDeliveryDate>"
      "<ExpectedDeliveryTime>14:30</ExpectedDeliveryTime><Remarks>Позвонить заранее</Remarks>",
      OrderLine("1", "4607000001001", "5.5",
                "<ItemDescription>Чай</ItemDescription><OrderedUnitNetPrice>12.345"
                "</OrderedUnitNetPrice><OrderedUnitGrossPrice>14</OrderedUnitGrossPrice>"
                "<BuyerItemCode>B-1</BuyerItemCode><SupplierItemCode>S-1</SupplierItemCode>"
                "<ItemType>CU</ItemType><UnitOfMeasure>KGM</UnitOfMeasure>"
                "<OrderedUnitPacksize>6</OrderedUnitPacksize><Discount>5.5</Discount>"
                "<ExpectedDeliveryDate>2024-04-01</ExpectedDeliveryDate>"
                "<ExpectedDeliveryTime>09:00</ExpectedDeliveryTime>") +
          OrderLine("2", "4607000001002", "1", "<UnitOfMeasure>   </UnitOfMeasure>"),
      "<ILN>4607000000019</ILN><Name>Склад 2</Name><Address>ул. Складская, 2</Address>");
  // StartWithOrder loads the order into the form and returns the control, whose fields are checked
  // next to the form's captions.
  PotwierdzenieZam& c = StartWithOrder(order);
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(w().lblNrZamWart.Caption(), "З-77");
  EXPECT_EQ(w().lblDataZamWart.Caption(), "2024-03-10");
  // The confirmation number is the order number with the "Пз_" prefix.
  EXPECT_EQ(w().txtNrPotw.Caption(), "Пз_З-77");
  EXPECT_EQ(w().lblNazwaMiejscaDostWart.Caption(), "Склад 2");
  EXPECT_EQ(w().lblAdresMiejscaDostWart.Caption(), "ул. Складская, 2");
  EXPECT_EQ(w().lblILNMiejscaDostWart.Caption(), "4607000000019");
  EXPECT_EQ(c.DocDeliveryPointILN, "4607000000019");
  // The header delivery date fills the date box, and its text is also kept on the control.
  EXPECT_EQ(w().txtDataDost.Value(), forms::DateTime::Date(2024, 3, 20));
  EXPECT_EQ(c.OrderDeliveryDate, "2024-03-20");
  EXPECT_EQ(c.OrderDeliveryTime, "14:30");
  EXPECT_EQ(w().txtUwagi.Text(), "Позвонить заранее");
  ASSERT_EQ(c.LineCount, 2);
  // Row 1 holds columns 0 to 17. The quantity "5.5" becomes "5,500" in both the ordered and the
  // confirmed column, the net price 12.345 becomes "12,345" and the pack size 6 becomes "6,000".
  // Columns 11 to 14 stay empty and the discount 5.5 becomes "5,50" with two decimals. Column 16
  // shows 2024-03-15, not the line's own 2024-04-01, while column 17 takes the line's "09:00".
  const std::vector<std::string> first = {
      "1",   "4607000001001", "Чай", "5,500", "5,500", "12,345", "B-1",  "S-1",        "CU",
      "KGM", "6,000",         "",    "",      "",      "",       "5,50", "2024-03-15", "09:00"};
  for (int col = 0; col < static_cast<int>(first.size()); ++col) {
    EXPECT_EQ(Cell(1, col), first[static_cast<size_t>(col)]) << col;
  }
  // A unit made only of blanks counts as no unit.
  EXPECT_EQ(Cell(2, kColUnit), "") << "a unit of blanks";
  EXPECT_EQ(Cell(2, kColPrice), "");
  // The second line has no unit: the answer starts as a change.
  EXPECT_EQ(w().cboxTyp.ListIndex(), kTypeChange);
  // A change keeps the delivery date box editable.
  EXPECT_TRUE(w().txtDataDost.Enabled());
}

// A buyer's system lays each value out on a line of its own: the numbers of a waiting order with
// tabs and line breaks around them are those numbers, as they are with blanks around them.
TEST_F(IntakeTest, AnOrdersNumbersOnLinesOfTheirOwnAreThoseNumbers) {
  // The ordered quantity, net price, pack size and discount are each wrapped in tabs, CR/LF or
  // line feeds around the value.
  const std::string order =
      OrderWith("<OrderNumber>З-77</OrderNumber><OrderDate>2024-03-10</OrderDate>",
                OrderLine("1", "4607000001001", "\n      5.5\n    ",
                          "<ItemDescription>Чай</ItemDescription><OrderedUnitNetPrice>\t12.345\n"
                          "</OrderedUnitNetPrice><UnitOfMeasure>KGM</UnitOfMeasure>"
                          "<OrderedUnitPacksize>\r\n6\r\n</OrderedUnitPacksize>"
                          "<Discount>\t5.5\t</Discount>"));
  PotwierdzenieZam& c = StartWithOrder(order);
  EXPECT_THAT(page_.Messages(), IsEmpty());
  ASSERT_EQ(c.LineCount, 1);
  const struct {
    int col;
    const char* cell;
  } cells[] = {{3, "5,500"}, {4, "5,500"}, {5, "12,345"}, {10, "6,000"}, {15, "5,50"}};
  for (const auto& k : cells) EXPECT_EQ(Cell(1, k.col), k.cell) << k.col;
}

TEST_F(IntakeTest, WhatAnOrderLacksGetsItsDefault) {
  const std::string order =
      OrderWith("<ExpectedDeliveryDate>-1</ExpectedDeliveryDate>",
                "<Line><Line-Item><EAN>4607000001001</EAN></Line-Item></Line>");
  PotwierdzenieZam& c = StartWithOrder(order);
  EXPECT_THAT(page_.Messages(), IsEmpty());
  // Without an OrderNumber the number shown is "-1", and the confirmation number is built from it.
  EXPECT_EQ(w().lblNrZamWart.Caption(), "-1");
  EXPECT_EQ(w().lblDataZamWart.Caption(), "") << "no date, so that the answer can be built";
  EXPECT_EQ(w().txtNrPotw.Caption(), "Пз_-1");
  // A missing or "-1" delivery date falls back to the fixture's today, 2024-03-15, and the time to
  // "00:00", with no message.
  EXPECT_EQ(c.OrderDeliveryDate, "2024-03-15") << "today";
  EXPECT_EQ(c.OrderDeliveryTime, "00:00");
  // A line's number or quantity the order lacks comes in empty: the line check names it.
  EXPECT_EQ(Cell(1, kColLineNumber), "");
  EXPECT_EQ(Cell(1, kColOrdered), "");
  EXPECT_EQ(Cell(1, kColConfirmed), "");
  // The line check names the first field that fails. Here that is the line-number column, so a
  // quantity that is also missing is not named.
  EXPECT_EQ(c.IncompleteLineField(1), "№ п.п");
}

TEST_F(IntakeTest, AnOrderWithoutItsDateIsAnsweredWithAnEmptyDate) {
  // The three rounds cover an absent OrderDate, one of "-1" and an empty one. Each must show an
  // empty date and still yield an answer.
  for (const char* date : {"", "<OrderDate>-1</OrderDate>", "<OrderDate></OrderDate>"}) {
    // Cleared every round, so the IsEmpty check at 253 sees only that round's messages.
    page_.ClearMessages();
    StartWithOrder(OrderWith(std::string("<OrderNumber>З-5</OrderNumber>") + date,
                             "<Line><Line-Item><EAN>4607000001001</EAN></Line-Item></Line>"));
    EXPECT_EQ(w().lblDataZamWart.Caption(), "") << date;
    // MakeOrderResponse returns nullopt when it cannot build the answer. The assert requires a
    // document here.
    const std::optional<xml::Document> answer = c().MakeOrderResponse();
    ASSERT_TRUE(answer.has_value()) << date;
    EXPECT_THAT(page_.Messages(), IsEmpty()) << date;
    EXPECT_EQ(answer->SelectSingleNode("//OrderDate").Text(), "") << date;
    EXPECT_EQ(answer->SelectSingleNode("//OrderNumber").Text(), "З-5") << date;
  }
}

TEST_F(IntakeTest, ThePriceElementByPartner) {
  // UnitLine takes the line number, the quantity and any extra elements. This line carries both a
  // net and a gross price.
  const std::string line = UnitLine("1", "2",
                                    "<OrderedUnitNetPrice>10</OrderedUnitNetPrice>"
                                    "<OrderedUnitGrossPrice>11.8</OrderedUnitGrossPrice>");
  const std::string net_only = UnitLine("1", "2", "<OrderedUnitNetPrice>10</OrderedUnitNetPrice>");
  struct Case {
    const char* partner;
    std::string line;
    const char* price;
  };
  // The partner decides which price is used. kSolmarIln and kGrossPriceIln take the gross 11.8,
  // giving "11,800", and kPartnerIln takes the net 10, giving "10,000". A gross-price partner
  // whose line has only a net price gets an empty cell: the net price is not used in its place.
  const Case cases[] = {
      {kSolmarIln, line, "11,800"},
      {kGrossPriceIln, line, "11,800"},
      {kPartnerIln, line, "10,000"},
      {kGrossPriceIln, net_only, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.partner);
    // Switches the partner before each order is loaded, so each case reads its price rule.
    OpenAs(k.partner);
    StartWithOrder(support::Order(k.line));
    EXPECT_EQ(Cell(1, kColPrice), k.price);
  }
}

TEST_F(IntakeTest, AnOrderWithoutLinesLeavesOneEmptyRow) {
  PotwierdzenieZam& c = StartWithOrder(support::Order(""));
  EXPECT_EQ(c.LineCount, 0);
  // Two grid rows means the header plus one empty row, although LineCount is 0. With no lines, the
  // answer type starts as accepted.
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(w().txtNrPotw.Caption(), "Пз_З-77");
  EXPECT_EQ(w().cboxTyp.ListIndex(), kTypeAccepted);
}

// The order is gone from the portal once fetched: dates given with a time, a zone or white
// space around them are read by their day, and the lines always come in. Only a delivery date
// or time the order leaves out is today or 00:00 without a word: one that names no day or no
// time is named to the user as soon as the order is in, with what its field shows instead.
TEST_F(IntakeTest, HeaderDatesAreReadByTheirDayAndThoseThatNameNoneAreNamed) {
  struct Case {
    std::string header;
    const char* order_date;  // shown and written
    forms::DateTime delivery;
    const char* time;
    std::string word;  // empty: none
  };
  // The fixture's today. Every unread or missing delivery date must fall back to it.
  const forms::DateTime today = forms::DateTime::Date(2024, 3, 15);
  const forms::DateTime march20 = forms::DateTime::Date(2024, 3, 20);
  const std::string unread = "Не удалось прочитать поле ";
  const std::string check = "Проверьте эти поля перед сохранением и отправкой документа.";
  // Each lambda builds the expected text: the fixed prefix, the field's label, the quoted raw
  // text, what the field now holds, "\r" and the fixed closing advice.
  const auto order_date = [&](const std::string& text) {
    return unread + "'Дата заказа': \"" + text + "\"; поле оставлено пустым.\r" + check;
  };
  const auto delivery = [&](const std::string& text) {
    return unread + "'Подтверждение срока поставки': \"" + text +
           "\"; поле заполнено сегодняшней датой.\r" + check;
  };
  const auto time = [&](const std::string& text) {
    return unread + "'Подтверждение времени поставки': \"" + text +
           "\"; поле заполнено временем 00:00.\r" + check;
  };
  // Dates with a time, a zone or white space around them are read by their day. An impossible day,
  // zeros or a two-digit form produce one message and an empty or fallback value. A "-1" is taken
  // silently, even when laid out on lines of its own. Times with a zone, seconds or white space
  // give HH:MM, while "25:61", "25:00" and "1430" fall back to 00:00 with a message.
  const Case cases[] = {
      {"<OrderDate>2024-03-10T09:00:00Z</OrderDate>", "2024-03-10", today, "00:00", ""},
      {"<OrderDate>2024-03-10+03:00</OrderDate>", "2024-03-10", today, "00:00", ""},
      {"<OrderDate>\r\n\t2024-03-10\r\n</OrderDate>", "2024-03-10", today, "00:00", ""},
      {"<OrderDate>2027-02-30</OrderDate>", "", today, "00:00", order_date("2027-02-30")},
      {"<OrderDate>0000-00-00</OrderDate>", "", today, "00:00", order_date("0000-00-00")},
      {"<OrderDate>10-03-24</OrderDate>", "", today, "00:00", order_date("10-03-24")},
      {"<ExpectedDeliveryDate>2024-03-20+03:00</ExpectedDeliveryDate>", "", march20, "00:00", ""},
      {"<ExpectedDeliveryDate>2024-03-20T00:00:00-05:00</ExpectedDeliveryDate>", "", march20,
       "00:00", ""},
      {"<ExpectedDeliveryDate>\n  2024-03-20\n</ExpectedDeliveryDate>", "", march20, "00:00", ""},
      {"<ExpectedDeliveryDate>-1</ExpectedDeliveryDate>", "", today, "00:00", ""},
      {"<ExpectedDeliveryDate>когда-нибудь</ExpectedDeliveryDate>", "", today, "00:00",
       delivery("когда-нибудь")},
      {"<ExpectedDeliveryDate>2027-02-30</ExpectedDeliveryDate>", "", today, "00:00",
       delivery("2027-02-30")},
      {"<ExpectedDeliveryDate>2024-03</ExpectedDeliveryDate>", "", today, "00:00",
       delivery("2024-03")},
      {"<ExpectedDeliveryDate>20240320</ExpectedDeliveryDate>", "", today, "00:00",
       delivery("20240320")},
      {"<ExpectedDeliveryDate>0000-00-00</ExpectedDeliveryDate>", "", today, "00:00",
       delivery("0000-00-00")},
      {"<ExpectedDeliveryTime>09:30+03:00</ExpectedDeliveryTime>", "", today, "09:30", ""},
      {"<ExpectedDeliveryTime>09:30:00.000Z</ExpectedDeliveryTime>", "", today, "09:30", ""},
      {"<ExpectedDeliveryTime>\n\t09:30\n</ExpectedDeliveryTime>", "", today, "09:30", ""},
      {"<ExpectedDeliveryTime>-1</ExpectedDeliveryTime>", "", today, "00:00", ""},
      {"<ExpectedDeliveryTime>25:61</ExpectedDeliveryTime>", "", today, "00:00", time("25:61")},
      {"<ExpectedDeliveryTime>25:00</ExpectedDeliveryTime>", "", today, "00:00", time("25:00")},
      {"<ExpectedDeliveryTime>1430</ExpectedDeliveryTime>", "", today, "00:00", time("1430")},
      // A zone after a blank, the whole moment in a time element, a text laid out on lines of
      // its own (quoted as it reads) and a "-1" so laid out (left out).
      {"<OrderDate>2024-03-10 09:00:00.0000000 +03:00</OrderDate>", "2024-03-10", today, "00:00",
       ""},
      {"<ExpectedDeliveryDate>2024-03-20T09:00:00 +0300</ExpectedDeliveryDate>", "", march20,
       "00:00", ""},
      {"<ExpectedDeliveryTime>2024-03-20T09:30:00</ExpectedDeliveryTime>", "", today, "09:30", ""},
      {"<ExpectedDeliveryTime>09:30 +03</ExpectedDeliveryTime>", "", today, "09:30", ""},
      {"<OrderDate>\n\t\t\t2027-02-30\n\t\t</OrderDate>", "", today, "00:00",
       order_date("2027-02-30")},
      {"<ExpectedDeliveryDate>\n  -1\n</ExpectedDeliveryDate>", "", today, "00:00", ""},
      {"<ExpectedDeliveryTime>\n  -1\n</ExpectedDeliveryTime>", "", today, "00:00", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.header);
    // Messages are cleared before the load and again at 371. That way the check at 379 sees only
    // what MakeOrderResponse itself reports.
    page_.ClearMessages();
    PotwierdzenieZam& c =
        StartWithOrder(OrderWith("<OrderNumber>З-1</OrderNumber>" + k.header, UnitLine("1", "2")));
    if (k.word.empty()) {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    } else {
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text, k.word);
    }
    page_.ClearMessages();
    EXPECT_EQ(c.LineCount, 1);
    // The line always loads, whatever the header's dates. Its quantity "2" becomes "2,000".
    EXPECT_EQ(Cell(1, kColConfirmed), "2,000");
    EXPECT_EQ(w().lblDataZamWart.Caption(), k.order_date);
    EXPECT_EQ(w().txtDataDost.Value(), k.delivery);
    EXPECT_EQ(c.OrderDeliveryTime, k.time);
    const std::optional<xml::Document> answer = c.MakeOrderResponse();
    ASSERT_TRUE(answer.has_value());
    EXPECT_THAT(page_.Messages(), IsEmpty());
    // The order date written in the answer is exactly the one shown, including empty when it was
    // unreadable.
    EXPECT_EQ(answer->SelectSingleNode("//OrderDate").Text(), k.order_date);
  }
}

// A line's delivery time is taken as the time it names, in the form documents write it.
TEST_F(IntakeTest, ALinesTimeIsTheTimeItNames) {
  // A line's time keeps its HH:MM part and drops zones, seconds, dates and white space. "25:00" is
  // not range-checked here and stays as given.
  const struct {
    const char* time;
    const char* cell;
  } cases[] = {{"10:00+03:00", "10:00"},
               {"\n\t10:00:00.000Z\n", "10:00"},
               {"10:00", "10:00"},
               {"2024-03-20T10:00:00", "10:00"},
               {"2024-03-20 10:00:00 +03:00", "10:00"},
               {"09:00 +03", "09:00"},
               {"25:00", "25:00"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.time);
    StartWithOrder(OrderWith(
        "<OrderNumber>З-1</OrderNumber>",
        UnitLine("1", "2",
                 "<ExpectedDeliveryTime>" + std::string(k.time) + "</ExpectedDeliveryTime>")));
    EXPECT_EQ(Cell(1, kColDeliveryTime), k.cell);
  }
}

TEST_F(IntakeTest, ADiscountInAPointLocale) {
  // Switches the decimal separator to a point. The comma inputs "2,5" and "5,5" are still read, as
  // 2.5 and 5.5.
  support::UseSeparator(".");
  StartWithOrder(support::Order(UnitLine("1", "2,5", "<Discount>5,5</Discount>")));
  EXPECT_EQ(Cell(1, kColOrdered), "2.500");
  EXPECT_EQ(Cell(1, kColDiscount), "5.50");
  EXPECT_EQ(w().cboxTyp.ListIndex(), kTypeAccepted) << "the line passes in a point locale";
}

}  // namespace
}  // namespace kvad::orderresponse
