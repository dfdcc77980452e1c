// The header: a new note, the lookup of a widget by name, the grids' titles and the order-date
// picker each control keeps for itself.

#include <gmock/gmock.h>

#include "tests/deliverynote/control/note_fixture.h"
#include "tests/support/headless_container.h"

namespace kvad::deliverynote {
namespace {

// Column counts, titles and widths of the three grids. The tax-amount column and the taxable-basis
// sum column still carry titles but have a width of 0.
TEST_F(OffLineNoteTest, GridsAreLaidOutAndTitled) {
  const forms::Grid& lines = w().grdPozycje;
  EXPECT_EQ(lines.Cols(), 26);
  EXPECT_EQ(w().grdSuma.Cols(), 5);
  EXPECT_EQ(w().grdStawki.Cols(), 5);
  EXPECT_EQ(lines.TextMatrix(0, kColNumber), "№");
  EXPECT_EQ(lines.TextMatrix(0, first::kColCustomsNumber), "ГТД");
  EXPECT_EQ(lines.TextMatrix(0, kColItemType), "Jednostka miary");
  EXPECT_EQ(lines.ColWidth(kColName), 2800);
  EXPECT_EQ(lines.ColWidth(first::kColCustomsNumber), 1670);
  EXPECT_EQ(lines.ColWidth(kColTaxAmount), 0);
  EXPECT_EQ(w().grdSuma.TextMatrix(0, first::kSumTaxableBasis), "Итоговая сумма к налогообложению");
  EXPECT_EQ(w().grdSuma.ColWidth(first::kSumTaxableBasis), 0);
  EXPECT_EQ(w().grdStawki.TextMatrix(0, kRateNetAmount), "Сумма без НДС для ставки");
}

// A new note clears the note and order numbers, the line grid, LineCount and the lines total. It
// sets both dates to 2024-03-15, whatever they held, and clears the tax invoice date. It keeps the
// tax invoice number, the delivery point and the taxable-basis cell.
TEST_F(OffLineNoteTest, ANewNoteEmptiesTheNumbersAndGridsAndKeepsTheTaxInvoiceNumber) {
  DeliveryNoteSurface& s = w();
  s.txtNrFakt.SetText("Н-1");
  s.txtNrZamow.SetText("З-1");
  s.txtTaxInvoiceNumber.SetText("СФ-9");
  s.txtILNDeliveryPoint.SetCaption("4607000000019");
  s.txtDataFakt.SetValue(forms::DateTime::Date(2020, 1, 2));
  s.grdPozycje.SetRows(3);
  s.grdPozycje.SetTextMatrix(2, kColEan, "4600000000017");
  s.grdSuma.SetTextMatrix(1, kSumLines, "2");
  s.grdSuma.SetTextMatrix(1, first::kSumTaxableBasis, "kept");
  c().LineCount = 2;
  ASSERT_TRUE(page_.Click(s.btnNowy));
  EXPECT_THAT(page_.Messages(), ::testing::IsEmpty());
  EXPECT_EQ(s.txtNrFakt.Text(), "");
  EXPECT_EQ(s.txtNrZamow.Text(), "");
  EXPECT_EQ(s.txtTaxInvoiceNumber.Text(), "СФ-9");
  EXPECT_EQ(s.txtILNDeliveryPoint.Caption(), "4607000000019");
  EXPECT_EQ(s.txtDataFakt.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_EQ(s.txtDataZamow.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_TRUE(s.txtTaxInvoiceDate.IsNull());
  // Two rows remain: the title row and one empty line.
  EXPECT_EQ(s.grdPozycje.Rows(), 2);
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(s.grdSuma.TextMatrix(1, kSumLines), "");
  EXPECT_EQ(s.grdSuma.TextMatrix(1, first::kSumTaxableBasis), "kept");
}

// Lookup matches the control name exactly; a different case or an unknown name gives nullptr.
TEST_F(OffLineNoteTest, GetControlByNameIsExactAndCaseSensitive) {
  EXPECT_EQ(c().GetControlByName("txtDataZamow"), &w().txtDataZamow);
  EXPECT_EQ(c().GetControlByName("txtdatazamow"), nullptr);
  EXPECT_EQ(c().GetControlByName("nothing"), nullptr);
}

// Each FirstNote on its own container keeps its own order-date picker. Calling SetHeader on one
// must not change the other: the picker is disabled for that partner and enabled for the default
// partner, with no messages on either page.
TEST_F(OffLineNoteTest, TwoControlsKeepTheirOwnOrderDatePickers) {
  headless::HeadlessContainer torvane_page;
  torvane_page.Properties().Write("PartnerILN", kTorvaneIln);
  FirstNote torvane(torvane_page);
  torvane.ReadProperties(torvane_page.Properties());
  torvane.SetHeader();
  c().SetHeader();
  EXPECT_FALSE(torvane.Widgets().txtDataZamow.Enabled());
  EXPECT_TRUE(w().txtDataZamow.Enabled());
  EXPECT_THAT(page_.Messages(), ::testing::IsEmpty());
  EXPECT_THAT(torvane_page.Messages(), ::testing::IsEmpty());
}

// The add command is offered only where its line dialog can be confirmed: the TORVANE partner
// types a new line's EAN; every other partner's dialog takes none. So from the start, after a
// new note and after a load alike.
class AddCommandTest : public NoteTest,
                       public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// The parameter is a partner ILN and whether btnDodaj is enabled for it. The state is checked
// after the start, after btnNowy and after loading a note from file. btnEdytuj is enabled for
// every partner.
TEST_P(AddCommandTest, OfferedOnlyWhereTheLineDialogCanBeConfirmed) {
  const auto& [partner, offered] = GetParam();
  Open(partner);
  WriteParties();
  StartOffLine();
  EXPECT_EQ(w().btnDodaj.Enabled(), offered);
  ASSERT_TRUE(page_.Click(w().btnNowy));
  EXPECT_EQ(w().btnDodaj.Enabled(), offered);
  EXPECT_TRUE(w().btnEdytuj.Enabled());
  // A minimal note with numbers, a date, an order reference and no lines, enough for the load to
  // fill the note number.
  WriteFile("note.xml",
            "<Document-Invoice><Invoice-Header><InvoiceNumber>Н-5</InvoiceNumber><InvoiceDate>"
            "2024-03-12</InvoiceDate></Invoice-Header><Invoice-Reference><Order>"
            "<BuyerOrderNumber>З-77</BuyerOrderNumber></Order></Invoice-Reference>"
            "<Invoice-Lines/><Invoice-Summary><Tax-Summary/></Invoice-Summary>"
            "</Document-Invoice>");
  std::vector<std::string> texts;
  AnswerForms(texts, 1);
  ChooseFile(Path("note.xml"));
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_EQ(w().txtNrFakt.Text(), "Н-5");
  EXPECT_EQ(w().btnDodaj.Enabled(), offered);
}

// Of the three partners, only the kTorvaneIln partner is offered the add command.
INSTANTIATE_TEST_SUITE_P(Partners, AddCommandTest,
                         ::testing::Values(std::pair{kPartnerIln, false},
                                           std::pair{kSolmarIln, false},
                                           std::pair{kTorvaneIln, true}));

}  // namespace
}  // namespace kvad::deliverynote
