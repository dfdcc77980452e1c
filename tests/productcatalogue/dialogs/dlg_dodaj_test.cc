// The line dialog on its own: the four code tables both ways, CheckVAT, the tidying of a field
// and the line check with its messages and focus.

#include "productcatalogue/dialogs/dlg_dodaj.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/productcatalogue/products_fixture.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/headless_container.h"

namespace kvad::products {
namespace {

// Tests the line dialog DlgDodaj on its own, in a headless container with a fixed locale and
// clock. Dialog() builds the dialog over the shared page, texts and members and runs its load, so
// captions and lists can be checked without showing it. WhileShown then shows that same dialog
// modally and runs a test body inside the page's modal hook, so Dialog() must come first. Most
// checks start from FillValid's accepted line and change one field. The dialog reports its outcome
// through members.bOK.
class DlgDodajTest : public ::testing::Test {
 protected:
  // The dialog with the test answer's texts, or with none (off line).
  DlgDodaj& Dialog(bool with_texts = true) {
    // Without texts the Translations keeps what it already holds; a fresh fixture holds none,
    // which is the off-line case.
    if (with_texts) {
      xml::Document answer;
      answer.LoadXml(AllTexts());
      texts.Replace(std::move(answer));
    }
    // A second call replaces the dialog, so references from an earlier call no longer point at a
    // live dialog.
    dialog = std::make_unique<DlgDodaj>(page, texts, members);
    // The load is what puts the translated captions and the code lists onto the widgets; tests
    // read them straight after this.
    dialog->EnsureLoaded();
    return *dialog;
  }
  // Runs `body` while the dialog is shown, as the user sees it.
  void WhileShown(const std::function<void(DlgDodaj&)>& body) {
    // The hook is set before Show because the modal Show is what runs it; Hide ends the showing so
    // Show can return.
    page.OnModalAs<DlgDodaj>("DlgDodaj", [&body](DlgDodaj& d) {
      body(d);
      d.Hide();
    });
    // Dereferences the member, so Dialog() must have been called.
    dialog->Show(forms::ShowMode::kModal);
  }
  // A line that passes every check.
  static void FillValid(DlgDodaj& d) {
    // Only the name, the EAN and the price are filled; the check accepts empty codes, discount,
    // pack size, weight and life time.
    d.txtNazwaProd.SetText("Milk");
    d.txtEANProd.SetText("4600000000017");
    d.txtKodSprzed.SetText("");
    d.txtKodKup.SetText("");
    d.txtCenaNetto.SetText("12,5");
    d.txtRabat.SetText("");
    d.txtIloscWOpak.SetText("");
    d.txtWaga.SetText("");
    d.txtCzasZyc.SetText("");
  }

  // Keeps number separators and dates fixed; UseSeparator changes the separator later in a test.
  support::FixedLocaleAndClock fixed;
  headless::HeadlessContainer page;
  translation::Translations texts;
  // Shared with the dialog, which writes bOK when it is closed.
  LineDialogMembers members;
  std::unique_ptr<DlgDodaj> dialog;
};

TEST_F(DlgDodajTest, TheLoadPutsTheTextsOnLabelsButtonsAndLists) {
  DlgDodaj& d = Dialog();
  EXPECT_EQ(d.lblNazwaProd.Caption(), T("DlgDodaj_lblNazwaProd"));
  EXPECT_EQ(d.lblRabat.Caption(), "");  // a key the answer lacks
  EXPECT_EQ(d.btnDodaj.Caption(), T("DlgDodaj_btnDodaj"));
  EXPECT_EQ(d.btnZamknij.Caption(), T("DlgDodaj_btnZamknij"));
  // The unit list holds nine entries, each its text and code, as "unit KGM" at index 1.
  EXPECT_EQ(d.cboxJednostkaMiary.ListCount(), 9);
  EXPECT_EQ(d.cboxJednostkaMiary.List(1), "unit KGM");
  EXPECT_EQ(d.cboxStawkaVAT.List(2), "0");
  EXPECT_EQ(d.cboxJednostkaCzasZyc.List(0), "period D");
  EXPECT_FALSE(d.cboxKodVAT.Visible());
  EXPECT_FALSE(d.txtPKWIU.Visible());
  EXPECT_EQ(d.txtEANProd.MaxLength(), 13);
  EXPECT_EQ(d.txtNazwaProd.MaxLength(), 70);
}

TEST_F(DlgDodajTest, OffLineEveryTextAndCodeIsEmpty) {
  DlgDodaj& d = Dialog(/*with_texts=*/false);
  EXPECT_EQ(d.lblNazwaProd.Caption(), "");
  EXPECT_EQ(d.btnDodaj.Caption(), "");
  // Off line each list keeps its item count (9, 2, 3 and 3), but every item is empty.
  const std::pair<forms::ComboBox*, int> lists[] = {{&d.cboxJednostkaMiary, 9},
                                                    {&d.cboxKodVAT, 2},
                                                    {&d.cboxStawkaVAT, 3},
                                                    {&d.cboxJednostkaCzasZyc, 3}};
  for (const auto& [list, size] : lists) {
    ASSERT_EQ(list->ListCount(), size) << list->Name();
    for (int i = 0; i < size; ++i) EXPECT_EQ(list->List(i), "");
  }
  // An empty code matches the first of the empty items, so index 0, while any real code finds
  // nothing.
  EXPECT_EQ(d.indexJednostkiMiary(""), 0);
  EXPECT_EQ(d.indexJednostkiMiary("PCE"), -1);
  EXPECT_EQ(d.symbolJednostkiMiary(3), "");
  d.cboxJednostkaMiary.SetText("box");
  // With index -1 the unit list's symbol falls back to whatever was typed into its box.
  EXPECT_EQ(d.symbolJednostkiMiary(-1), "box");
}

TEST_F(DlgDodajTest, CodeTablesBothWays) {
  DlgDodaj& d = Dialog();
  d.cboxJednostkaMiary.SetText("typed");
  struct Case {
    const char* name;
    std::function<std::string(int)> symbol;
    std::function<int(const std::string&)> index;
    int position;
    std::string code;
  };
  // Each case pairs a table's symbol and index lookups, so one loop checks that they invert each
  // other; for example, units: symbol(1) is "KGM" and index("KGM") is 1.
  const Case cases[] = {
      {"unit", [&d](int i) { return d.symbolJednostkiMiary(i); },
       [&d](const std::string& c) { return d.indexJednostkiMiary(c); }, 1, "KGM"},
      {"life-time unit", [&d](int i) { return d.symbolJednostkiCzasZyc(i); },
       [&d](const std::string& c) { return d.indexJednostkiCzasZyc(c); }, 2, "Y"},
      {"VAT category", [&d](int i) { return d.symbolKodVAT(i); },
       [&d](const std::string& c) { return d.indexKodVAT(c); }, 1, "Z"},
      {"VAT rate", [&d](int i) { return d.symbolStawkaVAT(i); },
       [&d](const std::string& c) { return d.indexStawkaVAT(c); }, 0, "20"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.symbol(k.position), k.code);
    EXPECT_EQ(k.index(k.code), k.position);
    // An index past the list gives an empty code, and an unknown code gives -1.
    EXPECT_EQ(k.symbol(12), "");
    EXPECT_EQ(k.index("nothing"), -1);
  }
  EXPECT_EQ(d.indexJednostkiMiary("kgm"), 1);  // letter case does not count
  EXPECT_EQ(d.symbolJednostkiMiary(-1), "typed");
  // The unit box takes typed text, but the VAT rate list gives nothing when no item is chosen.
  EXPECT_EQ(d.symbolStawkaVAT(-1), "");  // a fixed list's text with nothing chosen
}

TEST_F(DlgDodajTest, CheckVatCouplesTheCategoryAndTheRate) {
  DlgDodaj& d = Dialog();
  // The category is set first, then the rate, each raising its list's click as a choice does;
  // -1 leaves a list alone.
  struct Case {
    int category;
    int rate;
    int category_after;
    int rate_after;
  };
  // Trace {1, 2, 0, 2}: category 1 forces rate 0, and choosing rate 2 then forces category 0.
  const Case cases[] = {
      {1, -1, 1, 0},                  // the second category takes the first rate
      {-1, 1, 0, 1},                  // any rate but the first takes the first category
      {-1, 2, 0, 2}, {-1, 0, -1, 0},  // the first rate leaves the category
      {1, 2, 0, 2},                   // a changed line of the second category ends with the first
      {0, 2, 0, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.category) + " then " + std::to_string(k.rate));
    // Both lists start from no choice, so each case sees only its own clicks.
    d.cboxKodVAT.SetListIndex(-1);
    d.cboxStawkaVAT.SetListIndex(-1);
    if (k.category >= 0) d.cboxKodVAT.SetListIndex(k.category);
    if (k.rate >= 0) d.cboxStawkaVAT.SetListIndex(k.rate);
    EXPECT_EQ(d.cboxKodVAT.ListIndex(), k.category_after);
    EXPECT_EQ(d.cboxStawkaVAT.ListIndex(), k.rate_after);
  }
}

TEST_F(DlgDodajTest, AnUnlistedCodeStaysUntilAnItemIsChosen) {
  DlgDodaj& d = Dialog();
  // "18" is in no list, so no item is chosen, yet the code is still reported.
  d.ShowCode(d.cboxStawkaVAT, "18");
  EXPECT_EQ(d.cboxStawkaVAT.ListIndex(), -1);
  EXPECT_EQ(d.ChosenCode(d.cboxStawkaVAT), "18");
  // "m" finds "M" at index 1 regardless of case, and the list's own spelling is what is reported.
  d.ShowCode(d.cboxJednostkaCzasZyc, "m");
  EXPECT_EQ(d.cboxJednostkaCzasZyc.ListIndex(), 1);
  EXPECT_EQ(d.ChosenCode(d.cboxJednostkaCzasZyc), "M");
  // Choosing an item replaces the unlisted code with the item's code.
  d.cboxStawkaVAT.SetListIndex(1);
  EXPECT_EQ(d.ChosenCode(d.cboxStawkaVAT), "10");
  d.ShowCode(d.cboxStawkaVAT, "18");
  d.ClearCodes();
  EXPECT_EQ(d.ChosenCode(d.cboxStawkaVAT), "");
}

// Two decimals at least, more when the value has more: nothing typed is rounded away. The pack
// size takes that form when the line is accepted.
TEST_F(DlgDodajTest, PriceDiscountWeightAndPackSizeTakeTheUsersFormAndKeepTheirDecimals) {
  struct Case {
    const char* typed;
    // The expected texts are written with ","; below, that comma is swapped for the separator
    // under test, and every case holds one.
    const char* shown;  // with "," standing for the user's separator
  };
  const Case cases[] = {{"12,5", "12,50"},       {"12.5", "12,50"},    {"7", "7,00"},
                        {"0.125", "0,125"},      {"0,3125", "0,3125"}, {"12.3450", "12,345"},
                        {"1.234567", "1,234567"}};
  for (const char* separator : {",", "."}) {
    SCOPED_TRACE(separator);
    support::UseSeparator(separator);
    // The dialog is rebuilt after each separator change.
    DlgDodaj& d = Dialog();
    for (const Case& k : cases) {
      SCOPED_TRACE(k.typed);
      std::string shown = k.shown;
      shown.replace(shown.find(','), 1, separator);
      FillValid(d);
      d.txtCenaNetto.SetText(k.typed);
      d.txtRabat.SetText(k.typed);
      d.txtWaga.SetText(k.typed);
      d.txtIloscWOpak.SetText(k.typed);
      // The check itself rewrites the four boxes in the user's form, with no focus change
      // involved.
      ASSERT_TRUE(d.Walidacja());
      EXPECT_EQ(d.txtCenaNetto.Text(), shown);
      EXPECT_EQ(d.txtRabat.Text(), shown);
      EXPECT_EQ(d.txtWaga.Text(), shown);
      EXPECT_EQ(d.txtIloscWOpak.Text(), shown);
    }
  }
  // Leaving the box tidies it the same way.
  support::UseSeparator(",");
  WhileShown([this](DlgDodaj& d) {
    FillValid(d);
    // ReplaceText stands for typing; moving focus to another box is what triggers the tidying.
    page.ReplaceText(d.txtWaga, "0.125");
    page.Focus(d.txtNazwaProd);
    EXPECT_EQ(d.txtWaga.Text(), "0,125");
  });
}

// A code typed with blanks around it is kept whole: the blanks take none of its box's limit, and
// leaving the box writes the plain code.
TEST_F(DlgDodajTest, CodesTypedWithBlanksAroundThemAreKeptWhole) {
  // The returned reference is not kept; WhileShown works on the fixture's dialog.
  Dialog();
  WhileShown([this](DlgDodaj& d) {
    FillValid(d);
    const std::pair<forms::TextBox*, std::string> cases[] = {
        {&d.txtEANProd, "4601234510028"},
        {&d.txtKodSprzed, std::string(26, 'S')},
        {&d.txtKodKup, std::string(26, 'K')},
    };
    for (const auto& [box, code] : cases) {
      SCOPED_TRACE(box->Name());
      page.ReplaceText(*box, " " + code + " ");
      // While the box is still being edited, the surrounding blanks stay and the code is not cut
      // short.
      EXPECT_EQ(box->Text(), " " + code + " ");
      page.Focus(d.txtNazwaProd);
      // Leaving the box trims the blanks.
      EXPECT_EQ(box->Text(), code);
    }
  });
}

TEST_F(DlgDodajTest, TheLineCheckRefusesWithItsMessageAndFocus) {
  Dialog();
  struct Case {
    const char* name;
    std::function<void(DlgDodaj&)> change;
    // The expected focus is the offending box on refusal and the name box on acceptance, because
    // focus is put there before the check.
    const char* key;  // nullptr: accepted
    std::function<forms::Widget&(DlgDodaj&)> focus;
  };
  auto name = [](DlgDodaj& d) -> forms::Widget& { return d.txtNazwaProd; };
  auto ean = [](DlgDodaj& d) -> forms::Widget& { return d.txtEANProd; };
  const Case cases[] = {
      {"no name", [](DlgDodaj& d) { d.txtNazwaProd.SetText(""); }, "DlgDodaj_MsgBox1", name},
      {"an EAN that is no number, though a code is given",
       [](DlgDodaj& d) {
         d.txtEANProd.SetText("46A");
         d.txtKodSprzed.SetText("S-1");
       },
       "DlgDodaj_MsgBox2", ean},
      {"an EAN with a sign, a separator and an exponent",
       [](DlgDodaj& d) { d.txtEANProd.SetText("-1,5E3"); }, "DlgDodaj_MsgBox2", ean},
      {"an EAN in exponent form", [](DlgDodaj& d) { d.txtEANProd.SetText("1E3"); },
       "DlgDodaj_MsgBox2", ean},
      {"no code at all", [](DlgDodaj& d) { d.txtEANProd.SetText(""); }, "DlgDodaj_MsgBox3", ean},
      {"item codes of blanks alone",
       [](DlgDodaj& d) {
         d.txtEANProd.SetText("");
         d.txtKodSprzed.SetText("  ");
         d.txtKodKup.SetText("\t");
       },
       "DlgDodaj_MsgBox3", ean},
      {"a price that is no number", [](DlgDodaj& d) { d.txtCenaNetto.SetText("x"); },
       "DlgDodaj_MsgBox4", [](DlgDodaj& d) -> forms::Widget& { return d.txtCenaNetto; }},
      {"no price", [](DlgDodaj& d) { d.txtCenaNetto.SetText(" "); }, "DlgDodaj_MsgBox4",
       [](DlgDodaj& d) -> forms::Widget& { return d.txtCenaNetto; }},
      {"a negative price", [](DlgDodaj& d) { d.txtCenaNetto.SetText("-5.00"); }, "DlgDodaj_MsgBox4",
       [](DlgDodaj& d) -> forms::Widget& { return d.txtCenaNetto; }},
      {"a price of nought", [](DlgDodaj& d) { d.txtCenaNetto.SetText("0"); }, nullptr, name},
      {"a discount that is no number", [](DlgDodaj& d) { d.txtRabat.SetText("x"); },
       "DlgDodaj_MsgBox5", [](DlgDodaj& d) -> forms::Widget& { return d.txtRabat; }},
      {"a negative discount", [](DlgDodaj& d) { d.txtRabat.SetText("-2"); }, "DlgDodaj_MsgBox5",
       [](DlgDodaj& d) -> forms::Widget& { return d.txtRabat; }},
      {"a discount of nought", [](DlgDodaj& d) { d.txtRabat.SetText("0"); }, nullptr, name},
      {"a pack of blanks", [](DlgDodaj& d) { d.txtIloscWOpak.SetText("  "); }, "DlgDodaj_MsgBox6",
       [](DlgDodaj& d) -> forms::Widget& { return d.txtIloscWOpak; }},
      {"a pack size in exponent form", [](DlgDodaj& d) { d.txtIloscWOpak.SetText("1E3"); },
       "DlgDodaj_MsgBox6", [](DlgDodaj& d) -> forms::Widget& { return d.txtIloscWOpak; }},
      {"a negative pack size", [](DlgDodaj& d) { d.txtIloscWOpak.SetText("-1"); },
       "DlgDodaj_MsgBox6", [](DlgDodaj& d) -> forms::Widget& { return d.txtIloscWOpak; }},
      {"a weight that is no number", [](DlgDodaj& d) { d.txtWaga.SetText("x"); },
       "DlgDodaj_MsgBox7", [](DlgDodaj& d) -> forms::Widget& { return d.txtWaga; }},
      {"a negative weight", [](DlgDodaj& d) { d.txtWaga.SetText("-0.5"); }, "DlgDodaj_MsgBox7",
       [](DlgDodaj& d) -> forms::Widget& { return d.txtWaga; }},
      {"a weight typed with the other separator, its box not yet left",
       [](DlgDodaj& d) { d.txtWaga.SetText("0.125"); }, nullptr, name},
      {"a life time that is no number", [](DlgDodaj& d) { d.txtCzasZyc.SetText("x"); },
       "DlgDodaj_MsgBox8", [](DlgDodaj& d) -> forms::Widget& { return d.txtCzasZyc; }},
      {"a negative life time", [](DlgDodaj& d) { d.txtCzasZyc.SetText("-1,5"); },
       "DlgDodaj_MsgBox8", [](DlgDodaj& d) -> forms::Widget& { return d.txtCzasZyc; }},
      {"a life time in exponent form", [](DlgDodaj& d) { d.txtCzasZyc.SetText("1E3"); },
       "DlgDodaj_MsgBox8", [](DlgDodaj& d) -> forms::Widget& { return d.txtCzasZyc; }},
      {"a pack size and a life time with either separator",
       [](DlgDodaj& d) {
         d.txtIloscWOpak.SetText("1.5");
         d.txtCzasZyc.SetText("2,5");
       },
       nullptr, name},
      {"a weight of blanks", [](DlgDodaj& d) { d.txtWaga.SetText("  "); }, nullptr, name},
      {"an EAN alone", [](DlgDodaj&) {}, nullptr, name},
      {"a supplier's code alone",
       [](DlgDodaj& d) {
         d.txtEANProd.SetText("");
         d.txtKodSprzed.SetText("S-1");
       },
       nullptr, name},
      {"a buyer's code alone",
       [](DlgDodaj& d) {
         d.txtEANProd.SetText("");
         d.txtKodKup.SetText("B-1");
       },
       nullptr, name},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Cleared for each case so that exactly one message is expected on refusal.
    page.ClearMessages();
    WhileShown([&](DlgDodaj& d) {
      FillValid(d);
      k.change(d);
      page.Focus(d.txtNazwaProd);
      EXPECT_EQ(d.Walidacja(), k.key == nullptr);
      if (k.key != nullptr) {
        // A failed ASSERT returns only from this lambda; WhileShown's hook still hides the dialog
        // afterwards.
        ASSERT_EQ(page.Messages().size(), 1u);
        EXPECT_EQ(page.Messages()[0].text, T(k.key));
        // Every refusal uses the fixed title "KVAD" and the critical icon, whatever the texts.
        EXPECT_EQ(page.Messages()[0].title, "KVAD");
        EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kCritical);
      } else {
        EXPECT_TRUE(page.Messages().empty());
      }
      EXPECT_EQ(d.ActiveControl(), &k.focus(d));
    });
  }
}

TEST_F(DlgDodajTest, OkReportsTheModeAndClosingAcceptsNothing) {
  DlgDodaj& d = Dialog();
  struct Case {
    dialog::LineMode mode;
    bool valid;
    std::function<void(DlgDodaj&)> close;
    // 1 for an accepted add, 2 for an accepted edit, and 0 when the dialog is closed without
    // accepting.
    int bOK;
  };
  const Case cases[] = {
      {dialog::LineMode::kAdd, true, [](DlgDodaj& x) { x.btnDodaj.UserClick(); }, 1},
      {dialog::LineMode::kEdit, true, [](DlgDodaj& x) { x.btnDodaj.UserClick(); }, 2},
      {dialog::LineMode::kAdd, true, [](DlgDodaj& x) { x.btnZamknij.UserClick(); }, 0},
      {dialog::LineMode::kEdit, true, [](DlgDodaj& x) { x.CloseByFrame(); }, 0},
      {dialog::LineMode::kAdd, false, [](DlgDodaj& x) { x.btnDodaj.UserClick(); }, 7},
  };
  for (const Case& k : cases) {
    // The 7 marks a value the dialog never wrote: a refused OK leaves it as it was, and the hook's
    // Hide closes the dialog without writing one.
    members.bOK = 7;
    d.SetMode(k.mode);
    WhileShown([&](DlgDodaj& x) {
      FillValid(x);
      if (!k.valid) x.txtNazwaProd.SetText("");
      k.close(x);
    });
    EXPECT_EQ(members.bOK, k.bOK);
  }
}

}  // namespace
}  // namespace kvad::products
