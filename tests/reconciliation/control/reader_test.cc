// Reading a statement from the portal and a saved response from a file: the header, the buyer's
// and the supplier's rules line by line, the lines a file replaces, conformance and the send
// button.

#include <gmock/gmock.h>

#include "framework/portal/xml_helpers.h"
#include "platform/text/text.h"
#include "tests/reconciliation/control/reconciliation_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/fixed_locale.h"

namespace kvad::reconciliation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests how the form takes in an XML statement from the portal and a saved response from a file.
// Parsed turns text into a document and fails the test if it does not parse. StartWith reads a
// statement into the form, and ReadFile reads a response over whatever the form holds, with the
// second argument of Wczytaj_COACSU set to true. Each test then checks the grid cells, the header
// captions, Kept, the summary and sums, the messages and the state of the send button. Answers to
// the form's Yes/No question are queued on page_ before the read that asks it.
class ReaderTest : public ReconciliationTest {
 protected:
  // A failed load is reported with the text that failed, but the document is still returned, so
  // the test goes on and fails on its own checks.
  static xml::Document Parsed(const std::string& text) {
    xml::Document doc;
    EXPECT_TRUE(doc.LoadXml(text)) << text;
    return doc;
  }
  // A saved response's lines, read from a file.
  void ReadFile(const std::string& lines) {
    // The true argument reads the document as a response file.
    // ListsWithoutLinesAreReadLikeAnyOther passes false to take a statement in.
    c().Wczytaj_COACSU(Parsed(support::Statement(StatementHeader(), lines)), true);
  }
  static std::string SupplierLine(const std::string& number, const std::string& type,
                                  const std::string& amount) {
    // The number goes into the line number, into "U-" plus the number, and into the last digit of
    // a March 2024 date. It must therefore be one digit, or the date names no day. The buyer's
    // side is fixed at 9 debit.
    return support::StatementLine(
        "<LineNumber>" + number + "</LineNumber><DocumentType>5</DocumentType>" +
        "<DocumentNumber>U-" + number + "</DocumentNumber><DocumentDate>2024-03-0" + number +
        "</DocumentDate><BuyerTotalGrossAmount>9</BuyerTotalGrossAmount><BuyerBalanceType>D" +
        "</BuyerBalanceType><SupplierTotalGrossAmount>" + amount +
        "</SupplierTotalGrossAmount><SupplierBalanceType>" + type + "</SupplierBalanceType>");
  }
};

// Column order of cells: operation, document number, date, buyer debit, buyer credit, supplier
// debit, supplier credit, origin, buyer type, supplier type, buyer tax, supplier tax, document
// type. The supplier's side mirrors the buyer's, so a buyer debit of 120,5 shows as a supplier
// credit of 120,500 with the types D and C. Without a balance type, the amount is dropped and the
// type shows "-1". Document type 6 leaves both the operation and the type cell empty. A date with
// a zone or a time is cut to its day, and a date that names no day is left empty, with a message
// naming its line.
TEST_F(ReaderTest, EachStatementLineByTheBuyersRule) {
  struct Case {
    const char* name;
    std::string line;
    // Columns 1 to 13.
    std::vector<std::string> cells;
    // Most cases expect no message at all.
    std::vector<std::string> messages = {};
  };
  const Case cases[] = {
      {"a debit of 120.5",
       BuyerLine("1", "1", "D", "120.5"),
       {"Приход товара, счет - фактура", "СФ-1", "2024-02-01", "120,500", "", "", "120,500", "D",
        "D", "C", "", "", "1"}},
      {"a credit",
       BuyerLine("2", "3", "C", "7,25"),
       {"Оплата, платежное поручение", "СФ-2", "2024-02-02", "", "7,250", "7,250", "", "D", "C",
        "D", "", "", "3"}},
      {"a balance type without amount",
       BuyerLine("3", "2", "D", ""),
       {"Возврат товара, счет - фактура", "СФ-3", "2024-02-03", "", "", "", "", "D", "D", "C", "",
        "", "2"}},
      {"no balance type",
       BuyerLine("4", "1", "", "50"),
       {"Приход товара, счет - фактура", "СФ-4", "2024-02-04", "", "", "", "", "D", "-1", "", "",
        "", "1"}},
      {"document type 6 and the taxes",
       BuyerLine("5", "6", "D", "1",
                 "<BuyerTotalTaxAmount>0.18</BuyerTotalTaxAmount>"
                 "<SupplierTotalTaxAmount>2</SupplierTotalTaxAmount>"),
       {"", "СФ-5", "2024-02-05", "1,000", "", "", "1,000", "D", "D", "C", "0,180", "2,000", ""}},
      {"a date with a zone, read by its day",
       support::StatementLine("<DocumentType>4</DocumentType><DocumentNumber>СФ-2</DocumentNumber>"
                              "<DocumentDate>2024-02-20+03:00</DocumentDate>"),
       {"Возврат денежных средств, платежное поручение", "СФ-2", "2024-02-20", "", "", "", "", "D",
        "-1", "", "", "", "4"}},
      {"a date with a time and a zone, read by its day",
       support::StatementLine("<DocumentType>4</DocumentType><DocumentNumber>СФ-3</DocumentNumber>"
                              "<DocumentDate>2024-03-05T10:00:00Z</DocumentDate>"),
       {"Возврат денежных средств, платежное поручение", "СФ-3", "2024-03-05", "", "", "", "", "D",
        "-1", "", "", "", "4"}},
      {"no date",
       support::StatementLine("<DocumentType>4</DocumentType><DocumentDate>31.02.2024"
                              "</DocumentDate>"),
       {"Возврат денежных средств, платежное поручение", "", "", "", "", "", "", "D", "-1", "", "",
        "", "4"},
       {"Не удалось прочитать поле 'Дата' в строке 1: \"31.02.2024\"; поле оставлено пустым.\r"
        "Проверьте эти поля перед сохранением и отправкой документа."}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    page_.ClearMessages();
    CAOCSU& a = StartWith(support::Statement(StatementHeader(), t.line));
    EXPECT_EQ(page_.MessageTexts(), t.messages);
    // Asserted, so that a case read with no line stops before reading cells that do not exist.
    ASSERT_EQ(a.LineCount, 1);
    EXPECT_EQ(Cell(1, kColNumber), "1");
    EXPECT_EQ(Cells(1, kColOperation), t.cells);
    EXPECT_TRUE(w().btnPrzeslij.Enabled());
  }
}

// An amount that its decimals carry past the reach of a number is shown as the statement gave it,
// never as the rounded number it is not; its line is shaded and refused, and no sum takes it.
TEST_F(ReaderTest, AnAmountPastReachIsShownAsGivenAndLeftOutOfTheSums) {
  for (const std::string& given : {std::string(38, '9') + ".9996", std::string("1e38")}) {
    SCOPED_TRACE(given);
    CAOCSU& a = StartWith(support::Statement(
        StatementHeader(), BuyerLine("1", "1", "D", "120.5") + BuyerLine("2", "1", "D", given)));
    EXPECT_THAT(page_.Messages(), IsEmpty());
    ASSERT_EQ(a.LineCount, 2);
    EXPECT_EQ(Cell(2, kColBuyerDebit), given);
    EXPECT_EQ(Colour(2, kColOperation), kFaultyLineColor);
    EXPECT_EQ(Colour(1, kColOperation), kReadOnlyColor);
    EXPECT_EQ(a.IncompleteLineField(2), "По данным ТС - Дебет");
    EXPECT_EQ(Summary(kSummaryTurnover, kSummaryDebit), "120,500");
  }
}

TEST_F(ReaderTest, TheStatementsHeaderAndKeptValues) {
  CAOCSU& a = StartWith(support::Statement(
      StatementHeader("<OpeningBalance>10</OpeningBalance><OpeningBalanceType>D"
                      "</OpeningBalanceType><Remarks><![CDATA[Сверка & итог]]></Remarks>"),
      BuyerLine("1", "1", "D", "3") + " \n " + BuyerLine("2", "1", "C", "4")));
  EXPECT_EQ(a.LineCount, 2) << "the white space between lines is no line";
  EXPECT_EQ(w().lbl_txtPeriodStartDate.Caption(), "2024-01-01");
  EXPECT_EQ(w().lbl_txtPeriodEndDate.Caption(), "2024-03-31");
  EXPECT_EQ(w().lbl_txtCurrency.Caption(), "RUB");
  EXPECT_EQ(w().dtCoacsuDate.Value(), forms::DateTime::Date(2024, 3, 1));
  EXPECT_EQ(a.Kept.opening_balance, "10");
  EXPECT_EQ(a.Kept.opening_balance_type, "D");
  EXPECT_EQ(a.Kept.remarks, "Сверка & итог");
  EXPECT_EQ(a.Kept.code_by_buyer, "K-77");
  EXPECT_EQ(Summary(kSummaryOpening, kSummaryDebit), "10");
  EXPECT_EQ(Total(kSumBuyerDebit), "13,000");
}

// A statement's value left out ("-1" or blank, however laid out) is read as the statement
// without its element: an opening balance left out counts for nothing, a currency, the buyer's
// code of the seller and a line's document number are none. The form, the sums and the response
// are those of the statement without it.
TEST_F(ReaderTest, AValueLeftOutIsReadAsTheStatementWithoutIt) {
  const std::string statement =
      support::Statement(StatementHeader("<OpeningBalance>10</OpeningBalance><OpeningBalanceType>D"
                                         "</OpeningBalanceType>"),
                         BuyerLine("1", "1", "D", "3") + BuyerLine("2", "1", "C", "4"));
  // Each pair is an element's full text and its name. The shared helper puts a left-out value in
  // its place and also removes the element.
  const support::HeldElement cases[] = {
      {"<OpeningBalance>10</OpeningBalance>", "OpeningBalance"},
      {"<Currency>RUB</Currency>", "Currency"},
      {"<CodeByBuyer>K-77</CodeByBuyer>", "CodeByBuyer"},
      {"<DocumentNumber>СФ-1</DocumentNumber>", "DocumentNumber"},
  };
  // Gathers everything one read produces into a single vector: the messages, the kept values, the
  // currency, one sum and one summary cell, every line's cells, and the response XML. Two reads
  // can then be compared whole.
  auto read = [&](const std::string& element, const std::string& in_place) {
    std::string changed = statement;
    changed.replace(changed.find(element), element.size(), in_place);
    page_.ClearMessages();
    CAOCSU& a = StartWith(changed);
    std::vector<std::string> seen = page_.MessageTexts();
    for (const std::string& text :
         {a.Kept.opening_balance, a.Kept.code_by_buyer, w().lbl_txtCurrency.Caption(),
          Total(kSumBuyerDebit), Summary(kSummaryOpening, kSummaryDebit)}) {
      seen.push_back(text);
    }
    for (int r = 1; r <= a.LineCount; ++r) {
      const std::vector<std::string> cells = Cells(r);
      seen.insert(seen.end(), cells.begin(), cells.end());
    }
    const std::optional<xml::Document> response = a.MakeCOACSUResponse();
    // A missing response still adds an entry, so both vectors keep the same length.
    seen.push_back(response ? response->Xml() : "no response");
    return seen;
  };
  support::ExpectLeftOutReadsAsWithout(cases, read);
}

// An opening balance laid out on a line of its own goes back compact, as the statement's number.
TEST_F(ReaderTest, AnOpeningBalanceWithWhiteSpaceIsKeptCompact) {
  // A line feed, a carriage return with tabs, and a single blank and tab each trim to "10".
  for (const char* given : {"\n            10\n          ", "\r\n\t\t10\r\n\t", " 10\t"}) {
    SCOPED_TRACE(given);
    CAOCSU& a = StartWith(support::Statement(
        StatementHeader(std::string("<OpeningBalance>") + given +
                        "</OpeningBalance><OpeningBalanceType>D</OpeningBalanceType>"),
        BuyerLine("1", "1", "D", "3")));
    EXPECT_EQ(a.Kept.opening_balance, "10");
    EXPECT_EQ(Summary(kSummaryOpening, kSummaryDebit), "10");
  }
}

// A statement's period as partners' systems lay it out, with white space, a time or a zone: the
// response carries back the days alone; a text that names no day stays as it came, compact.
TEST_F(ReaderTest, ThePeriodIsReadByItsDays) {
  // A start or end with a time, a zone or surrounding white space is shown by its day alone. A
  // text that names no valid day is shown trimmed but otherwise unchanged and gets its own
  // message, once for each field. An empty end date gives no message.
  const struct {
    const char* start;
    const char* end;
    const char* shown_start;
    const char* shown_end;
    std::vector<std::string> messages = {};
  } cases[] = {
      {"\r\n\t2024-01-01\r\n", "\n  2024-03-31T23:59:59+03:00\n", "2024-01-01", "2024-03-31"},
      {"2024-01-01Z", "2024-03-31", "2024-01-01", "2024-03-31"},
      // A day that names none is named as the statement comes in.
      {"\n 2024-02-30\n",
       "",
       "2024-02-30",
       "",
       {"Не удалось прочитать поле 'Период сверки, начало': \"2024-02-30\"; ответ вернёт его без "
        "изменений.\rПроверьте эти поля перед сохранением и отправкой документа."}},
      {"2024-01",
       "20240331",
       "2024-01",
       "20240331",
       {"Не удалось прочитать поле 'Период сверки, начало': \"2024-01\"; ответ вернёт его без "
        "изменений.\rНе удалось прочитать поле 'Период сверки, конец': \"20240331\"; ответ вернёт "
        "его без изменений.\rПроверьте эти поля перед сохранением и отправкой документа."}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.start);
    page_.ClearMessages();
    StartWith(support::Statement(
        std::string("<CoacsuNumber>12/3</CoacsuNumber><CoacsuDate>2024-03-01</CoacsuDate>"
                    "<PeriodStartDate>") +
            k.start + "</PeriodStartDate><PeriodEndDate>" + k.end +
            "</PeriodEndDate><Currency>RUB</Currency>",
        BuyerLine("1", "1", "D", "3")));
    EXPECT_EQ(w().lbl_txtPeriodStartDate.Caption(), k.shown_start);
    EXPECT_EQ(w().lbl_txtPeriodEndDate.Caption(), k.shown_end);
    EXPECT_EQ(page_.MessageTexts(), k.messages);
  }
}

// A saved response's line whose date names no day comes in with the date left empty, and named.
TEST_F(ReaderTest, AResponseLineDateThatNamesNoDayIsNamed) {
  StartWith(support::Statement(StatementHeader(), BuyerLine("1", "1", "D", "10")));
  page_.ClearMessages();
  // A file read over existing lines first asks the read-only question, and the queued Yes lets the
  // read go on.
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ReadFile(support::StatementLine(
      "<LineNumber>1</LineNumber><DocumentType>5</DocumentType><DocumentNumber>U-1"
      "</DocumentNumber><DocumentDate>\n 2024-02-30\n</DocumentDate><SupplierTotalGrossAmount>7"
      "</SupplierTotalGrossAmount><SupplierBalanceType>C</SupplierBalanceType>"));
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre(testing::StartsWith("Изменение полей"),
                          "Не удалось прочитать поле 'Дата' в строке 2: \"2024-02-30\"; поле "
                          "оставлено пустым.\rПроверьте эти поля перед сохранением и отправкой "
                          "документа."));
  ASSERT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(2, kColDocumentNumber), "U-1");
  EXPECT_EQ(Cell(2, kColDocumentDate), "");
}

// Either the date or the number is left out: "-1" counts as a missing number. A critical box
// follows, the send button stays off and the form stays usable, with its lines and currency shown.
TEST_F(ReaderTest, AStatementWithoutNumberOrDateIsShownButNotToBeSent) {
  const std::string without_number = "<CoacsuDate>2024-03-01</CoacsuDate><Currency>RUB</Currency>";
  const std::string without_date = "<CoacsuNumber>-1</CoacsuNumber><Currency>RUB</Currency>";
  for (const std::string& header : {without_number, without_date}) {
    SCOPED_TRACE(header);
    page_.ClearMessages();
    CAOCSU& a = StartWith(support::Statement(header, BuyerLine("1", "1", "D", "3")));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("Документ не соответствует спецификации"));
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    EXPECT_EQ(a.LineCount, 1);
    EXPECT_EQ(w().lbl_txtCaocsuNumber.Caption(), "");
    EXPECT_EQ(w().lbl_txtCurrency.Caption(), "RUB");
    EXPECT_FALSE(w().btnPrzeslij.Enabled());
    EXPECT_TRUE(a.Surface().Enabled());
  }
}

// A statement without the line list fails the whole read. One box titled with the method name
// appears instead of the conformance message.
TEST_F(ReaderTest, AReadThatFailsShowsItsBoxAndLeavesTheSendButtonOff) {
  struct Case {
    const char* name;
    std::string statement;
  };
  const Case cases[] = {
      {"no line list", "<Document-Coacsu><Coacsu-Header>" + StatementHeader() +
                           "</Coacsu-Header>"
                           "</Document-Coacsu>"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    page_.ClearMessages();
    CAOCSU& a = StartWith(t.statement);
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в Wczytaj_COACSU()");
    EXPECT_FALSE(w().btnPrzeslij.Enabled());
    EXPECT_TRUE(a.Surface().Enabled());
  }
}

// A header date that is there but names no day: the statement from the portal, gone from it
// once fetched, is taken in whole with the date left for the user to give, and named at once;
// a file is refused by the loader, the form as it was.
TEST_F(ReaderTest, AHeaderDateThatIsNoDate) {
  // The message quotes the date trimmed of white space, and its icon is an exclamation rather than
  // critical, because the statement is still taken in whole. Saving is then refused until a date
  // is given.
  for (const char* date : {"2027-02-30", "0000-00-00", "вчера", "2024-13-01", "\n\t24-03-14\n"}) {
    SCOPED_TRACE(date);
    page_.ClearMessages();
    CAOCSU& a = StartWith(support::Statement(
        "<CoacsuNumber>12/3</CoacsuNumber><CoacsuDate>" + std::string(date) + "</CoacsuDate>",
        BuyerLine("1", "1", "D", "3") + BuyerLine("2", "1", "C", "4")));
    EXPECT_THAT(page_.MessageTexts(),
                ElementsAre("Не удалось прочитать поле 'Дата создания': \"" +
                            std::string(text::TrimWhiteSpace(date)) +
                            "\"; поле оставлено пустым.\rПроверьте эти поля перед сохранением "
                            "и отправкой документа."));
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    EXPECT_EQ(a.LineCount, 2);
    EXPECT_EQ(w().lbl_txtCaocsuNumber.Caption(), "12/3");
    EXPECT_TRUE(w().dtCoacsuDate.IsNull());
    EXPECT_TRUE(w().btnPrzeslij.Enabled());
    page_.ClearMessages();
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("В поле ‘Дата создания’ не указана величина"));

    // A response file with that date, over a statement and a line of the user's.
    page_.ClearMessages();
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    ReadFile(SupplierLine("3", "D", "6"));
    w().dtCoacsuDate.SetValue(forms::DateTime::Date(2024, 3, 5));
    WriteFile("response.xml",
              support::Statement("<CoacsuDate>" + std::string(date) + "</CoacsuDate>",
                                 SupplierLine("1", "C", "7.5")));
    page_.ClearMessages();
    ChooseFile(Path("response.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    // A file whose date names no day is refused before any line is read. The form keeps its three
    // lines and the date given by hand.
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("Документ не соответствует спецификации"));
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    EXPECT_EQ(a.LineCount, 3);
    EXPECT_EQ(Cell(3, kColDocumentNumber), "U-3");
    EXPECT_EQ(w().dtCoacsuDate.Value(), forms::DateTime::Date(2024, 3, 5));
    EXPECT_TRUE(a.Surface().Enabled());
  }
}

TEST_F(ReaderTest, AFileReplacesTheUsersLinesAndKeepsTheStatementsAfterTheQuestion) {
  // Three statement lines, followed by a file of two user lines, make five.
  StartWith(support::Statement(StatementHeader("<OpeningBalance>1</OpeningBalance>"),
                               BuyerLine("1", "1", "D", "10") + BuyerLine("2", "1", "C", "20") +
                                   BuyerLine("3", "3", "D", "30")));
  ReadFile(SupplierLine("1", "D", "1") + SupplierLine("2", "C", "2"));
  ASSERT_EQ(c().LineCount, 5);
  const std::string text =
      support::Statement("<CoacsuDate>2024-03-20</CoacsuDate>",
                         SupplierLine("1", "C", "7.5") + SupplierLine("2", "X", "8"));

  // No: nothing changes and the send button is on again.
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  page_.ClearMessages();
  c().Wczytaj_COACSU(Parsed(text), true);
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text,
            "Изменение полей, предназначенных только для просмотра, невозможно. Данные будут "
            "потеряны.\rПродолжить?");
  EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);
  EXPECT_EQ(c().LineCount, 5);
  EXPECT_EQ(Cell(4, kColDocumentNumber), "U-1");
  EXPECT_TRUE(w().btnPrzeslij.Enabled());

  // Yes: the statement's three lines, then the file's, all the user's.
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  page_.ClearMessages();
  c().Wczytaj_COACSU(Parsed(text), true);
  EXPECT_EQ(page_.Messages().size(), 1u);
  // Five lines again: the statement's three stay, and the file's two replace the earlier user
  // lines. The grid has one more row than it has lines.
  ASSERT_EQ(c().LineCount, 5);
  EXPECT_EQ(w().grdPozycje.Rows(), 6);
  EXPECT_THAT(Cells(1, kColDocumentNumber, kColDocumentNumber), ElementsAre("СФ-1"));
  EXPECT_THAT(Cells(3, kColDocumentNumber, kColDocumentNumber), ElementsAre("СФ-3"));
  // Type 5 with a C supplier type puts 7,5 in the supplier credit. The origin is U and the buyer
  // type is empty.
  EXPECT_THAT(Cells(4), ElementsAre("4", "Начисление услуг, счет - фактура", "U-1", "2024-03-01",
                                    "", "", "", "7,500", "U", "", "C", "", "", "5"));
  // The unknown type X is kept as given, and its amount of 8 goes in neither supplier column.
  EXPECT_THAT(Cells(5, kColSupplierDebit, kColSupplierBalanceType),
              ElementsAre("", "", "U", "", "X"));
  EXPECT_EQ(w().dtCoacsuDate.Value(), forms::DateTime::Date(2024, 3, 20));
  EXPECT_EQ(w().lbl_txtCaocsuNumber.Caption(), "12/3") << "a file never changes the header";
  // The kept opening balance also survives a file read.
  EXPECT_EQ(c().Kept.opening_balance, "1");
  EXPECT_TRUE(w().btnPrzeslij.Enabled());
}

TEST_F(ReaderTest, ListsWithoutLinesAreReadLikeAnyOther) {
  // A statement without lines: an empty grid of one row, recalculated.
  CAOCSU& a = StartWith(support::Statement(StatementHeader(), ""));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(a.LineCount, 0);
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(Total(kSumBuyerDebit), "0,000");
  EXPECT_TRUE(w().btnPrzeslij.Enabled());

  // A file without lines over the statement's line and the user's: the user's go.
  a.Wczytaj_COACSU(Parsed(support::Statement(StatementHeader(), BuyerLine("1", "1", "D", "4"))),
                   false);
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ReadFile(SupplierLine("1", "D", "6"));
  ASSERT_EQ(a.LineCount, 2);
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  // An empty file removes the user's line and keeps the statement's line, whose origin is D.
  ReadFile("");
  EXPECT_EQ(a.LineCount, 1);
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(Cell(1, kColOrigin), "D");
  EXPECT_EQ(Total(kSumSupplierDebit), "0,000") << "no supplier debit is left";

  // A file without lines over the user's lines alone leaves one empty row.
  PutLines({{"1", "", "U-1", "", "", "", "5,000", "", "U"},
            {"2", "", "U-2", "", "", "", "", "6,000", "U"}});
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ReadFile("");
  EXPECT_EQ(a.LineCount, 0);
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_THAT(Cells(1), ElementsAre("", "", "", "", "", "", "", "", "", "", "", "", "", ""));
}

TEST_F(ReaderTest, TheFileLoaderReadsCyrillicWithoutDeclarationAndRefusesOtherKinds) {
  // The language is set before the parties are written and the form is started again, so the
  // loader reads under it.
  const support::ScopedLanguage russian("ru");
  WriteParties();
  StartOffLine();
  // "Сверка" in the Cyrillic code page, in a file without declaration: no UTF-8.
  WriteFile("cp1251.xml",
            "<Document-Coacsu><Coacsu-Header><CoacsuDate>2024-03-02</CoacsuDate>"
            "<Remarks>\xD1\xE2\xE5\xF0\xEA\xE0</Remarks></Coacsu-Header>"
            "</Document-Coacsu>");
  // The file has no encoding declaration and is not UTF-8, yet LoadDocument reads its remark as
  // Cyrillic without a message.
  std::optional<xml::Document> doc = c().LoadDocument(Path("cp1251.xml"));
  ASSERT_TRUE(doc);
  EXPECT_EQ(portal::GetNodeValue(*doc, "/Document-Coacsu/Coacsu-Header/Remarks", true), "Сверка");
  EXPECT_THAT(page_.Messages(), IsEmpty());

  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  // A well-formed document of another kind and text that does not parse are each refused with
  // their own message, and no document is returned.
  const Case cases[] = {
      {"another kind", "<Document-Order/>", "Документ не соответствует спецификации"},
      {"no XML", "<Document-Coacsu>", "Неправильный формат файла XML."},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    page_.ClearMessages();
    WriteFile("other.xml", t.text);
    EXPECT_FALSE(c().LoadDocument(Path("other.xml")));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre(t.message));
  }
}

}  // namespace
}  // namespace kvad::reconciliation
