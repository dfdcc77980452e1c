/*
 * Tests IsoCodes and its picker dialog on a headless container. The tests cover the grid's
 * contents and look, and how Accept, Back, Escape and closing by the frame leave
 * SelectedIsoCountry. They also cover one-row selection and CheckIsoCode's matching of codes and
 * picked texts. A user's actions are queued with OnModalAs under the dialog's name and run when
 * ShowPicker opens it modally. Grid row n holds the table entry at index n-1, under the header
 * row.
 */
#include "invoice/common/dlg_iso_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "invoice/common/country_codes.h"
#include "tests/support/headless_container.h"

namespace kvad::invoice {
namespace {

class IsoCodesTest : public ::testing::Test {
 protected:
  // The grid row of a code (the table's order).
  static int RowOf(std::string_view code) {
    // Starts at 1 because row 0 is the header. Returns -1 for a code not in the table.
    int row = 1;
    for (const CountryCode& c : CountryCodes()) {
      if (c.code == code) return row;
      ++row;
    }
    return -1;
  }
  // Queues a user who clicks the row (0: leaves the current row) and presses a button.
  void PickRow(int row, bool accept) {
    // The row is clicked in column 1, the code column. With row 0 nothing is clicked, and the grid
    // stays on its starting row, which is 0.
    page_.OnModalAs<DlgIsoCodes>("DlgIsoCodes", [this, row, accept](DlgIsoCodes& dlg) {
      if (row > 0) page_.ClickCell(dlg.grdISO, row, 1);
      page_.Click(accept ? dlg.btnAccept : dlg.btnCancel);
    });
  }

  headless::HeadlessContainer page_;
  // Built after page_, which it uses as its host.
  IsoCodes codes_{&page_};
};

// 236 codes plus the header make 237 rows. TextArray counts cells row by row over 2 columns, so
// index 472 is row 236, column 0: the last country.
TEST_F(IsoCodesTest, TheTableHasItsCountriesInGridOrder) {
  ASSERT_EQ(CountryCodes().size(), 236u);
  forms::Grid& grid = codes_.Picker().grdISO;
  EXPECT_EQ(grid.Rows(), 237);
  EXPECT_EQ(grid.Cols(), 2);
  EXPECT_EQ(grid.TextArray(0), "Название");
  EXPECT_EQ(grid.TextArray(1), "код ISO");
  EXPECT_EQ(grid.TextArray(2), "Австралия");
  EXPECT_EQ(grid.TextArray(3), "AU");
  EXPECT_EQ(grid.TextArray(472), "Япония");
  EXPECT_EQ(grid.TextArray(473), "JP");
  EXPECT_EQ(grid.TextMatrix(RowOf("RU"), 0), "Россия");
  EXPECT_EQ(grid.TextMatrix(RowOf("CI"), 0), "Кот-д'Ивуар");
}

TEST_F(IsoCodesTest, LooksAsTheUsersKnowIt) {
  DlgIsoCodes& dlg = codes_.Picker();
  forms::Grid& grid = dlg.grdISO;
  EXPECT_EQ(dlg.Caption(), "ISO коды стран.");
  EXPECT_EQ(dlg.btnAccept.Caption(), "&Добавить");
  EXPECT_EQ(dlg.btnCancel.Caption(), "&Назад");
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.ColWidth(0), 3000);
  EXPECT_EQ(grid.ColAlignment(1), forms::CellAlign::kCenterCenter);
  EXPECT_EQ(grid.BackColor(), forms::kWhite);
  EXPECT_EQ(grid.BackColorFixed(), forms::Rgb(30, 134, 159));
  EXPECT_EQ(grid.BackColorSel(), forms::Rgb(30, 134, 159));
  EXPECT_EQ(grid.ForeColorFixed(), forms::kWhite);
  EXPECT_EQ(grid.ForeColorSel(), forms::kWhite);
  for (int c = 0; c < 2; ++c) {
    const forms::CellFormat& header = grid.FormatAt(0, c);
    EXPECT_EQ(header.font_bold, true);
    EXPECT_EQ(header.font_size, 10.0);
    EXPECT_EQ(header.alignment, forms::CellAlign::kCenterCenter);
  }
  EXPECT_EQ(grid.Row(), 0);
}

// The result is the code in brackets followed by the name, with any brackets the name already has
// kept.
TEST_F(IsoCodesTest, AcceptGivesTheCodeInBracketsAndTheName) {
  PickRow(RowOf("RU"), true);
  codes_.ShowPicker(nullptr);
  EXPECT_EQ(codes_.SelectedIsoCountry, "(RU)Россия");
  EXPECT_FALSE(codes_.Picker().Visible());

  PickRow(RowOf("AI"), true);  // a name with brackets of its own
  codes_.ShowPicker(nullptr);
  EXPECT_EQ(codes_.SelectedIsoCountry, "(AI)Ангилья о. (GB)");
  EXPECT_TRUE(page_.Problems().empty());
}

// Back leaves SelectedIsoCountry as it was: empty before any Accept, and the last accepted country
// after one.
TEST_F(IsoCodesTest, BackKeepsWhatWasThere) {
  PickRow(RowOf("DE"), false);
  codes_.ShowPicker(nullptr);
  EXPECT_EQ(codes_.SelectedIsoCountry, "");  // nothing accepted since loading

  PickRow(RowOf("DE"), true);
  codes_.ShowPicker(nullptr);
  PickRow(RowOf("FR"), false);
  codes_.ShowPicker(nullptr);
  EXPECT_EQ(codes_.SelectedIsoCountry, "(DE)Германия");
}

// A click on the name column selects the row too. Escape in the grid hides the dialog without
// changing the selection.
TEST_F(IsoCodesTest, AClickOnTheNamePicksTheCountryAndEscapeGoesBack) {
  page_.OnModalAs<DlgIsoCodes>("DlgIsoCodes", [this](DlgIsoCodes& dlg) {
    page_.ClickCell(dlg.grdISO, RowOf("FI"), 0);
    page_.Click(dlg.btnAccept);
  });
  codes_.ShowPicker(nullptr);
  EXPECT_EQ(codes_.SelectedIsoCountry, "(FI)Финляндия");

  page_.OnModalAs<DlgIsoCodes>("DlgIsoCodes", [this](DlgIsoCodes& dlg) {
    page_.ClickCell(dlg.grdISO, RowOf("DE"), 0);
    page_.PressKey(dlg.grdISO, forms::kKeyEscape);
    EXPECT_FALSE(dlg.Visible());
  });
  codes_.ShowPicker(nullptr);
  EXPECT_EQ(codes_.SelectedIsoCountry, "(FI)Финляндия");
  EXPECT_TRUE(page_.Problems().empty());
}

// On the header row the two captions are used, and "код ISO" comes out without its blank.
TEST_F(IsoCodesTest, AcceptOnTheHeaderRowGivesTheCaptions) {
  PickRow(0, true);
  codes_.ShowPicker(nullptr);
  EXPECT_EQ(codes_.SelectedIsoCountry, "(кодISO)Название");
}

// Closing by the frame unloads the picker but keeps the last selection. Loading the picker again
// clears it.
TEST_F(IsoCodesTest, ClosingByTheFrameUnloadsThePicker) {
  PickRow(RowOf("PL"), true);
  codes_.ShowPicker(nullptr);
  page_.OnModalAs<DlgIsoCodes>("DlgIsoCodes",
                               [this](DlgIsoCodes& dlg) { page_.CloseByFrame(dlg); });
  codes_.ShowPicker(nullptr);
  EXPECT_FALSE(codes_.IsPickerLoaded());
  EXPECT_EQ(codes_.SelectedIsoCountry, "(PL)Польша");
  codes_.Picker();  // loaded afresh
  EXPECT_EQ(codes_.SelectedIsoCountry, "");
}

// A mouse down turns Redraw off until the mouse up. Dragging from row 3 to row 7 moves Row along
// with RowSel, so only one row stays selected; Shift+Down behaves the same way.
TEST_F(IsoCodesTest, DraggingOrShiftSelectsOneRowOnly) {
  page_.OnModalAs<DlgIsoCodes>("DlgIsoCodes", [this](DlgIsoCodes& dlg) {
    forms::Grid& grid = dlg.grdISO;
    page_.ClickCell(grid, 3, 1);
    grid.on_mouse_down.Raise(forms::kLeftButton, 0, 0, 0);
    EXPECT_FALSE(grid.Redraw());
    grid.UserSelectTo(7, 1);
    EXPECT_EQ(grid.Row(), 7);
    EXPECT_EQ(grid.RowSel(), 7);
    EXPECT_EQ(grid.ColSel(), 1);
    grid.on_mouse_up.Raise(forms::kLeftButton, 0, 0, 0);
    EXPECT_TRUE(grid.Redraw());

    page_.PressKey(grid, forms::kKeyDown, forms::kShiftMask);
    EXPECT_EQ(grid.Row(), 8);
    EXPECT_EQ(grid.RowSel(), 8);

    // Once Shift is released a selection may span rows again.
    page_.PressKey(grid, forms::kKeyShift, 0);
    EXPECT_TRUE(grid.Redraw());
    grid.UserSelectTo(10, 1);
    EXPECT_EQ(grid.Row(), 8);
    EXPECT_EQ(grid.RowSel(), 10);
    page_.Click(dlg.btnAccept);
  });
  codes_.ShowPicker(nullptr);
  // Row 8 is accepted, which is table index 7.
  EXPECT_EQ(codes_.SelectedIsoCountry,
            "(" + std::string(CountryCodes()[7].code) + ")" + std::string(CountryCodes()[7].name));
}

// CheckIsoCode upper-cases the text in place. It matches a two-letter code on its own, or a
// bracketed code at the start. Empty text counts as found, with an empty code. When nothing is
// found, IsoCodeChecked keeps its previous value.
TEST_F(IsoCodesTest, CheckIsoCodeRecognisesCodesAndPickedTexts) {
  struct Case {
    const char* text;
    bool found;
    const char* code;  // IsoCodeChecked afterwards (it keeps "PREV" when not found)
    const char* upper;
  };
  const Case cases[] = {
      {"(RU)Россия", true, "RU", "(RU)РОССИЯ"},
      {"(ru)Россия", true, "RU", "(RU)РОССИЯ"},
      {"ru", true, "RU", "RU"},
      {"(ee)", true, "EE", "(EE)"},
      {"RUS", false, "PREV", "RUS"},
      {"(RU", false, "PREV", "(RU"},
      {"R", false, "PREV", "R"},
      {"XX", false, "PREV", "XX"},
      {"Россия", false, "PREV", "РОССИЯ"},
      {"", true, "", ""},
  };
  for (const Case& c : cases) {
    // Both outputs start at values the case does not expect, so each one has to be written.
    codes_.IsoCodeChecked = "PREV";
    codes_.IsoCodeFound = !c.found;
    std::string text = c.text;
    codes_.CheckIsoCode(text);
    EXPECT_EQ(codes_.IsoCodeFound, c.found) << c.text;
    EXPECT_EQ(codes_.IsoCodeChecked, c.code) << c.text;
    EXPECT_EQ(text, c.upper);
  }
}

// Empty text is checked without loading the picker. A real code loads it, and loading clears
// SelectedIsoCountry.
TEST_F(IsoCodesTest, ACheckThatNeedsTheTableLoadsThePicker) {
  std::string empty;
  codes_.CheckIsoCode(empty);
  EXPECT_FALSE(codes_.IsPickerLoaded());
  codes_.SelectedIsoCountry = "(RU)Россия";
  std::string code = "de";
  codes_.CheckIsoCode(code);
  EXPECT_TRUE(codes_.IsPickerLoaded());
  EXPECT_EQ(codes_.SelectedIsoCountry, "");
}

}  // namespace
}  // namespace kvad::invoice
