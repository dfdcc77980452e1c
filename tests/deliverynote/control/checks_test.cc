// The checks before a note leaves the control: the header, then each line's fields.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/deliverynote/control/note_fixture.h"

namespace kvad::deliverynote {
namespace {

using first::kColCustomsNumber;

// Each case is one header. The message is the only warning expected, or nullptr when the header
// passes; an empty focus leaves the focused control unchecked.
struct HeaderCase {
  const char* name;
  const char* number;
  const char* delivery_point;
  const char* order;
  const char* tax_invoice;
  bool tax_invoice_date;
  const char* message;  // nullptr: the header passes
  const char* focus;
};

class HeaderCheckTest : public OffLineNoteTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderCheckTest, FirstFailingFieldOnly) {
  const HeaderCase& h = GetParam();
  DeliveryNoteSurface& s = w();
  s.txtNrFakt.SetText(h.number);
  s.txtILNDeliveryPoint.SetCaption(h.delivery_point);
  s.txtNrZamow.SetText(h.order);
  s.txtTaxInvoiceNumber.SetText(h.tax_invoice);
  // The date is either a fixed day or cleared with nullopt, so a case can have a number without a
  // date or the reverse.
  if (h.tax_invoice_date) {
    s.txtTaxInvoiceDate.SetValue(forms::DateTime::Date(2024, 3, 1));
  } else {
    s.txtTaxInvoiceDate.SetValue(std::nullopt);
  }
  // SprawdzNaglowek returns true only when the header passes. Otherwise it shows a single warning
  // titled KVAD with the exclamation icon.
  const bool passed = c().SprawdzNaglowek();
  EXPECT_EQ(passed, h.message == nullptr);
  if (h.message) {
    // This uses ASSERT rather than EXPECT, so Messages()[0] is never read from an empty list.
    ASSERT_EQ(page_.Messages().size(), 1u);
    EXPECT_EQ(page_.Messages()[0].text, h.message);
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    // The delivery-point cases have an empty focus, so only their message is compared.
    if (*h.focus) {
      EXPECT_EQ(s.ActiveControl()->Name(), h.focus);
    }
  } else {
    EXPECT_THAT(page_.Messages(), ::testing::IsEmpty());
  }
}

// Blank counts as missing: spaces, a tab or a line break give the same warning as no text at all.
// The delivery point needs 13 digits; 12 digits, or letters among 13 characters, fail. A
// tax-invoice number and its date must come together, and having neither also passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderCheckTest,
    ::testing::Values(
        HeaderCase{"Complete", "Н-1", "4607000000019", "З-1", "", false, nullptr, ""},
        HeaderCase{"WithTaxInvoice", "Н-1", "4607000000019", "З-1", "СФ", true, nullptr, ""},
        HeaderCase{"NoNumber", "  ", "4607000000019", "З-1", "", false,
                   "Не задано поле 'Номер накладной'", "txtNrFakt"},
        // A pasted empty spreadsheet cell brings a tab or a line break: no number either.
        HeaderCase{"NumberOfATab", "\t", "4607000000019", "З-1", "", false,
                   "Не задано поле 'Номер накладной'", "txtNrFakt"},
        HeaderCase{"OrderOfALineBreak", "Н-1", "4607000000019", "\r\n", "", false,
                   "Пожалуйста, введите номер заказа.\r\nНомер заказа - обязательный.",
                   "txtNrZamow"},
        HeaderCase{"NoDeliveryPoint", "Н-1", "", "З-1", "", false,
                   "Не задано поле 'ILN адреса доставки'", ""},
        HeaderCase{"ShortDeliveryPoint", "Н-1", "460700000001", "З-1", "", false,
                   "Некорректное значение поля  'ILN адреса доставки'", ""},
        HeaderCase{"LettersInDeliveryPoint", "Н-1", "46070000000AB", "З-1", "", false,
                   "Некорректное значение поля  'ILN адреса доставки'", ""},
        HeaderCase{"NoOrder", "Н-1", "4607000000019", " ", "", false,
                   "Пожалуйста, введите номер заказа.\r\nНомер заказа - обязательный.",
                   "txtNrZamow"},
        HeaderCase{"TaxInvoiceWithoutDate", "Н-1", "4607000000019", "З-1", "СФ", false,
                   "Пожалуйста, введите дату счет-фактуры.", "txtTaxInvoiceDate"},
        HeaderCase{"TaxInvoiceDateWithoutNumber", "Н-1", "4607000000019", "З-1", "", true,
                   "Пожалуйста, введите номер счет-фактуры.", "txtTaxInvoiceNumber"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// Each case overwrites one column of a complete line. The failing field names the field
// FirstEmptyLineField should report, or is "" when the line should still pass.
struct LineCase {
  const char* name;
  int column;
  const char* value;
  const char* failing;  // "": complete
};

class LineCheckTest : public OffLineNoteTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineCheckTest, NamesTheFirstFailingField) {
  const LineCase& l = GetParam();
  // The base row is complete: EAN, quantity, net price 10,500 × 2 = 21,000 net, 18 % tax of 3,780,
  // both item codes and a customs number.
  PutRow(w().grdPozycje, 1,
         {{kColEan, "4600000000017"},
          {kColQuantity, "2,000"},
          {kColNetPrice, "10,500"},
          {kColRate, "18,00"},
          {kColTaxAmount, "3,780"},
          {kColNetAmount, "21,000"},
          {kColBuyerCode, "B-1"},
          {kColSupplierCode, "S-1"},
          {kColCustomsNumber, "10130010/150324/0001234"}});
  w().grdPozycje.SetTextMatrix(1, l.column, l.value);
  // The name is cleared first, so comparing it with "" shows the call named no field.
  c().EmptyLineFieldName = "";
  // FirstEmptyLineField is true for a complete line, and !*l.failing is true exactly when failing
  // is empty.
  EXPECT_EQ(c().FirstEmptyLineField(1), !*l.failing);
  EXPECT_EQ(c().EmptyLineFieldName, l.failing);
}

// An empty EAN passes because the base row holds both item codes, and an EAN present lets the
// buyer code be empty. Zero quantity and kUntaxed pass, while no rate or a negative quantity fail.
// 38 nines with ,9996 round at three decimals to 10^38, which is past 38 whole digits. A customs
// number may be empty or carry its date alone. Otherwise its parts are checked in turn: office of
// 8 characters (П allowed), date DDMMYY of a real day (29 February 2024 passes, 30 fails), serial
// of 7, and a fourth part of 3 passes but of 4 fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineCheckTest,
    ::testing::Values(
        LineCase{"Complete", kColEan, "4600000000017", ""},
        // The line dialog's rule, whichever road the line came by: 2 to 14 characters.
        LineCase{"EanOfOneDigit", kColEan, "1", "EAN produktu"},
        LineCase{"EanOfTwoDigits", kColEan, "46", ""},
        LineCase{"EanOf14Digits", kColEan, "46000000000170", ""},
        LineCase{"EanOf15Digits", kColEan, "460000000001700", "EAN produktu"},
        LineCase{"EanWithLetters", kColEan, "46000000A0017", "EAN produktu"},
        // An EAN is its digits: a sign, a separator or an exponent makes it none.
        LineCase{"EanWithASign", kColEan, "-4601234510011", "EAN produktu"},
        LineCase{"EanWithAComma", kColEan, "46012345,5", "EAN produktu"},
        LineCase{"EanWithAPoint", kColEan, "46012345.5", "EAN produktu"},
        LineCase{"EanWithAnExponent", kColEan, "4601e5", "EAN produktu"},
        LineCase{"NoEanWithBothCodes", kColEan, "", ""},
        LineCase{"EanPresentWithoutBuyerCode", kColBuyerCode, "", ""},
        LineCase{"NoQuantity", kColQuantity, "", "Zafakturowana ilosc"},
        LineCase{"NegativeQuantity", kColQuantity, "-1,000", "Zafakturowana ilosc"},
        LineCase{"ZeroQuantity", kColQuantity, "0,000", ""},
        LineCase{"PriceNoNumber", kColNetPrice, "x", "Cena netto"},
        LineCase{"Untaxed", kColRate, kUntaxed, ""}, LineCase{"NoRate", kColRate, "", "Stawka VAT"},
        LineCase{"NoTax", kColTaxAmount, "", "Wartosc VAT"},
        LineCase{"NoNet", kColNetAmount, "", "Wartosc Netto"},
        // Past the reach of a number, given or rounded there by the note's 3 decimals.
        LineCase{"TaxPastTheReach", kColTaxAmount, "1e40", "Wartosc VAT"},
        LineCase{"TaxRoundedPastTheReach", kColTaxAmount,
                 "99999999999999999999999999999999999999,9996", "Wartosc VAT"},
        LineCase{"NetRoundedPastTheReach", kColNetAmount,
                 "99999999999999999999999999999999999999,9996", "Wartosc Netto"},
        LineCase{"NoCustomsNumber", kColCustomsNumber, "", ""},
        LineCase{"CustomsDateOnly", kColCustomsNumber, "/150324/", ""},
        LineCase{"CustomsOfficeWithLetterP", kColCustomsNumber, "П0130010/150324/0001234", ""},
        LineCase{"CustomsOfficeShort", kColCustomsNumber, "1013001/150324/0001234",
                 "CustomsDeclarationNumber_1"},
        LineCase{"CustomsDateShort", kColCustomsNumber, "10130010/15032/0001234",
                 "CustomsDeclarationNumber_2"},
        LineCase{"CustomsDateDay32", kColCustomsNumber, "12345678/320124/1234567",
                 "CustomsDeclarationNumber_2"},
        LineCase{"CustomsDateFebruary30", kColCustomsNumber, "10130010/300224/0001234",
                 "CustomsDeclarationNumber_2"},
        LineCase{"CustomsDateFebruary29", kColCustomsNumber, "10130010/290224/0001234", ""},
        LineCase{"CustomsSerialShort", kColCustomsNumber, "10130010/150324/000123",
                 "CustomsDeclarationNumber_3"},
        LineCase{"CustomsFourthOfThree", kColCustomsNumber, "10130010/150324/0001234/123", ""},
        LineCase{"CustomsFourthOfFour", kColCustomsNumber, "10130010/150324/0001234/1234",
                 "CustomsDeclarationNumber_4"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// Lines each within the reach of a number whose amounts add up past it: the line that carries the
// note's totals, or a rate's row, as the note writes them (each rate's tax rounded once, on its
// net sum) past the reach is refused by its net amount, so no total past the reach is saved or
// sent. Only the totals written count: a negative net may bring a sum back within the reach.
TEST_F(OffLineNoteTest, ALineTakingTheTotalsPastTheReachIsRefusedByItsNet) {
  // e36 is 36 zeros followed by ,000, so "40" + e36 is 4 × 10^37. nines is the 38 whole digits a
  // number reaches, followed by the comma.
  const std::string e36 = std::string(36, '0') + ",000";
  const std::string nines = std::string(38, '9') + ",";
  struct Line {
    std::string net;
    const char* rate;
    std::string tax;
  };
  struct Case {
    const char* name;
    std::vector<Line> lines;
    // refused is the 1-based row expected to fail; every other row counts as complete.
    int refused;  // 0: none
  };
  // Traced: "net" gives 60 + 60 = 120 × 10^36, which is past. "gross" keeps the net at 90 but adds
  // 18 of tax for 108, and is still named by its net. "past partway" ends at 90, so no row is
  // refused. "net past with a negative net" reaches 101 of net and 92 gross. "a rate's row past"
  // ends at 99 net, but the 0,00 rate's row holds 99 + 50 = 149.
  const Case cases[] = {
      {"within", {{"40" + e36, "20,00", "8" + e36}, {"40" + e36, "20,00", "8" + e36}}, 0},
      {"net", {{"60" + e36, kUntaxed, "0"}, {"60" + e36, kUntaxed, "0"}}, 2},
      {"net of the third line",
       {{"40" + e36, kUntaxed, "0"}, {"40" + e36, kUntaxed, "0"}, {"40" + e36, kUntaxed, "0"}},
       3},
      {"gross", {{"45" + e36, "20,00", "9" + e36}, {"45" + e36, "20,00", "9" + e36}}, 2},
      // Each rate's tax rounds up: 0,0005 to 0,001 and 0,0045 to 0,005; the gross total 10^38.
      {"gross past by the rates' rounded taxes",
       {{nines + "964", "0,00", "0,000"}, {"0,005", "10,00", "0,001"}, {"0,025", "18,00", "0,005"}},
       3},
      // The taxes round down, to 0,000: the gross total is 38 nines and ,999.
      {"gross within by the rates' rounded taxes",
       {{nines + "993", "0,00", "0,000"}, {"0,004", "10,00", "0,000"}, {"0,002", "18,00", "0,000"}},
       0},
      {"past partway, within at the end",
       {{"60" + e36, "0,00", "0"}, {"60" + e36, "0,00", "0"}, {"-30" + e36, "0,00", "0"}},
       0},
      // The gross total is within: the negative net's tax takes off more than its net.
      {"net past with a negative net",
       {{"-50" + e36, "18,00", "-9" + e36}, {"99" + e36, "0,00", "0"}, {"52" + e36, "0,00", "0"}},
       3},
      {"a rate's row past, the totals within",
       {{"-50" + e36, "18,00", "-9" + e36}, {"99" + e36, "0,00", "0"}, {"50" + e36, "0,00", "0"}},
       3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const int lines = static_cast<int>(k.lines.size());
    // Rows are the header row plus the case's lines, which drops any third row the previous case
    // left behind.
    w().grdPozycje.SetRows(lines + 1);
    for (int r = 1; r <= lines; ++r) {
      const Line& line = k.lines[static_cast<std::size_t>(r - 1)];
      // Quantity 1 lets the net price equal the net amount, with any leading minus taken off. The
      // tax amount is written as given.
      PutRow(w().grdPozycje, r,
             {{kColEan, "4600000000017"},
              {kColQuantity, "1,000"},
              {kColNetPrice, line.net.substr(line.net.starts_with('-') ? 1 : 0)},
              {kColRate, line.rate},
              {kColTaxAmount, line.tax},
              {kColNetAmount, line.net},
              {kColBuyerCode, "B-1"},
              {kColSupplierCode, "S-1"}});
    }
    c().LineCount = lines;
    // CheckAndShadeLines fills CompleteLineCount from LineCount. The refused row is then asked for
    // its own field name.
    c().CheckAndShadeLines();
    EXPECT_EQ(c().CompleteLineCount, k.refused == 0 ? lines : lines - 1);
    if (k.refused == 0) continue;
    EXPECT_FALSE(c().FirstEmptyLineField(k.refused));
    EXPECT_EQ(c().EmptyLineFieldName, "Wartosc Netto");
  }
}

// With no EAN and only the supplier code, the line fails on the EAN field, since both item codes
// are needed to stand in for it.
TEST_F(OffLineNoteTest, AnEmptyEanNeedsBothItemCodes) {
  PutRow(w().grdPozycje, 1,
         {{kColQuantity, "2,000"},
          {kColNetPrice, "1,000"},
          {kColRate, "18,00"},
          {kColTaxAmount, "0,360"},
          {kColNetAmount, "2,000"},
          {kColSupplierCode, "S-1"}});
  EXPECT_FALSE(c().FirstEmptyLineField(1));
  EXPECT_EQ(c().EmptyLineFieldName, "EAN produktu");
}

TEST_F(OffLineNoteTest, ACustomsNumberIsFilledWithItsFirstAndThirdParts) {
  // Only the first and third parts together make a number filled. A date part alone, as in
  // CustomsDateOnly above, does not.
  EXPECT_TRUE(c().IsCDNFilled("10130010/150324/0001234"));
  EXPECT_FALSE(c().IsCDNFilled("/150324/0001234"));
  EXPECT_FALSE(c().IsCDNFilled("10130010/150324/"));
  EXPECT_FALSE(c().IsCDNFilled(""));
}

}  // namespace
}  // namespace kvad::deliverynote
