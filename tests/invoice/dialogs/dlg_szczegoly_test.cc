/*
 * Tests the party details dialog for buyer and seller, and its delivery variant, through the
 * shared dialogs fixture's page, which records message boxes and focus. Party builds a dialog,
 * prepares it for a key and mode, fills every field with a passing party and shows it, so each
 * case changes one thing from a valid baseline. Cases then check what Walidacja returns, the one
 * box it raises, where the focus ends and how the country box is rewritten to a bare ISO code.
 * Further tests cover the number boxes' leave checks, the buttons' DialogResult, translated
 * messages and the country picker.
 */
#include "invoice/dialogs/dlg_szczegoly.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/invoice/dialogs/dialogs_fixture.h"

namespace kvad::invoice {
namespace {

class PartyDialogsTest : public testing::DialogsTest {
 protected:
  // The buyer or seller dialog, prepared and shown, with a complete party in it.
  std::unique_ptr<DlgSzczegoly> Party(const char* key) {
    // The dialog is loaded before PreparePartyDialog sets it up for the key; "edycja" leaves the
    // party fields editable while the GLN box stays locked, as the first test asserts.
    auto dlg = std::make_unique<DlgSzczegoly>(&page, Countries());
    dlg->EnsureLoaded();
    PreparePartyDialog(*dlg, key, "edycja");
    // A 13-digit GLN, the length that passes; the validation cases move it to 12, 14 and 15
    // digits.
    dlg->ILN.SetText("4607001234567");
    dlg->TaxID.SetText("7701234567");
    // A 9-digit KPP, which the leave check accepts.
    dlg->txtURN.SetText("770101001");
    dlg->txtCodeByBuyer.SetText("K-1");
    dlg->Nazwa.SetText("ООО Ромашка");
    dlg->Ulica.SetText("Ленина 1");
    dlg->Miasto.SetText("Москва");
    dlg->Kod.SetText("101000");
    // The unchanged dialog passes validation and leaves the box reading "RU", so this first entry
    // passes the ISO check.
    dlg->comboCountry.SetListIndex(0);
    dlg->txtManagingPerson.SetText("Иванов");
    dlg->txtAccountingContact.SetText("Петрова");
    // Shown so the dialog has an active control for the focus checks.
    dlg->Show();
    return dlg;
  }
  // The delivery dialog fills only the GLN, name, address and country, and types the country as a
  // bare code.
  std::unique_ptr<DlgSzczegolyDelivery> Delivery() {
    auto dlg = std::make_unique<DlgSzczegolyDelivery>(&page, Countries());
    dlg->EnsureLoaded();
    dlg->ILN.SetText("4607001234567");
    dlg->Nazwa.SetText("Склад");
    dlg->Ulica.SetText("Мира 2");
    dlg->Miasto.SetText("Тверь");
    dlg->Kod.SetText("170000");
    dlg->comboCountry.SetText("RU");
    dlg->Show();
    return dlg;
  }
  // An empty name when nothing has focus, so callers compare without a null check.
  static std::string Focused(const forms::Form& dlg) {
    return dlg.ActiveControl() ? dlg.ActiveControl()->Name() : "";
  }
  // MsgBox35 supplies the GLN error text and MsgBoxM the prefix of the "fill the field" message,
  // once a dialog is pointed at this document by SetResourcess.
  void UseTranslation() {
    translation.LoadXml(
        "<translation-response><item><MsgBox35>Неверный GLN</MsgBox35>"
        "<MsgBoxM>Заполните поле</MsgBoxM></item></translation-response>");
  }
  // Kept in the fixture so the pointer handed to SetResourcess stays valid for the whole test.
  xml::Document translation;
};

TEST_F(PartyDialogsTest, PreparingSetsThePartysCaptionsMarksAndBoxes) {
  // A buyer makes KPP mandatory and hides the contact and code boxes; the seller section below
  // checks the reverse.
  auto buyer = Party("Buyer");
  EXPECT_EQ(buyer->Caption(), "Покупатель");
  EXPECT_EQ(buyer->lblNaglowek.Caption(), "Подробная информация о покупателе");
  EXPECT_EQ(buyer->txtURN.Tag(), "Mandatory");
  for (forms::Widget* w : std::initializer_list<forms::Widget*>{
           &buyer->txtAccountingContact, &buyer->lblAccountingContact, &buyer->txtCodeByBuyer,
           &buyer->lblCodeByBuyer, &buyer->txtManagingPerson, &buyer->lblManagingPerson}) {
    EXPECT_FALSE(w->Visible()) << w->Name();
  }
  // The hidden code box carries no Mandatory tag, which is why a buyer without a code still passes
  // validation.
  EXPECT_EQ(buyer->txtCodeByBuyer.Tag(), "");
  EXPECT_TRUE(buyer->ILN.Locked());
  EXPECT_FALSE(buyer->Nazwa.Locked());

  auto seller = Party("Seller");
  EXPECT_EQ(seller->Caption(), "Поставщик");
  EXPECT_EQ(seller->lblNaglowek.Caption(), "Подробная информация о поставщике");
  EXPECT_EQ(seller->txtURN.Tag(), "");
  EXPECT_EQ(seller->txtManagingPerson.Tag(), "Mandatory");
  EXPECT_TRUE(seller->txtManagingPerson.Visible());

  // Preparing again with another mode on the same dialog re-locks the fields and hides the OK
  // button.
  PreparePartyDialog(*seller, "Seller", "podglad");  // any other mode: read-only
  EXPECT_TRUE(seller->Nazwa.Locked());
  EXPECT_TRUE(seller->comboCountry.Locked());
  EXPECT_FALSE(seller->btnZmien.Visible());
  // "DODAJ" unlocks the fields again as edit mode does, and the GLN box stays locked in this mode
  // too.
  PreparePartyDialog(*seller, "Seller", "DODAJ");
  EXPECT_FALSE(seller->Nazwa.Locked());
  EXPECT_TRUE(seller->ILN.Locked());
  // SetHeaders swaps only the party word at the end of the fixed heading.
  seller->SetHeaders("грузополучателе");
  EXPECT_EQ(seller->lblNaglowek.Caption(), "Подробная информация о грузополучателе");
}

TEST_F(PartyDialogsTest, WalidacjaOfBuyerAndSellerRoadByRoad) {
  struct Case {
    const char* name;
    const char* party;
    std::function<void(DlgSzczegoly&)> change;
    bool ok;
    const char* message;  // nullptr: no box
    const char* focus;    // "" : not checked
  };
  // A message of "" expects one box with empty text, which the GLN checks raise while no
  // translation is loaded; such boxes carry the critical icon, any other text the exclamation
  // icon.
  const Case cases[] = {
      {"complete buyer", "Buyer", [](DlgSzczegoly&) {}, true, nullptr, ""},
      {"GLN of 14 digits", "Buyer", [](DlgSzczegoly& d) { d.ILN.SetText("46070012345678"); }, true,
       nullptr, ""},
      {"GLN of 12 digits", "Buyer", [](DlgSzczegoly& d) { d.ILN.SetText("460700123456"); }, false,
       "", ""},
      {"GLN of 15 digits", "Seller", [](DlgSzczegoly& d) { d.ILN.SetText("460700123456789"); },
       false, "", ""},
      {"GLN with a letter", "Buyer", [](DlgSzczegoly& d) { d.ILN.SetText("460700123456X"); }, false,
       "", ""},
      {"KPP without GLN", "Buyer", [](DlgSzczegoly& d) { d.ILN.SetText(""); }, false, "", ""},
      {"buyer without KPP", "Buyer", [](DlgSzczegoly& d) { d.txtURN.SetText(""); }, false, nullptr,
       "txtURN"},
      {"seller without KPP", "Seller", [](DlgSzczegoly& d) { d.txtURN.SetText(""); }, true, nullptr,
       ""},
      {"seller without accountant", "Seller",
       [](DlgSzczegoly& d) {
         // Two faults at once: the focus landing on txtAccountingContact shows the accountant is
         // checked before the name.
         d.txtAccountingContact.SetText("");
         d.Nazwa.SetText("");
       },
       false, nullptr, "txtAccountingContact"},
      {"buyer without code", "Buyer", [](DlgSzczegoly& d) { d.txtCodeByBuyer.SetText(""); }, true,
       nullptr, ""},
      {"seller's code of blanks", "Seller", [](DlgSzczegoly& d) { d.txtCodeByBuyer.SetText("  "); },
       false, nullptr, "txtCodeByBuyer"},
      {"name of blanks", "Buyer", [](DlgSzczegoly& d) { d.Nazwa.SetText(" "); }, false, nullptr,
       "Nazwa"},
      {"no GLN and no KPP", "Seller",
       [](DlgSzczegoly& d) {
         // An empty GLN is reported only while KPP is filled (see "KPP without GLN"); with both
         // empty the seller fails without any box and the focus stays put.
         d.ILN.SetText("");
         d.txtURN.SetText("");
       },
       false, nullptr, ""},
      {"no postal code", "Seller", [](DlgSzczegoly& d) { d.Kod.SetText(""); }, false, nullptr,
       "Kod"},
      {"empty country", "Buyer", [](DlgSzczegoly& d) { d.comboCountry.SetText(" "); }, false,
       "Код ISO неправильный", ""},
      {"country by name", "Buyer", [](DlgSzczegoly& d) { d.comboCountry.SetText("Россия"); }, false,
       "Код ISO неправильный", ""},
      {"country typed as code", "Buyer", [](DlgSzczegoly& d) { d.comboCountry.SetText("ru"); },
       true, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dlg = Party(c.party);
    // The focus starts on btnZmien so a failing check that moves no focus shows as the focus
    // staying here.
    dlg->btnZmien.SetFocus();
    // Drops any boxes raised while the dialog was built and shown.
    page.ClearMessages();
    c.change(*dlg);
    EXPECT_EQ(dlg->Walidacja(), c.ok);
    if (c.message == nullptr) {
      EXPECT_TRUE(page.Messages().empty());
    } else {
      // ASSERT stops the case before indexing an empty message list.
      ASSERT_EQ(page.Messages().size(), 1u);
      EXPECT_EQ(page.Messages()[0].text, c.message);
      EXPECT_EQ(page.Messages()[0].title, "KVAD");
      EXPECT_EQ(page.Messages()[0].icon, std::string(c.message).empty()
                                             ? forms::MsgIcon::kCritical
                                             : forms::MsgIcon::kExclamation);
    }
    // The read-only GLN box never takes the focus; failures there leave it where it was.
    EXPECT_EQ(Focused(*dlg), std::string(c.focus).empty() ? "btnZmien" : c.focus);
    // Every passing case leaves the country as a bare upper-case ISO code.
    if (c.ok) {
      EXPECT_EQ(dlg->comboCountry.Text(), "RU");
    }
  }
}

TEST_F(PartyDialogsTest, TheGlnMessageComesFromTheTranslation) {
  // With the translation loaded, the GLN failure takes MsgBox35's text instead of the empty text
  // seen in the table above.
  auto dlg = Party("Buyer");
  UseTranslation();
  dlg->SetResourcess(&translation);
  // Three digits, far short of a valid GLN.
  dlg->ILN.SetText("123");
  EXPECT_FALSE(dlg->Walidacja());
  EXPECT_EQ(page.MessageTexts(), std::vector<std::string>{"Неверный GLN"});
}

TEST_F(PartyDialogsTest, LeaveChecksOfTheNumberBoxesKeepTheFocus) {
  struct Case {
    const char* name;
    const char* box;  // widget name
    const char* text;
    std::vector<std::string> messages;
  };
  // The leave checks raise this text for a non-digit and the one below for a wrong length.
  const std::string digits =
      "Неправильное значение поля. Поле предусматривает только цифровые значения.";
  const std::string length = "Обратите внимание на количество знаков. Неправильное значение поля";
  const Case cases[] = {
      {"INN of 9 digits", "TaxID", "123456789", {length}},
      {"INN with letters", "TaxID", "12345abcde", {digits}},
      {"INN short with a letter", "TaxID", "1234a", {digits, length}},
      {"INN of 12 digits", "TaxID", "123456789012", {}},
      {"KPP of 8 digits", "txtURN", "12345678", {length}},
      {"KPP of 9 digits", "txtURN", "123456789", {}},
      {"empty KPP", "txtURN", "", {}},
      // The limits and checks count a code, not the blanks typed around it.
      {"KPP of 9 digits typed with blanks", "txtURN", " 123456789 ", {}},
      {"KPP of 8 digits typed with blanks", "txtURN", " 12345678 ", {length}},
      {"INN of 12 digits typed with blanks", "TaxID", " 123456789012 ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dlg = Party("Buyer");
    auto& box = dlg->ControlAs<forms::TextBox>(c.box);
    // ReplaceText enters the text as the user would, so the box's leave check runs when the focus
    // moves.
    page.ReplaceText(box, c.text);
    EXPECT_EQ(box.Text(), c.text);  // the whole code is kept
    page.ClearMessages();
    // Focus returns false when the leave check keeps the focus in the box.
    const bool left = page.Focus(dlg->Nazwa);
    EXPECT_EQ(left, c.messages.empty());
    EXPECT_EQ(page.MessageTexts(), c.messages);
    if (!c.messages.empty()) {
      EXPECT_EQ(Focused(*dlg), box.Name());
      // Leave-check boxes carry no icon, unlike the boxes Walidacja raises.
      EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kNone);
    }
  }
}

TEST_F(PartyDialogsTest, ButtonsSetTheResult) {
  auto dlg = Party("Seller");
  // btnZmien closes with DialogResult 2 and, as validation does, leaves the country as a bare ISO
  // code.
  page.Click(dlg->btnZmien);
  EXPECT_EQ(dlg->DialogResult, 2);
  EXPECT_FALSE(dlg->Visible());
  EXPECT_EQ(dlg->comboCountry.Text(), "RU");

  dlg->Show();
  page.ReplaceText(dlg->TaxID, "12");  // a bad INN does not keep "Закрыть" from closing
  page.Click(dlg->btnZamknij);
  EXPECT_EQ(dlg->DialogResult, 0);
  EXPECT_FALSE(dlg->Visible());

  // Reset to 2 so the frame close is seen setting 0 itself.
  dlg->DialogResult = 2;
  dlg->Show();
  page.CloseByFrame(*dlg);
  EXPECT_EQ(dlg->DialogResult, 0);

  // Esc in a field closes it as "Закрыть" does.
  dlg->DialogResult = 2;
  dlg->Show();
  // Escape pressed in a field, not on a button.
  page.PressKey(dlg->TaxID, forms::kKeyEscape);
  EXPECT_EQ(dlg->DialogResult, 0);
  EXPECT_FALSE(dlg->Visible());
  page.ClearMessages();
}

TEST_F(PartyDialogsTest, DeliveryDialogNamesTheEmptyBoxByItsHint) {
  auto dlg = Delivery();
  // The hint stands as the box's name in the delivery dialog's messages.
  EXPECT_EQ(dlg->ILN.ToolTipText(), "ILN odbiorcy pіatnoњci");
  EXPECT_TRUE(dlg->Walidacja());
  dlg->Nazwa.SetText("");
  page.ClearMessages();
  EXPECT_FALSE(dlg->Walidacja());
  ASSERT_EQ(page.Messages().size(), 1u);
  // With no translation the MsgBoxM prefix is empty, leaving a blank and the quoted hint.
  EXPECT_EQ(page.Messages()[0].text, " 'Nazwa'");
  EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kCritical);
  EXPECT_EQ(Focused(*dlg), "Nazwa");

  UseTranslation();
  dlg->SetResourcess(&translation);
  // The hint "Kod: pocztowy" appears as 'Kod pocztowy' below, so the colon is dropped from it.
  dlg->Kod.SetToolTipText("Kod: pocztowy");
  dlg->Nazwa.SetText("Склад");
  dlg->Kod.SetText("");
  page.ClearMessages();
  EXPECT_FALSE(dlg->Walidacja());
  EXPECT_EQ(page.MessageTexts(), std::vector<std::string>{"Заполните поле 'Kod pocztowy'"});
  EXPECT_EQ(Focused(*dlg), "Kod");

  // An empty GLN is mandatory here too, and the read-only box takes no focus.
  dlg->Kod.SetText("170000");
  dlg->ILN.SetText("");
  page.ClearMessages();
  EXPECT_FALSE(dlg->Walidacja());
  EXPECT_EQ(page.MessageTexts(),
            std::vector<std::string>{"Заполните поле 'ILN odbiorcy pіatnoњci'"});
  // The read-only GLN box takes no focus, so it stays on Kod from the previous failure.
  EXPECT_EQ(Focused(*dlg), "Kod");
}

TEST_F(PartyDialogsTest, CountryButtonAddsThePickOnce) {
  auto dlg = Delivery();
  // The same entry is picked on both clicks.
  picks = {"(DE)Германия", "(DE)Германия"};
  page.Click(dlg->btnISOcodes);
  page.Click(dlg->btnISOcodes);
  // The repeated pick adds no second entry, so the list holds just one new item.
  EXPECT_EQ(dlg->comboCountry.ListCount(), 11);
  EXPECT_EQ(dlg->comboCountry.Text(), "(DE)Германия");
  EXPECT_TRUE(dlg->Walidacja());
  // Validation cuts the picked "(DE)Германия" down to its ISO code.
  EXPECT_EQ(dlg->comboCountry.Text(), "DE");
}

}  // namespace
}  // namespace kvad::invoice
