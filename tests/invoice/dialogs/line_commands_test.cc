/*
 * Tests LineCommands, the add, edit, delete and double-click commands behind the invoice lines
 * grid. SetUp wires LineGridHooks to counters and to WriteRow, which copies the line dialog's
 * fields into a grid row, so a test can see which hooks a command called and with which mode. A
 * dialog interaction is queued with page.OnModalAs before the command runs; the command then shows
 * the modal DlgDodaj and the queued handler types and clicks as a user would.
 * btnEdytuj_Click(true) edits quietly, without any modal, and recomputes a row from its own cells.
 */
#include "invoice/dialogs/line_commands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/numbers/cdn.h"
#include "framework/numbers/dates.h"
#include "tests/invoice/dialogs/dialogs_fixture.h"

namespace kvad::invoice {
namespace {

using testing::CatalogAnswer;
using testing::Item;

// Every column of a line row; WriteRow and the row tables below index into these.
constexpr int kCols = 24;

// A control surface with a lines grid, the line dialog and the line commands. The row writer
// stands in for the control's: it copies the dialog's fields into the row as the document
// expects them.
class LineCommandsTest : public testing::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // Row 0 is the header and row 1 holds the first line; the first add fills row 1 without adding
    // a row.
    grid.SetCols(kCols);
    grid.SetRows(2);
    LineGridHooks hooks;
    hooks.surface = &surface;
    hooks.grid = &grid;
    hooks.line_count = &line_count;
    // The normal row height; a double-click on the name column doubles it to 480 and back.
    hooks.base_row_height = [] { return 240; };
    hooks.commit_cell_edits = [this] { ++commits; };
    // The mode is 1 for an add and 2 for an edit, as the tests read back from writes.
    hooks.write_row = [this](int row, int mode) { WriteRow(row, mode); };
    hooks.recalculate_totals = [this] { ++recalculations; };
    hooks.shade_row = [this](int row) { shaded.push_back(row); };
    // Mirrors the empty invoice: two rows with row 1 blanked, counted so the last delete can be
    // checked.
    hooks.clear_grids = [this] {
      grid.SetRows(2);
      for (int c = 0; c < kCols; ++c) grid.SetTextMatrix(1, c, "");
      ++clears;
    };
    hooks.start_cell_edit = [this] { ++cell_edits; };
    // The hooks capture this fixture, so the commands must not outlive it.
    commands = std::make_unique<LineCommands>(page, nullptr, dialog, std::move(hooks));
  }

  // Decimals are fixed per column: 3 for the quantity, 5 for the unit price and 2 for the amounts,
  // with the decimal separator the number helpers use.
  void WriteRow(int r, int mode) {
    DlgDodaj& d = *dialog;
    writes.push_back(mode);
    auto set = [&](int c, const std::string& v) { grid.SetTextMatrix(r, c, v); };
    set(1, d.txtEANProd.Text());
    set(2, d.txtNazwaProd.Text());
    set(3, numbers::FormatDecimals(d.txtIloscWart.Text(), 3));
    set(4, numbers::FormatDecimals(d.txtInvoiceUnitNetPrice.Text(), 5));
    set(5, text::Trim(d.cboxStawkaVAT.Text()));
    set(7, numbers::FormatDecimals(d.txtTaxAmount.Text(), 2));
    set(8, numbers::FormatDecimals(d.txtNetAmount.Text(), 2));
    set(16, numbers::FormatDecimals(d.txtGrossAmount.Text(), 2));
    set(17, d.txtKodKup.Text());
    set(18, d.txtKodSprzed.Text());
    set(19, d.ckbOpakZwrotne.Value() == 1 ? "RC" : "CU");
    set(22, d.symbolJednostkiMiary(d.cboxJednostkaMiary.ListIndex()));
    set(20, d.symbolKraj(d.comboCountry.ListIndex(), d.comboCountry.Text()));
    // Dereferenced without a check, so every write needs a date in dpCDN2.
    const forms::DateTime date = *d.dpCDN2.Value();
    const std::chrono::year_month_day ymd{std::chrono::year(date.year),
                                          std::chrono::month(static_cast<unsigned>(date.month)),
                                          std::chrono::day(static_cast<unsigned>(date.day))};
    set(21, numbers::JoinCDN(d.txtCDN1.Text(), numbers::FormatCDNDate(ymd, nullptr),
                             d.txtCDN3.Text(), d.txtCDN4.Text()));
    grid.SetRow(r);
    // Each write counts as a recalculation, which the delete test relies on when counting.
    ++recalculations;
  }

  // Queues a user who types a line into the dialog and accepts it; before_ok runs just before.
  void OnDialogTypeLine(const std::string& ean, const std::string& quantity,
                        std::function<void(DlgDodaj&)> before_ok = {}) {
    // Runs while the modal is up, so the label and the surface state seen here are those during
    // the dialog.
    page.OnModalAs<DlgDodaj>("DlgDodaj", [this, ean, quantity, before_ok](DlgDodaj& d) {
      shown_label = d.lblPozycjaTow.Caption();
      surface_enabled_meanwhile = surface.Enabled();
      page.Type(d.txtNazwaProd, "Гвоздь");
      page.Type(d.txtEANProd, ean);
      page.Type(d.txtIloscWart, quantity);
      // With quantity 10 this gives net 125,50 and, at 18%, gross 125,50 × 1,18 = 148,09, the
      // values the first add test reads.
      page.Type(d.txtInvoiceUnitNetPrice, "12,55");
      d.cboxStawkaVAT.UserSelect(0);  // 18,00
      d.cboxJednostkaMiary.UserSelect(1);
      page.Type(d.txtKodSprzed, "S-1");
      if (before_ok) before_ok(d);
      // ImageDodaj accepts the line as an add.
      page.Click(d.ImageDodaj);
    });
  }

  void AddLines(int n) {
    for (int i = 0; i < n; ++i) {
      // Lines get EANs "5900", "5901", … and quantities 1, 2, …, so a moved row can be told by its
      // EAN.
      OnDialogTypeLine("590" + std::to_string(i), std::to_string(i + 1));
      commands->btnDodaj_Click();
    }
  }

  std::vector<std::string> Row(int r) const {
    std::vector<std::string> cells;
    for (int c = 0; c < kCols; ++c) cells.push_back(grid.TextMatrix(r, c));
    return cells;
  }

  forms::Form surface{"KVADFakturaRU", &page, forms::FormKind::kSurface};
  forms::Grid& grid = surface.Add<forms::Grid>("grdPozycje");
  int line_count = 0;
  // Built on first use; its catalog service yields nullptr until a test sets has_catalog.
  forms::LazyForm<DlgDodaj> dialog{[this] {
    DlgDodaj::Services services;
    services.product_catalog = [this]() -> const xml::Document* {
      return has_catalog ? &catalog : nullptr;
    };
    services.countries = Countries();
    return std::make_unique<DlgDodaj>(page, std::move(services));
  }};
  std::unique_ptr<LineCommands> commands;
  std::vector<int> writes;
  std::vector<int> shaded;  // the rows the control was asked to shade by their check
  int commits = 0;
  int recalculations = 0;
  int clears = 0;
  int cell_edits = 0;
  std::string shown_label;
  bool surface_enabled_meanwhile = true;
};

TEST_F(LineCommandsTest, AddingToAnEmptyInvoiceFillsRowOne) {
  OnDialogTypeLine("5901234123457", "10");
  // The surface is disabled while the dialog is up and enabled again after; the line is written in
  // add mode and shaded.
  commands->btnDodaj_Click();
  EXPECT_EQ(line_count, 1);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(shown_label, "Товарная позиция № 1");
  EXPECT_FALSE(surface_enabled_meanwhile);
  EXPECT_TRUE(surface.Enabled());
  EXPECT_EQ(writes, std::vector<int>{1});
  EXPECT_EQ(shaded, std::vector<int>{1});
  EXPECT_EQ(Row(1)[0], "1");
  EXPECT_EQ(Row(1)[1], "5901234123457");
  EXPECT_EQ(Row(1)[3], "10,000");
  EXPECT_EQ(Row(1)[8], "125,50");
  EXPECT_EQ(Row(1)[16], "148,09");
  EXPECT_EQ(Row(1)[22], "KGM");
  EXPECT_EQ(Row(1)[19], "CU");
  EXPECT_EQ(dialog->Caption(), "Добавить товарную позицию");
  EXPECT_TRUE(grid.HasFocus());
}

TEST_F(LineCommandsTest, AddingAfterThreeLinesNumbersTheFourth) {
  AddLines(3);
  OnDialogTypeLine("5904", "4");
  commands->btnDodaj_Click();
  EXPECT_EQ(shown_label, "Товарная позиция № 4");
  EXPECT_EQ(line_count, 4);
  // After the first line each add grows the grid by one row: four lines take five rows with the
  // header.
  EXPECT_EQ(grid.Rows(), 5);
  EXPECT_EQ(grid.TextMatrix(4, 0), "4");
  EXPECT_EQ(grid.TextMatrix(4, 1), "5904");
}

TEST_F(LineCommandsTest, ClosingTheDialogAddsNothing) {
  page.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) { page.Click(d.ImageZamknij); });
  // Closing writes nothing and adds no line, yet the grid regains the focus and the surface is
  // enabled again.
  commands->btnDodaj_Click();
  EXPECT_EQ(line_count, 0);
  EXPECT_TRUE(writes.empty());
  EXPECT_TRUE(grid.HasFocus());
  EXPECT_TRUE(surface.Enabled());
}

TEST_F(LineCommandsTest, EditingWithoutLinesDoesNothing) {
  // With no lines the command returns false and opens no dialog or commit.
  EXPECT_FALSE(commands->btnEdytuj_Click(false));
  EXPECT_TRUE(page.ModalForms().empty());
  EXPECT_EQ(commits, 0);
}

TEST_F(LineCommandsTest, EditingALineAndAcceptingWithoutChangeKeepsIt) {
  AddLines(2);
  // These cells are loaded into the dialog's boxes and must come back unchanged through WriteRow.
  grid.SetTextMatrix(2, 21, "12345678/150308/1234567");
  grid.SetTextMatrix(2, 20, "DE");
  grid.SetTextMatrix(2, 17, "B-7");
  const std::vector<std::string> before = Row(2);
  grid.SetRow(2);
  page.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    shown_label = d.lblPozycjaTow.Caption();
    EXPECT_EQ(d.Caption(), "Издание товарной позиции");
    EXPECT_EQ(d.txtCDN1.Text(), "12345678");
    EXPECT_EQ(d.dpCDN2.Value()->ToString(), "2008-03-15 00:00:00");
    EXPECT_EQ(d.txtCDN3.Text(), "1234567");
    EXPECT_EQ(d.txtCDN4.Text(), "");
    EXPECT_EQ(d.comboCountry.Text(), "DE");
    EXPECT_TRUE(d.ImageModyfikuj.Visible());
    EXPECT_FALSE(d.ImageDodaj.Visible());
    page.Click(d.ImageModyfikuj);
  });
  shaded.clear();
  // A dialog edit returns false; only the quiet path below returns true on success.
  EXPECT_FALSE(commands->btnEdytuj_Click(false));
  EXPECT_EQ(shown_label, "Товарная позиция № 2");
  EXPECT_EQ(Row(2), before);
  EXPECT_EQ(writes.back(), 2);
  // The line is shaded as its check judges it, not painted complete.
  EXPECT_EQ(shaded, std::vector<int>{2});
  EXPECT_TRUE(surface.Enabled());
}

// The dialog reports what its command opened it for; its OK caption is text only, and a
// caption changed or translated on the way turns no add into an edit or back.
TEST_F(LineCommandsTest, TheOkAddsOrEditsByTheCommandWhateverItsCaption) {
  // Captions in Polish, in Russian and empty; none of them may change which write mode follows.
  struct Case {
    const char* add_caption;
    const char* edit_caption;
  } cases[] = {{"&Zatwierdz", "&Dodaj"}, {"&Добавить", "&Подтвердить"}, {"", ""}};
  AddLines(1);
  for (const Case& c : cases) {
    const int lines_before = line_count;
    OnDialogTypeLine("5901234123457", "10",
                     [&c](DlgDodaj& d) { d.btnDodaj.SetCaption(c.add_caption); });
    commands->btnDodaj_Click();
    EXPECT_EQ(writes.back(), 1) << c.add_caption;
    EXPECT_EQ(line_count, lines_before + 1) << c.add_caption;

    grid.SetRow(1);
    page.OnModalAs<DlgDodaj>("DlgDodaj", [this, &c](DlgDodaj& d) {
      d.btnDodaj.SetCaption(c.edit_caption);
      page.Click(d.ImageModyfikuj);
    });
    commands->btnEdytuj_Click(false);
    EXPECT_EQ(writes.back(), 2) << c.edit_caption;
    EXPECT_EQ(line_count, lines_before + 1) << c.edit_caption;
  }
}

TEST_F(LineCommandsTest, EditingALineWithoutSupplierCodeCarriesNoneOver) {
  AddLines(2);
  grid.SetTextMatrix(2, 18, "");
  grid.SetRow(1);
  page.OnModal("DlgDodaj",
               [this](forms::Form& f) { page.Click(static_cast<DlgDodaj&>(f).ImageZamknij); });
  commands->btnEdytuj_Click(false);  // line 1 leaves its code in the dialog
  grid.SetRow(2);
  page.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    EXPECT_EQ(d.txtKodSprzed.Text(), "");
    page.Click(d.ImageZamknij);
  });
  commands->btnEdytuj_Click(false);
}

TEST_F(LineCommandsTest, QuietEditKeepsTheLinesOwnRateAndItemType) {
  for (const char* sep : {",", "."}) {
    SCOPED_TRACE(sep);
    // Run with both separators, since the row text is written with whichever is in use.
    UseSeparator(sep);
    const std::string s = sep;
    line_count = 1;
    grid.SetRows(2);
    const std::vector<std::string> line = {"1",
                                           "5901",
                                           "Доска",
                                           "2" + s + "000",
                                           "100" + s + "00000",
                                           "20" + s + "00",
                                           "",
                                           "1" + s + "00",  // a stale VAT amount, recomputed
                                           "999" + s + "00",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "0" + s + "00",
                                           "",
                                           "S-9",
                                           "RC",
                                           "",
                                           "",
                                           "PCE",
                                           ""};
    for (int c = 0; c < kCols; ++c) grid.SetTextMatrix(1, c, line[c]);
    grid.SetRow(1);
    // Returns true and opens no modal; the row is recomputed from its own quantity, price and
    // rate.
    EXPECT_TRUE(commands->btnEdytuj_Click(true));
    EXPECT_TRUE(page.ModalForms().empty());
    EXPECT_EQ(grid.TextMatrix(1, 5), "20" + s + "00");
    EXPECT_EQ(grid.TextMatrix(1, 19), "RC");
    // 2 × 100 = 200 net, 20% of it is 40 VAT and 240 gross, replacing the stale 999,00 and 1,00.
    EXPECT_EQ(grid.TextMatrix(1, 8), "200" + s + "00");
    EXPECT_EQ(grid.TextMatrix(1, 7), "40" + s + "00");
    EXPECT_EQ(grid.TextMatrix(1, 16), "240" + s + "00");
  }
}

TEST_F(LineCommandsTest, QuietEditLeavesALineThatFailsItsCheckAsItWas) {
  AddLines(1);
  grid.SetTextMatrix(1, 22, "");  // no unit
  grid.SetTextMatrix(1, 3, "7,000");
  const std::vector<std::string> before = Row(1);
  const std::size_t writes_before = writes.size();
  // The missing unit fails the line's check: nothing is written, no box is raised and the row is
  // left as it was.
  EXPECT_FALSE(commands->btnEdytuj_Click(true));
  EXPECT_EQ(Row(1), before);
  EXPECT_EQ(writes.size(), writes_before);
  EXPECT_TRUE(page.Messages().empty());
  EXPECT_TRUE(surface.Enabled());
}

TEST_F(LineCommandsTest, ADictionaryProductTakesTheLinesOwnValuesOverTheDictionarys) {
  has_catalog = true;
  // The dictionary item differs from the line in name, rate, unit and price, and has a code where
  // the line has none.
  catalog.LoadXml(CatalogAnswer({Item("5901", "Доска", "18", "KGM", "50", "D-1")}));
  dialog->dic_sorted = true;  // as the control's start-up loads it
  dialog->SortAndLoadDictionaries();
  line_count = 1;
  const std::vector<std::string> line = {"1",     "5901",      "Доска дубовая",
                                         "2,000", "100,00000", "Неоподаткований",
                                         "",      "",          "",
                                         "",      "",          "",
                                         "",      "",          "",
                                         "",      "",          "",
                                         "",      "CU",        "",
                                         "",      "PCE",       ""};
  for (int c = 0; c < kCols; ++c) grid.SetTextMatrix(1, c, line[c]);
  // The line's own name, price, rate and unit win; only its empty supplier code is taken from the
  // dictionary.
  EXPECT_TRUE(commands->btnEdytuj_Click(true));
  EXPECT_EQ(grid.TextMatrix(1, 2), "Доска дубовая");
  EXPECT_EQ(grid.TextMatrix(1, 4), "100,00000");
  EXPECT_EQ(grid.TextMatrix(1, 5), "Неоподаткований");
  EXPECT_EQ(grid.TextMatrix(1, 18), "D-1");  // empty in the line: the dictionary's
  EXPECT_EQ(grid.TextMatrix(1, 22), "PCE");
  // The untaxed rate adds nothing: 2 × 100,00 gives a gross equal to the net, 200,00.
  EXPECT_EQ(grid.TextMatrix(1, 16), "200,00");
}

TEST_F(LineCommandsTest, DeletingRenumbersAndTheLastLineClearsTheGrids) {
  AddLines(3);
  recalculations = 0;
  grid.SetRow(2);
  // Deleting the middle of three lines moves the third up and renumbers from 1, with one
  // recalculation and the grid redrawn.
  commands->btnUsun_Click();
  EXPECT_EQ(line_count, 2);
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(2, 0), "2");
  EXPECT_EQ(grid.TextMatrix(2, 1), "5902");  // the third line moved up
  EXPECT_EQ(recalculations, 1);
  EXPECT_TRUE(grid.Redraw());
  commands->btnUsun_Click();
  // The last line's delete calls clear_grids once instead of removing row 1.
  commands->btnUsun_Click();
  EXPECT_EQ(line_count, 0);
  EXPECT_EQ(clears, 1);
  commands->btnUsun_Click();  // nothing left
  // Deleting with no lines left adds no recalculation: three deletes of lines made three.
  EXPECT_EQ(recalculations, 3);
}

TEST_F(LineCommandsTest, DoubleClickActsByColumn) {
  // With no lines a double-click does nothing.
  commands->grdPozycje_DblClick();  // no lines: nothing
  AddLines(1);
  grid.SetRow(1);
  grid.SetCol(2);
  commands->grdPozycje_DblClick();
  EXPECT_EQ(grid.RowHeight(1), 480);
  commands->grdPozycje_DblClick();
  EXPECT_EQ(grid.RowHeight(1), 240);
  grid.SetCol(4);
  commands->grdPozycje_DblClick();
  grid.SetCol(3);
  commands->grdPozycje_DblClick();
  grid.SetCol(5);
  commands->grdPozycje_DblClick();
  // Columns 4, 3 and 5 were double-clicked but only two in-cell edits started.
  EXPECT_EQ(cell_edits, 2);
  page.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) { page.Click(d.ImageZamknij); });
  grid.SetCol(1);
  commands->grdPozycje_DblClick();
  // The modal list holds every dialog shown in the test: the one from AddLines and the one column
  // 1 opened.
  EXPECT_EQ(page.ModalForms().size(), 2u);
}

}  // namespace
}  // namespace kvad::invoice
