/*
 * Drives the line dialog through the fixture's headless page. It checks what OK, cancel and the
 * close box report in the shared members, and how the item function, action and VAT code change
 * which controls are shown or enabled. It also checks how fields tidy their text when left. The
 * last two tests go through the line roads: one covers the substitute box and a frame-closed
 * modal, the other a load in which one step throws.
 */
#include "productcatalogue-ext/dialogs/dlg_dodaj.h"

#include <gtest/gtest.h>

#include <memory>

#include "productcatalogue-ext/dialogs/code_tables.h"
#include "tests/productcatalogue-ext/dialogs/dialogs_fixture.h"

namespace kvad::catalogue {
namespace {

using testing::CatalogueDialogsTest;
using testing::FailingRenderer;

class LineDialogTest : public CatalogueDialogsTest {
 protected:
  // Refills the item-function list from kItemFunctions, so constants such as kFunctionNew index
  // the list directly.
  void FillFunctions(DlgDodaj& dlg) {
    dlg.cboxItemFunctionCode.Clear();
    for (std::string_view function : kItemFunctions) {
      dlg.cboxItemFunctionCode.AddItem(std::string(function));
    }
  }
  // Each call appends count lines, each with a GTIN and a name, and rebuilds the lookup over every
  // line so far. Two calls of one therefore give two products.
  void Products(int count) {
    for (int i = 0; i < count; ++i) {
      AddGridLine({{1, "460000000000" + std::to_string(i)}, {2, "Товар " + std::to_string(i)}});
    }
    lookup.Rebuild(grid, line_count, "ru");
  }
};

// OK reports the mode the road opened the dialog in; its caption is text only, and a caption
// changed or translated turns no add into a change or back.
TEST_F(LineDialogTest, OkAcceptsInItsModeWhateverItsCaptionAndCancelAndCloseBoxReportZero) {
  using dialog::LineMode;
  EXPECT_EQ(OpenDialog().Mode(), LineMode::kAdd);  // a dialog nobody set adds
  struct Case {
    LineMode mode;
    const char* caption;
    int expected;
  } cases[] = {{LineMode::kAdd, kCaptionAdd, 1},
               {LineMode::kEdit, kCaptionConfirm, 2},
               {LineMode::kEdit, kCaptionAdd, 2},
               {LineMode::kAdd, kCaptionConfirm, 1},
               {LineMode::kAdd, "Добавить", 1},
               {LineMode::kEdit, "&Confirm", 2},
               {LineMode::kAdd, "", 1}};
  for (const Case& c : cases) {
    DlgDodaj& dlg = OpenDialog();
    FillValidLine(dlg);
    FillFunctions(dlg);
    dlg.cboxItemFunctionCode.SetListIndex(kFunctionNew);
    dlg.SetMode(c.mode);
    dlg.btnDodaj.SetCaption(c.caption);
    // Reset before each click so a value left by the previous case cannot pass the check.
    members.bOK = 0;
    page.Click(dlg.btnDodaj);
    EXPECT_EQ(members.bOK, c.expected) << c.caption;
    EXPECT_FALSE(dlg.Visible());
  }
  DlgDodaj& dlg = OpenDialog();
  members.bOK = 1;
  page.Click(dlg.btnZamknij);
  EXPECT_EQ(members.bOK, 0);
  EXPECT_FALSE(dlg.Visible());

  OpenDialog();
  members.bOK = 1;
  // The frame's close box reports zero like cancel, and the dialog records that it was closed this
  // way.
  page.CloseByFrame(*dialog);
  EXPECT_EQ(members.bOK, 0);
  EXPECT_TRUE(dialog->ClosedByFrame());
}

TEST_F(LineDialogTest, SubstituteFunctionNeedsTwoProductsToShowItsControls) {
  Products(1);
  DlgDodaj& dlg = OpenDialog();
  FillFunctions(dlg);
  // Seeded so the check shows that, with one product, the substitute function leaves these
  // untouched.
  members.ZastEAN = "kept";
  members.ZastNumber = 3;
  dlg.cboxItemFunctionCode.SetListIndex(kFunctionSubstitute);
  EXPECT_FALSE(dlg.Command1.Visible());
  EXPECT_EQ(members.ZastEAN, "kept");
  EXPECT_EQ(members.ZastNumber, 3);

  Products(1);
  dlg.cboxItemFunctionCode.SetListIndex(kFunctionNew);
  // Typed while another function is chosen; choosing substitute with two products must clear it
  // along with the members.
  dlg.txtZamiennik.SetText("old");
  dlg.cboxItemFunctionCode.SetListIndex(kFunctionSubstitute);
  EXPECT_TRUE(dlg.Command1.Visible());
  EXPECT_TRUE(dlg.Label24.Visible());
  EXPECT_TRUE(dlg.txtZamiennik.Visible());
  EXPECT_EQ(members.ZastEAN, "");
  EXPECT_EQ(members.ZastNumber, -1);
  EXPECT_EQ(dlg.txtZamiennik.Text(), "");
  // Both buttons move right by the same 5160 when the substitute controls show, and back when they
  // hide.
  EXPECT_EQ(dlg.btnDodaj.Left(), 10560);
  EXPECT_EQ(dlg.btnZamknij.Left(), 12600);

  dlg.cboxItemFunctionCode.SetListIndex(kFunctionChange);
  EXPECT_FALSE(dlg.Command1.Visible());
  EXPECT_EQ(dlg.btnDodaj.Left(), 5400);
  EXPECT_EQ(dlg.btnZamknij.Left(), 7440);
}

TEST_F(LineDialogTest, ItemFunctionEnablesTheProductFieldsWithoutClearingThem) {
  DlgDodaj& dlg = OpenDialog();
  FillFunctions(dlg);
  dlg.txtNazwaProd.SetText("Молоко");
  const struct {
    int position;
    bool enabled;
  } cases[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, true}};
  for (const auto& c : cases) {
    dlg.cboxItemFunctionCode.SetListIndex(c.position);
    EXPECT_EQ(dlg.txtNazwaProd.Enabled(), c.enabled) << c.position;
    EXPECT_EQ(dlg.txtStackingFactor.Enabled(), c.enabled) << c.position;
    EXPECT_EQ(dlg.cboxKodVAT.Enabled(), c.enabled) << c.position;
    EXPECT_TRUE(dlg.txtNazwaProdRozszerzona.Enabled());
    EXPECT_EQ(dlg.txtNazwaProd.Text(), "Молоко");
  }
  dlg.ChangeVisibleAll(-1);
  EXPECT_FALSE(dlg.txtCenaNetto.Enabled());
}

TEST_F(LineDialogTest, ActionSwitchesBothUnitGroupsAndKeepsTheirTexts) {
  DlgDodaj& dlg = OpenDialog();
  dlg.txtEANTU.SetText("1");
  // Action 1 disables every field of both the TU and DU groups; action 0 enables them again with
  // their text intact.
  dlg.SetAction(1);
  for (forms::Widget* field : dlg.TUFields()) EXPECT_FALSE(field->Enabled()) << field->Name();
  for (forms::Widget* field : dlg.DUFields()) EXPECT_FALSE(field->Enabled()) << field->Name();
  dlg.SetAction(0);
  for (forms::Widget* field : dlg.TUFields()) EXPECT_TRUE(field->Enabled()) << field->Name();
  for (forms::Widget* field : dlg.DUFields()) EXPECT_TRUE(field->Enabled()) << field->Name();
  EXPECT_EQ(dlg.txtEANTU.Text(), "1");
}

TEST_F(LineDialogTest, ARatePickedOrTypedSetsTheStandardCodeAndCodeEKeepsTheRate) {
  DlgDodaj& dlg = OpenDialog();
  // Whatever rate is picked, the VAT code moves to its first entry, even from E.
  for (int i = 0; i < 3; ++i) {
    dlg.cboxKodVAT.SetListIndex(1);
    dlg.cboxStawkaVAT.SetListIndex(i);
    EXPECT_EQ(dlg.cboxKodVAT.ListIndex(), 0) << i;
  }
  // Choosing code E selects the rate at 2.
  dlg.cboxKodVAT.SetListIndex(1);
  EXPECT_EQ(dlg.cboxStawkaVAT.ListIndex(), 2);
  // A typed rate also pairs with the first code. Choosing E afterwards leaves the typed text in
  // place and adds no list entry.
  dlg.cboxStawkaVAT.SetText("zw.");
  EXPECT_EQ(dlg.symbolKodVAT(dlg.cboxKodVAT.ListIndex()), "S");
  dlg.cboxKodVAT.SetListIndex(1);
  EXPECT_EQ(dlg.cboxStawkaVAT.Text(), "zw.");
  EXPECT_EQ(dlg.cboxStawkaVAT.ListCount(), 3);

  // Picking the rate already shown pairs the code as well, though the rate's text stays.
  dlg.cboxStawkaVAT.SetListIndex(1);
  dlg.cboxKodVAT.SetListIndex(-1);
  // Re-picking the rate already shown is asserted to succeed, and it puts the code back on its
  // first entry.
  ASSERT_TRUE(dlg.cboxStawkaVAT.UserSelect(1));
  EXPECT_EQ(dlg.cboxKodVAT.ListIndex(), 0);
}

TEST_F(LineDialogTest, FieldsTidyTheirTextWhenLeft) {
  // The comma is set before the dialog loads, so numbers are tidied to it whichever separator was
  // typed.
  UseSeparator(",");
  DlgDodaj& dlg = OpenDialog();
  struct Case {
    forms::TextBox* box;
    const char* typed;
    const char* expected;
  } cases[] = {
      {&dlg.txtWaga, "2", "2,000"},
      {&dlg.txtCenaNetto, "1.5", "1,500"},
      {&dlg.txtWeightDU, "3,25", "3,250"},
      {&dlg.txtStackingFactor, " 2 ", "2"},
      {&dlg.txtNazwaProd, "  Сыр ", "Сыр"},
      {&dlg.txtStackingFactorTU, " 2 ", "2"},
      {&dlg.txtEANTU, "\t5\r\n", "5"},
      {&dlg.txtWaga, "abc", "abc"},
      // The price keeps decimals beyond the three; the other numbers are rounded to them.
      {&dlg.txtCenaNetto, "12.3456", "12,3456"},
      {&dlg.txtCenaNetto, "0,12345", "0,12345"},
      {&dlg.txtWaga, "0.12345", "0,123"},
      // A code's blanks take none of its box's limit: the whole code is kept.
      {&dlg.txtEANProd, " 46012345100281 ", "46012345100281"},
      {&dlg.txtKodKup, "  K-123456789012 ", "K-123456789012"},
  };
  for (const Case& c : cases) {
    // Moving focus to another box is what makes the edited box tidy its text on leaving.
    page.ReplaceText(*c.box, c.typed);
    page.Focus(dlg.txtKodSprzed);
    EXPECT_EQ(c.box->Text(), c.expected) << c.box->Name();
  }
  page.ReplaceText(dlg.txtCzasRealizacji, "12");
  EXPECT_EQ(dlg.txtCzasRealizacji.Text(), "12");
  // The box tidies itself on every key and keeps the caret where the user types.
  page.ReplaceText(dlg.txtCzasRealizacji, " 541 ");
  EXPECT_EQ(dlg.txtCzasRealizacji.Text(), "541");
  // Set from code, a decimal is rounded to a whole number: 7.6 becomes 8.
  dlg.txtCzasRealizacji.SetText("7.6");
  EXPECT_EQ(dlg.txtCzasRealizacji.Text(), "8");
  EXPECT_EQ(dlg.txtCenaNetto.Alignment(), forms::TextAlign::kRight);
  EXPECT_EQ(dlg.txtStackingFactorDU.Alignment(), forms::TextAlign::kRight);
  EXPECT_EQ(dlg.txtNazwaProd.Alignment(), forms::TextAlign::kLeft);
  EXPECT_EQ(dlg.txtNazwaProd.MaxLength(), 32);
  EXPECT_EQ(dlg.txtCzasRealizacji.MaxLength(), 3);
}

}  // namespace
}  // namespace kvad::catalogue

namespace kvad::catalogue {
namespace {

TEST_F(CatalogueDialogsTest, TheSubstituteBoxShowsThePickerAndTheCloseBoxLoadsTheDialogAnew) {
  DlgDodaj& dlg = OpenDialog();
  // Made visible so the page can click it; each click toggles the picker button.
  dlg.cbxZamiennik.SetVisible(true);
  page.Click(dlg.cbxZamiennik);
  EXPECT_TRUE(dlg.Command1.Visible());
  page.Click(dlg.cbxZamiennik);
  EXPECT_FALSE(dlg.Command1.Visible());

  // Closed by its frame, the road unloads the form; the members stay with the control.
  page.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    d.txtNazwaProd.SetText("Молоко");
    members.ZastEAN = "4600000000017";
    page.CloseByFrame(d);
  });
  // Hidden first so that the road shows the dialog afresh as a modal.
  dlg.Hide();
  roads->btnDodaj_Click();
  // After a frame close the road unloads the form. The next dereference therefore loads a new
  // dialog with empty fields and filled lists, while the members keep their values.
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_EQ(members.bOK, 0);
  EXPECT_EQ(members.ZastEAN, "4600000000017");
  EXPECT_EQ(dialog->txtNazwaProd.Text(), "");
  EXPECT_EQ(dialog->cboxJednostkaMiary.ListCount(), 11);
}

TEST_F(CatalogueDialogsTest, AFailingStepOfTheLoadIsReportedAndTheLaterStepsStillRun) {
  std::unique_ptr<FailingRenderer> renderer;
  // A separate lazy dialog whose factory attaches the renderer before loading, so filling the
  // VAT-code list throws inside Form_Load.
  forms::LazyForm<DlgDodaj> failing([&] {
    auto dlg = std::make_unique<DlgDodaj>(&page, members, lookup);
    renderer = std::make_unique<FailingRenderer>(dlg->cboxKodVAT, forms::Prop::kItems);
    dlg->AddObserver(renderer.get());
    return dlg;
  });
  DlgDodaj& dlg = *failing;
  // Detached once loaded, so no later change to that box throws.
  dlg.RemoveObserver(renderer.get());
  // Exactly one critical message names the load as the failing routine, and the lists filled after
  // the VAT codes still hold their entries.
  ASSERT_EQ(page.Messages().size(), 1u);
  EXPECT_EQ(page.Messages()[0].text, "Out of memory");
  EXPECT_EQ(page.Messages()[0].title, "Ошибка в: Form_Load() (Dodaj)");
  EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(dlg.cboxJednostkaMiary.ListCount(), 11);
  EXPECT_EQ(dlg.cboxStawkaVAT.ListCount(), 3);
  EXPECT_EQ(dlg.cboxItemType.ListCount(), 5);
  EXPECT_EQ(dlg.cboxLanguageCode.ListCount(), 2);
}

}  // namespace
}  // namespace kvad::catalogue
