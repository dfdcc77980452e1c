// The response built from the form: the header with the kept values, each line's elements by
// its balance types, escaping, and the builds that fail with their box.

#include <gmock/gmock.h>

#include "framework/numbers/numbers.h"
#include "tests/reconciliation/control/reconciliation_fixture.h"

namespace kvad::reconciliation {
namespace {

using ::testing::ElementsAre;

// Each helper call builds a fresh response from the fixture's current state, so a test can change
// the form or the kept values between calls and read the new result. A failed build shows up in an
// expectation as text rather than as a crash: Response gives an empty string, Node gives "no
// document", and a path that matches nothing gives "no node". Node returns the first node the path
// selects.
class WriterTest : public ReconciliationTest {
 protected:
  std::string Response() {
    std::optional<xml::Document> doc = c().MakeCOACSUResponse();
    return doc ? doc->Xml() : "";
  }
  std::string Node(const std::string& path) {
    std::optional<xml::Document> doc = c().MakeCOACSUResponse();
    if (!doc) return "no document";
    xml::Node node = doc->SelectSingleNode(path);
    return node ? node.Xml() : "no node";
  }
};

// One line loaded through StartWith comes back with every header value kept. The remark goes into
// a CDATA section. Amounts gain three decimals, so 120.5 becomes 120.500 and 18 becomes 18.000.
// The buyer's debit is answered with a supplier credit of the same gross amount, and the
// supplier's tax is left as an empty element.
TEST_F(WriterTest, AStatementAnsweredAsItCame) {
  StartWith(support::Statement(
      StatementHeader("<OpeningBalance>10.5</OpeningBalance><OpeningBalanceType>C"
                      "</OpeningBalanceType><Remarks>Итог</Remarks>"),
      BuyerLine("1", "1", "D", "120.5", "<BuyerTotalTaxAmount>18</BuyerTotalTaxAmount>")));
  EXPECT_EQ(Response(),
            "<Document-Coacsu><Coacsu-Header><DocumentFunctionCode>R</DocumentFunctionCode>"
            "<CoacsuNumber>12/3</CoacsuNumber><CoacsuDate>2024-03-01</CoacsuDate>"
            "<PeriodStartDate>2024-01-01</PeriodStartDate><PeriodEndDate>2024-03-31"
            "</PeriodEndDate><OpeningBalance>10.5</OpeningBalance><OpeningBalanceType>C"
            "</OpeningBalanceType><Remarks><![CDATA[Итог]]></Remarks><Currency>RUB</Currency>"
            "</Coacsu-Header><Coacsu-Parties><Buyer><ILN>4607000000001</ILN></Buyer><Seller>"
            "<ILN>4607000000002</ILN><CodeByBuyer>K-77</CodeByBuyer></Seller></Coacsu-Parties>"
            "<Coacsu-Lines><Line><Line-Item><LineNumber>1</LineNumber><DocumentType>1"
            "</DocumentType><DocumentNumber>СФ-1</DocumentNumber><DocumentDate>2024-02-01"
            "</DocumentDate><OperationType>1</OperationType><BuyerTotalGrossAmount>120.500"
            "</BuyerTotalGrossAmount><BuyerTotalTaxAmount>18.000</BuyerTotalTaxAmount>"
            "<BuyerBalanceType>D</BuyerBalanceType><SupplierTotalGrossAmount>120.500"
            "</SupplierTotalGrossAmount><SupplierTotalTaxAmount/><SupplierBalanceType>C"
            "</SupplierBalanceType></Line-Item></Line></Coacsu-Lines><Coacsu-Summary>"
            "<TotalLines>1</TotalLines></Coacsu-Summary></Document-Coacsu>");
}

// Each case puts one row of 14 cells and reads back its Line-Item. The balance-type cells, 9 for
// the buyer and 10 for the supplier, decide what is written. With C in both, the amounts come from
// cells 5 and 7, and 7,25 is written as 7.250. With -1 and an empty cell, the 5 and 6 in cells 4
// and 6 are not written and no balance-type element appears. A type without an amount is still
// written. Cell 13 fills both DocumentType and OperationType, 01.02.2024 becomes 2024-02-01, and &
// < > are escaped with entities.
TEST_F(WriterTest, TheLinesElementsByTheirCells) {
  struct Case {
    const char* name;
    std::vector<std::string> cells;  // columns 0 to 13
    std::string line_item;
  };
  const Case cases[] = {
      {"a credit on both sides",
       {"1", "", "N1", "01.02.2024", "", "7,25", "", "7,25", "U", "C", "C", "", "", "3"},
       "<LineNumber>1</LineNumber><DocumentType>3</DocumentType><DocumentNumber>N1"
       "</DocumentNumber><DocumentDate>2024-02-01</DocumentDate><OperationType>3</OperationType>"
       "<BuyerTotalGrossAmount>7.250</BuyerTotalGrossAmount><BuyerTotalTaxAmount/>"
       "<BuyerBalanceType>C</BuyerBalanceType><SupplierTotalGrossAmount>7.250"
       "</SupplierTotalGrossAmount><SupplierTotalTaxAmount/><SupplierBalanceType>C"
       "</SupplierBalanceType>"},
      {"no balance types, an empty date and reserved characters",
       {"2", "", "A&B <1>", "", "5", "", "6", "", "D", "-1", "", "", "", ""},
       "<LineNumber>2</LineNumber><DocumentType/><DocumentNumber>A&amp;B &lt;1&gt;"
       "</DocumentNumber><DocumentDate/><OperationType/><BuyerTotalGrossAmount/>"
       "<BuyerTotalTaxAmount/><SupplierTotalGrossAmount/><SupplierTotalTaxAmount/>"},
      {"a balance type without amount",
       {"3", "", "", "", "", "", "", "", "D", "D", "C", "", "", "1"},
       "<LineNumber>3</LineNumber><DocumentType>1</DocumentType><DocumentNumber/><DocumentDate/>"
       "<OperationType>1</OperationType><BuyerTotalGrossAmount/><BuyerTotalTaxAmount/>"
       "<BuyerBalanceType>D</BuyerBalanceType><SupplierTotalGrossAmount/>"
       "<SupplierTotalTaxAmount/><SupplierBalanceType>C</SupplierBalanceType>"},
  };
  // Parties and the off-line start are set once for all cases. Node reads only the first
  // Line-Item, so each case relies on PutLines leaving only its own row.
  WriteParties();
  StartOffLine();
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    PutLines({t.cells});
    EXPECT_EQ(Node("/Document-Coacsu/Coacsu-Lines/Line/Line-Item"),
              "<Line-Item>" + t.line_item + "</Line-Item>");
  }
}

TEST_F(WriterTest, TheHeadersKeptValues) {
  WriteParties();
  StartOffLine();
  struct Case {
    const char* name;
    KeptStatementValues kept;
    std::string tail;  // the header after PeriodEndDate
  };
  // An opening type of X is dropped while D is written. A remark holding "]]>" is split so that
  // "a]]" closes one section and ">b" opens the next. A CR goes between two sections as the
  // reference &#13;, because an XML parser turns a CR inside a section into a line feed.
  const Case cases[] = {
      {"another opening type, no remark",
       {.opening_balance = "3", .opening_balance_type = "X"},
       "<OpeningBalance>3</OpeningBalance><Remarks/><Currency/>"},
      {"a debit opening",
       {.opening_balance = "3", .opening_balance_type = "D"},
       "<OpeningBalance>3</OpeningBalance><OpeningBalanceType>D</OpeningBalanceType><Remarks/>"
       "<Currency/>"},
      {"a remark holding the end of a section",
       {.remarks = "a]]>b & <c>"},
       "<OpeningBalance/><Remarks><![CDATA[a]]]]><![CDATA[>b & <c>]]></Remarks><Currency/>"},
      {"a remark of two lines, whose CR a section cannot keep",
       {.remarks = "Итог\r\nза квартал"},
       "<OpeningBalance/><Remarks><![CDATA[Итог]]>&#13;<![CDATA[\nза квартал]]></Remarks>"
       "<Currency/>"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Assigning a whole KeptStatementValues leaves each field the case does not name at its
    // default, so nothing carries over from the case before.
    c().Kept = t.kept;
    const std::string header = Node("/Document-Coacsu/Coacsu-Header");
    const std::string tail = "</PeriodEndDate>" + t.tail + "</Coacsu-Header>";
    // Only the end of the header is compared. std::min keeps substr's start in range when the
    // header is shorter than the tail, as "no document" would be; substr(0) then yields the whole
    // string, and the failure shows it.
    EXPECT_EQ(header.substr(header.size() - std::min(header.size(), tail.size())), tail);
  }
  // No lines: an empty line list and TotalLines; today's date while the picker holds none.
  w().dtCoacsuDate.SetCheckBox(true);
  w().dtCoacsuDate.SetValue(std::nullopt);
  EXPECT_EQ(Node("/Document-Coacsu/Coacsu-Lines"), "<Coacsu-Lines/>");
  EXPECT_EQ(Node("/Document-Coacsu/Coacsu-Summary"),
            "<Coacsu-Summary><TotalLines/></Coacsu-Summary>");
  EXPECT_EQ(Node("/Document-Coacsu/Coacsu-Header/CoacsuDate"),
            "<CoacsuDate>2024-03-15</CoacsuDate>");
}

// A line holding what is no date or no number is never written: the build names the line and
// its field and gives no document.
TEST_F(WriterTest, ALineThatCannotBeWrittenIsNamedAndNoDocumentIsBuilt) {
  struct Case {
    const char* name;
    std::vector<std::string> cells;  // columns 0 to 13 of line 2
    std::string text;
  };
  // "1.234,5" mixes grouping with a decimal comma and is refused, though either separator alone is
  // read. 1e309 overflows a double. The hidden cell 12 is named by its element,
  // SupplierTotalTaxAmount, where visible cells are named by their captions.
  const Case cases[] = {
      {"a date cell that is no date",
       {"2", "", "N", "вчера", "", "", "", "", "U", "", "", "", "", ""},
       "В позиции № 2 неправильная величина в поле ‘Дата’"},
      {"a supplier debit that is no number",
       {"2", "", "N", "", "", "", "NaN", "", "U", "", "D", "", "", ""},
       "В позиции № 2 неправильная величина в поле ‘По данным поставщика - Дебет’"},
      {"a grouped buyer credit",
       {"2", "", "N", "", "", "1.234,5", "", "", "D", "C", "", "", "", ""},
       "В позиции № 2 неправильная величина в поле ‘По данным ТС - Кредит’"},
      {"a hidden tax beyond the double range",
       {"2", "", "N", "", "", "", "", "", "D", "", "", "", "1e309", ""},
       "В позиции № 2 неправильная величина в поле ‘SupplierTotalTaxAmount’"},
  };
  WriteParties();
  StartOffLine();
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    page_.ClearMessages();
    PutLines({{"1", "", "N", "", "", "", "5", "", "U", "", "D", "", "", ""}, t.cells});
    EXPECT_FALSE(c().MakeCOACSUResponse());
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    EXPECT_EQ(page_.Messages()[0].text, t.text);
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
  }
}

// Amounts read with either separator, as the totals read them, in a "." locale too.
TEST_F(WriterTest, AmountsWithEitherSeparatorAreWrittenWithThreeDecimalsAndAPoint) {
  // With "." as the locale's separator, "5,5" is still read, so reading does not follow the
  // locale. Every amount is written with a point and three decimals.
  support::UseSeparator(".");
  WriteParties();
  StartOffLine();
  struct Case {
    std::string debit;
    std::string written;
  };
  for (const Case& t : {Case{"5,5", "5.500"}, Case{"5.5", "5.500"}, Case{"7", "7.000"}}) {
    SCOPED_TRACE(t.debit);
    PutLines({{"1", "", "N", "", "", "", t.debit, "", "U", "", "D", "", "", "1"}});
    EXPECT_EQ(Node("//SupplierTotalGrossAmount"),
              "<SupplierTotalGrossAmount>" + t.written + "</SupplierTotalGrossAmount>");
    // Przelicz recomputes the totals from the same grid. Its supplier-debit total must equal the
    // written amount normalized to three decimals; for example, 5,5 gives 5.500 in both, so the
    // document and the totals read the cell alike.
    c().Przelicz();
    EXPECT_EQ(Total(kSumSupplierDebit), numbers::NormalizedNumber(t.written, 3));
  }
}

// The bare tree holds only the fixed DocumentFunctionCode R. Elements such as OpeningBalanceType
// and Remarks are absent until a build adds them.
TEST_F(WriterTest, TheSkeleton) {
  EXPECT_EQ(NewCoacsuDocument().Xml(),
            "<Document-Coacsu><Coacsu-Header><DocumentFunctionCode>R</DocumentFunctionCode>"
            "<CoacsuNumber/><CoacsuDate/><PeriodStartDate/><PeriodEndDate/><OpeningBalance/>"
            "<Currency/></Coacsu-Header><Coacsu-Parties><Buyer><ILN/></Buyer><Seller><ILN/>"
            "<CodeByBuyer/></Seller></Coacsu-Parties><Coacsu-Lines/><Coacsu-Summary>"
            "<TotalLines/></Coacsu-Summary></Document-Coacsu>");
  xml::Document doc = NewCoacsuDocument();
  // The new Note goes after the existing TotalLines, and the < in its text is escaped as an
  // entity.
  InsertXmlElement(doc, "/Document-Coacsu/Coacsu-Summary", "Note", "x<y", "");
  EXPECT_EQ(doc.SelectSingleNode("/Document-Coacsu/Coacsu-Summary").Xml(),
            "<Coacsu-Summary><TotalLines/><Note>x&lt;y</Note></Coacsu-Summary>");
}

}  // namespace
}  // namespace kvad::reconciliation
