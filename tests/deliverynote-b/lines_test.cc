// The gross-price edition's arithmetic and line commands: each line's amounts from its prices,
// the gross amount from the gross price alone, the rate rows and the net and tax totals only
// when every line has a rate and a net price; the edit command's labels, the add command that
// cannot add a line, and the gross amount edited in place.

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "tests/deliverynote-b/gross_fixture.h"

namespace kvad::deliverynote_b {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct ArithmeticCase {
  const char* name;
  const char* quantity;
  const char* net_price;
  const char* gross_price;
  const char* rate;
  // The line's tax, net and gross amounts; the totals' net, tax and gross; the rate row's tax.
  const char* tax;
  const char* net;
  const char* gross;
  const char* total_net;
  const char* total_tax;
  const char* total_gross;
  const char* rate_tax;
};

class ArithmeticTest : public OffLineGrossTest,
                       public ::testing::WithParamInterface<ArithmeticCase> {};

TEST_P(ArithmeticTest, TheRecalculationFillsLineRatesAndTotals) {
  const ArithmeticCase& k = GetParam();
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"},
          {kColEan, "4600000000017"},
          {kColQuantity, k.quantity},
          {kColNetPrice, k.net_price},
          {kColRate, k.rate},
          {kColGrossPrice, k.gross_price},
          {kColUnit, "PCE"}});
  c().LineCount = 1;
  c().btnPrzelicz_Click();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(1, kColTaxAmount), k.tax);
  EXPECT_EQ(Cell(1, kColNetAmount), k.net);
  EXPECT_EQ(Cell(1, kColGrossAmount), k.gross);
  const forms::Grid& totals = w().grdSuma;
  EXPECT_EQ(totals.TextMatrix(1, kSumLines), "1");
  EXPECT_EQ(totals.TextMatrix(1, kSumNetAmount), k.total_net);
  EXPECT_EQ(totals.TextMatrix(1, kSumTaxAmount), k.total_tax);
  EXPECT_EQ(totals.TextMatrix(1, kSumGrossAmount), k.total_gross);
  EXPECT_EQ(w().grdStawki.TextMatrix(1, kRateTaxAmount), k.rate_tax);
  EXPECT_EQ(c().CompleteLineCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArithmeticTest,
    ::testing::Values(ArithmeticCase{"TwoAtTen", "2", "10", "11,8", "18", "3,600", "20,000",
                                     "23,600", "20,000", "3,600", "23,600", "3,600"},
                      // Net plus tax (1,186) is not the gross amount.
                      ArithmeticCase{"GrossFromTheGrossPriceAlone", "3", "0,335", "0,395", "18",
                                     "0,181", "1,005", "1,185", "1,005", "0,181", "1,185", "0,181"},
                      // Rounded once from the product (0,010462), not first to four decimals.
                      ArithmeticCase{"AProductRoundedOnce", "0,001", "10,462", "12,345", "18",
                                     "0,002", "0,010", "0,012", "0,010", "0,002", "0,012", "0,002"},
                      // The amounts come from the prices as given, not from 0,123.
                      ArithmeticCase{"PricesKeepTheirDecimals", "1234567,125", "0,1234", "0,1234",
                                     "18", "27422,205", "152345,583", "152345,583", "152345,583",
                                     "27422,205", "152345,583", "27422,205"},
                      ArithmeticCase{"Untaxed", "2", "10", "11,8", kUntaxed, "", "20,000", "23,600",
                                     "20,000", "0,000", "23,600", "0,000"},
                      // No rate rows and no net or tax totals; the count and the gross total still.
                      ArithmeticCase{"NoNetPrice", "2", "", "11,8", "18", "", "", "23,600", "", "",
                                     "23,600", ""}),
    [](const ::testing::TestParamInfo<ArithmeticCase>& info) { return info.param.name; });

// The rate rows and the totals are exact sums of the lines.
TEST_F(OffLineGrossTest, TheRateRowsAndTotalsAreExactSums) {
  const char* prices[] = {"999999999999,999", "0,002"};
  for (int r = 1; r <= 2; ++r) {
    PutRow(w().grdPozycje, r,
           {{kColNumber, std::to_string(r)},
            {kColEan, r == 1 ? "4600000000017" : "4600000000024"},
            {kColQuantity, "1"},
            {kColNetPrice, prices[r - 1]},
            {kColRate, kUntaxed},
            {kColGrossPrice, prices[r - 1]},
            {kColUnit, "PCE"}});
  }
  c().LineCount = 2;
  c().btnPrzelicz_Click();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(w().grdStawki.TextMatrix(1, kRateNetAmount), "1000000000000,001");
  const forms::Grid& totals = w().grdSuma;
  EXPECT_EQ(totals.TextMatrix(1, kSumNetAmount), "1000000000000,001");
  EXPECT_EQ(totals.TextMatrix(1, kSumGrossAmount), "1000000000000,001");
  EXPECT_EQ(c().CompleteLineCount, 2);
}

// Lines each within the reach of a number whose gross or net amounts add up past it: the line
// that first takes the note's gross or net total past the reach is refused by that amount. A
// third line without a net price or rate leaves the net and tax totals unwritten, so only the
// gross total is judged.
TEST_F(OffLineGrossTest, ALineTakingATotalPastTheReachIsRefusedByItsAmount) {
  const std::string e36 = std::string(36, '0');
  struct Case {
    const char* name;
    const char* price;  // gross and, where the line has one, net price, x 10^36
    bool net;
    const char*
        third_gross;  // a third line's gross price, without net price or rate; nullptr: none
    int refused;      // 0: none
    const char* field;
  };
  const std::string minus_60 = "-60" + e36;
  const Case cases[] = {
      {"within", "40", true, nullptr, 0, ""},
      {"gross", "60", false, nullptr, 2, "Wartosc Brutto"},
      {"net and gross", "60", true, nullptr, 2, "Wartosc Netto"},
      {"no net total, gross back within", "60", true, minus_60.c_str(), 0, ""},
      {"no net total, gross past", "60", true, "1", 2, "Wartosc Brutto"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    for (int r = 1; r <= 2; ++r) {
      PutRow(w().grdPozycje, r,
             {{kColNumber, std::to_string(r)},
              {kColEan, "4600000000017"},
              {kColQuantity, "1"},
              {kColNetPrice, k.net ? k.price + e36 : ""},
              {kColRate, k.net ? kUntaxed : ""},
              {kColGrossPrice, k.price + e36},
              {kColUnit, "PCE"}});
    }
    c().LineCount = 2;
    if (k.third_gross != nullptr) {
      PutRow(w().grdPozycje, 3,
             {{kColNumber, "3"},
              {kColEan, "4600000000017"},
              {kColQuantity, "1"},
              {kColGrossPrice, k.third_gross},
              {kColUnit, "PCE"}});
      c().LineCount = 3;
    }
    c().btnPrzelicz_Click();
    EXPECT_EQ(c().CompleteLineCount, c().LineCount - (k.refused == 0 ? 0 : 1));
    if (k.refused == 0) continue;
    EXPECT_FALSE(c().FirstEmptyLineField(k.refused));
    EXPECT_EQ(c().EmptyLineFieldName, k.field);
  }
}

TEST_F(OffLineGrossTest, AGrossAmountThatIsNoNumberIsLeftOutOfTheGrossTotal) {
  PutRow(w().grdPozycje, 1,
         {{kColEan, "4600000000017"}, {kColQuantity, "1,000"}, {kColGrossAmount, "5,000"}});
  PutRow(w().grdPozycje, 2,
         {{kColEan, "4600000000024"}, {kColQuantity, "1,000"}, {kColGrossAmount, "x"}});
  c().LineCount = 2;
  c().RecalculateTotals();
  // Neither line is complete (no gross price), the first still counts in the gross total.
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumLines), "0");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "5,000");
}

TEST_F(OffLineGrossTest, ALineOfQuantityZeroTakesNoTotalsAwayAndAddsNoRate) {
  // Not written: one without a net price, one at a rate no written line has.
  PutRow(w().grdPozycje, 1,
         {{kColEan, "4600000000017"}, {kColQuantity, "0"}, {kColGrossPrice, "5"}});
  PutRow(w().grdPozycje, 2,
         {{kColEan, "4600000000024"},
          {kColQuantity, "0,000"},
          {kColNetPrice, "5"},
          {kColRate, "10"},
          {kColGrossPrice, "5,5"}});
  PutRow(w().grdPozycje, 3,
         {{kColEan, "4600000000031"},
          {kColQuantity, "2"},
          {kColNetPrice, "10"},
          {kColRate, "18"},
          {kColGrossPrice, "11,8"}});
  c().LineCount = 3;
  c().btnPrzelicz_Click();
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "20,000");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumTaxAmount), "3,600");
  EXPECT_EQ(w().grdStawki.Rows(), 2);
  EXPECT_EQ(w().grdStawki.TextMatrix(1, kRateRate), "18,00");
  const std::optional<xml::Document> note = c().MakeInvoice();
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->SelectNodes("//Tax-Summary-Line").size(), 1u);
  EXPECT_EQ(note->SelectSingleNode("//TotalNetAmount").Text(), "20.000");
}

class CommandsTest : public OffLineGrossTest {
 protected:
  // A line of the order without net price or rate, a customs number in its own column.
  void PutOrderedLine() {
    PutRow(w().grdPozycje, 1,
           {{kColNumber, "1"},
            {kColEan, "4600000000017"},
            {kColQuantity, "2,000"},
            {kColGrossPrice, "11,800"},
            {kColOrderedQuantity, "2,000"},
            {kColCustomsNumber, "10130010/251209/0001234/7"},
            {kColUnit, "PCE"}});
    c().LineCount = 1;
    w().grdPozycje.SetRow(1);
  }
};

TEST_F(CommandsTest, TheEditShowsTheLinesPricesAndCommitsTheGrossAmount) {
  PutOrderedLine();
  // What an earlier line left in the labels goes.
  c().LineDialog().lblNetPriceValue.SetCaption("9,000");
  c().LineDialog().lblTaxRateValue.SetCaption("10");
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.lblNetPriceValue.Caption(), "");
    EXPECT_EQ(d.lblTaxRateValue.Caption(), "");
    EXPECT_EQ(d.lblGrossPriceValue.Caption(), "11,800");
    EXPECT_EQ(d.txtCDN1.Text(), "10130010");
    EXPECT_EQ(d.dpCDN2.Value(), forms::DateTime::Date(2009, 12, 25));
    EXPECT_EQ(d.txtCDN3.Text(), "0001234");
    EXPECT_EQ(d.txtCDN4.Text(), "7");
    EXPECT_FALSE(d.lblGrossPriceValue.Visible() && d.txtCenaBrutto.Visible());
    d.txtIloscWart.SetText("1");
    d.ImageModyfikuj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(1, kColGrossAmount), "11,800");
  EXPECT_EQ(Cell(1, kColNetAmount), "");
  EXPECT_EQ(Cell(1, kColCustomsNumber), "10130010/251209/0001234/7");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumGrossAmount), "11,800");
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumNetAmount), "");
}

TEST_F(CommandsTest, TheAddCommandCannotAddALine) {
  std::string message;
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [this, &message](DlgDodaj& d) {
    EXPECT_EQ(d.lblGrossPriceValue.Caption(), "");
    d.txtEANProd.SetText("4600000000017");
    d.txtIloscWart.SetText("1");
    d.ImageDodaj.UserClick();
    if (!page_.Messages().empty()) message = page_.Messages().back().text;
    d.ImageZamknij.UserClick();
  });
  c().LineDialog().lblGrossPriceValue.SetCaption("5");
  // Not offered: run from code, the command still adds nothing.
  EXPECT_FALSE(w().btnDodaj.Enabled());
  c().btnDodaj_Click();
  EXPECT_THAT(message, ::testing::HasSubstr("Нет или ошибочная величина для поля 'Цена c НДС'"));
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_TRUE(c().Surface().Enabled());
}

// Lines of the gross-price note come from the order or a load: not even the TORVANE partner,
// who types an EAN in the first edition, is offered the add command.
TEST_F(GrossTest, TheTorvanePartnerIsNotOfferedTheAddCommandEither) {
  Open(kTorvaneIln);
  WriteParties();
  StartOffLine();
  EXPECT_FALSE(w().btnDodaj.Enabled());
  ASSERT_TRUE(page_.Click(w().btnNowy));
  EXPECT_FALSE(w().btnDodaj.Enabled());
  EXPECT_TRUE(w().btnEdytuj.Enabled());
}

TEST_F(CommandsTest, TheGrossAmountIsEditedInPlace) {
  PutOrderedLine();
  w().grdPozycje.SetCol(kColGrossAmount);
  c().grdPozycje_DblClick();
  EXPECT_TRUE(w().txtEdycja.Visible());
}

TEST_F(CommandsTest, TheRecalculationShadesAnIncompleteLineUpToTheOrdersLineNumber) {
  PutOrderedLine();
  w().grdPozycje.SetTextMatrix(1, kColGrossPrice, "");
  c().btnPrzelicz_Click();
  EXPECT_EQ(BackColor(1, kColOrderLineNumber), deliverynote::kIncompleteLine);
  EXPECT_EQ(BackColor(1, kColGrossAmount), deliverynote::kIncompleteLine);
  EXPECT_EQ(BackColor(1, kColQor), forms::kWhite);
  EXPECT_EQ(c().CompleteLineCount, 0);
  c().LogLinesReport();
  EXPECT_EQ(c().EmptyLineFieldName, "Cena brutto");
}

class TraceTest : public GrossTest {
 protected:
  void SetUp() override {
    GrossTest::SetUp();
    WriteParties();
    Bag("DebugLevel", "4");
    StartOffLine();
  }
};

TEST_F(TraceTest, TheEditWritesOnlyItsCustomsDateLines) {
  PutRow(w().grdPozycje, 1,
         {{kColEan, "4600000000017"},
          {kColQuantity, "1,000"},
          {kColGrossPrice, "5,000"},
          {kColCustomsNumber, "10130010/251209/0001234"}});
  c().LineCount = 1;
  c().btnPrzelicz_Click();
  EXPECT_EQ(Cell(1, kColGrossAmount), "5,000");
  const std::string log = ReadFile(Path("ACMEFaktura.log"));
  EXPECT_NE(log.find("Edycja: cdnTab(1)=251209"), std::string::npos) << log;
  for (const char* line : {"PRZED IF QUIETMODE", "WALIDACJA", "PO KLIKNIECU W btnEdytuj"}) {
    EXPECT_EQ(log.find(line), std::string::npos) << line;
  }
}

constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";

// A line whose number the arithmetic cannot take, as a loaded note holds it (with its amounts).
struct UnusableCase {
  const char* name;
  const char* quantity;
  const char* net_price;
  const char* rate;
  const char* gross_price;
  const char* field;  // the field the line check names
};

class UnusableNumberTest : public GrossTest, public ::testing::WithParamInterface<UnusableCase> {
 protected:
  void SetUp() override {
    GrossTest::SetUp();
    WriteParties();
    Start();
    page_.ClearMessages();
    portal_.ClearRequests();
    portal_.Answer(kUploadPage,
                   "<send-document-response><submission-status>OK</submission-status>"
                   "</send-document-response>");
    w().txtNrFakt.SetText("Н-1");
    w().txtNrZamow.SetText("З-77");
    w().txtILNDeliveryPoint.SetCaption("4607000000019");
  }
};

TEST_P(UnusableNumberTest, TheLineIsIncompleteAndNothingIsSavedOrSent) {
  const UnusableCase& k = GetParam();
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"},
          {kColEan, "4600000000017"},
          {kColQuantity, k.quantity},
          {kColNetPrice, k.net_price},
          {kColRate, k.rate},
          {kColGrossPrice, k.gross_price},
          {kColTaxAmount, "3,600"},
          {kColNetAmount, "20,000"},
          {kColGrossAmount, "23,600"}});
  c().LineCount = 1;
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  EXPECT_FALSE(c().FirstEmptyLineField(1));
  EXPECT_EQ(c().EmptyLineFieldName, k.field);
  EXPECT_EQ(BackColor(1, kColRate), deliverynote::kIncompleteLine);
  const std::string lines = "Не все обязательные поля заполнены в позициях продуктов.";
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(lines));
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(lines + "\r\nДокумент не может быть отправлен."));
  EXPECT_THAT(page_.ModalForms(), IsEmpty());
  EXPECT_THAT(Targets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableNumberTest,
    ::testing::Values(
        // A rate is a percentage, from 0 to 100.
        UnusableCase{"RatePastAWhole", "2", "10", "99999999999999999999", "11,8", "Stawka VAT"},
        UnusableCase{"RateJustPastAWhole", "2", "10", "100,01", "11,8", "Stawka VAT"},
        UnusableCase{"RateNaN", "2", "10", "NaN", "11,8", "Stawka VAT"},
        UnusableCase{"RateBeyondDouble", "2", "10", "1e309", "11,8", "Stawka VAT"},
        UnusableCase{"NetPriceWithCurrency", "2", "10,00 руб", "18", "11,8", "Cena netto"},
        UnusableCase{"NetPriceGrouped", "2", "1,234.50", "18", "11,8", "Cena netto"},
        // Past the 38 whole digits a number reaches: the amount a price makes.
        UnusableCase{"GrossAmountPastTheReach", "1000", "10", "18",
                     "999999999999999999999999999999999999", "Wartosc Brutto"}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

// The dialog's commit shows no rate list to validate, so it traces no such step either.
TEST_F(TraceTest, ACommitFromTheDialogTracesNoRateListStep) {
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"},
          {kColEan, "4600000000017"},
          {kColQuantity, "1,000"},
          {kColGrossPrice, "5,000"}});
  c().LineCount = 1;
  w().grdPozycje.SetRow(1);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    d.txtIloscWart.SetText("2");
    d.ImageModyfikuj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_EQ(Cell(1, kColQuantity), "2,000");
  const std::string log = ReadFile(Path("ACMEFaktura.log"));
  EXPECT_EQ(log.find("CBOX VALIDATE VAT"), std::string::npos) << log;
}

}  // namespace
}  // namespace kvad::deliverynote_b
