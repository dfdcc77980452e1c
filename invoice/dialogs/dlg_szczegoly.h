#pragma once
// The party dialogs: DlgSzczegoly for the buyer and the seller (identifiers, name, address and,
// for the seller, the officers and the supplier code) and DlgSzczegolyDelivery for the
// consignor and the delivery point (GLN, name, address). They know nothing of the party
// records: the caller fills the boxes, shows the dialog and, when DialogResult is 2, copies the
// boxes back. The dialogs check the input, pick a country through the ISO picker and turn an
// accepted country into its two-letter code.
//
// A box carries the mark kMandatory in its Tag when it must be filled; the GLN box is read-only
// (Locked) and never takes the focus from a check.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "invoice/common/country_picking.h"
#include "platform/forms/forms.h"

namespace kvad::xml {
class Document;
}

namespace kvad::invoice {

inline constexpr std::string_view kMandatory = "Mandatory";

// What the two party dialogs share: the result, the translation document, the title label,
// the country list with its button, the two buttons, the GLN and country checks.
class PartyDialogBase : public forms::Form {
 public:
  // 2 after "Изменить" accepted the input, 0 after "Закрыть" (or closing the window).
  std::int16_t DialogResult = 0;

  // Keeps the document that holds the translated messages (a translation-response); null for
  // none, which makes the translated part of a message empty.
  void SetResourcess(const xml::Document* translation) { translation_ = translation; }
  // True when the input may be accepted; otherwise shows what the failing step shows and moves
  // the focus as it says.
  virtual bool Walidacja() = 0;

 protected:
  PartyDialogBase(std::string name, forms::FormHost* host, CountryPicking countries);

  // The text of a key of the translation document ("" when missing).
  std::string Translated(std::string_view key) const;
  // Shows a box titled "KVAD".
  void Box(const std::string& text, forms::MsgIcon icon);
  // Gives the focus to a box that can take it and is not read-only.
  static void FocusIfAble(forms::Widget& widget);
  static bool IsMarked(const forms::Widget& widget);
  // A marked box left blank: blanks alone are no value, as the party's checks see them too.
  static bool MissesMandatoryValue(const forms::TextBox& box);
  // Step 1 of the checks: a filled GLN box must hold a valid GLN.
  bool CheckGlnRule(forms::TextBox& gln, bool allow_empty);
  // The country check; on success the list's text becomes the two-letter code.
  bool CheckCountryStep(forms::ComboBox& country);
  // Lays out the common parts and connects the buttons; call after the boxes are added.
  void Finish(forms::Label& title, forms::ComboBox& country, forms::ImageButton& iso,
              forms::CommandButton& ok, forms::CommandButton& close, int buttons_top);

 private:
  CountryPicking countries_;
  const xml::Document* translation_ = nullptr;
};

class DlgSzczegoly : public PartyDialogBase {
 public:
  DlgSzczegoly(forms::FormHost* host, CountryPicking countries);

  bool Walidacja() override;
  // The title label becomes "Подробная информация о " followed by the text.
  void SetHeaders(const std::string& text);

  forms::Label& lblNaglowek = Add<forms::Label>("lblNaglowek");
  forms::Label& lblILN = Add<forms::Label>("lblILN");
  forms::TextBox& ILN = Add<forms::TextBox>("ILN");
  forms::Label& lblTaxID = Add<forms::Label>("lblTaxID");
  forms::TextBox& TaxID = Add<forms::TextBox>("TaxID");
  forms::Label& lblURN = Add<forms::Label>("lblURN");
  forms::TextBox& txtURN = Add<forms::TextBox>("txtURN");
  forms::Label& lblCodeByBuyer = Add<forms::Label>("lblCodeByBuyer");
  forms::TextBox& txtCodeByBuyer = Add<forms::TextBox>("txtCodeByBuyer");
  forms::Label& lblNazwa = Add<forms::Label>("lblNazwa");
  forms::TextBox& Nazwa = Add<forms::TextBox>("Nazwa");
  forms::Label& lblUlica = Add<forms::Label>("lblUlica");
  forms::TextBox& Ulica = Add<forms::TextBox>("Ulica");
  forms::Label& lblMiasto = Add<forms::Label>("lblMiasto");
  forms::TextBox& Miasto = Add<forms::TextBox>("Miasto");
  forms::Label& lblKod = Add<forms::Label>("lblKod");
  forms::TextBox& Kod = Add<forms::TextBox>("Kod");
  forms::Label& lblCountry = Add<forms::Label>("lblCountry");
  forms::ComboBox& comboCountry = Add<forms::ComboBox>("comboCountry");
  forms::ImageButton& btnISOcodes = Add<forms::ImageButton>("btnISOcodes");
  forms::Label& lblManagingPerson = Add<forms::Label>("lblManagingPerson");
  forms::TextBox& txtManagingPerson = Add<forms::TextBox>("txtManagingPerson");
  forms::Label& lblAccountingContact = Add<forms::Label>("lblAccountingContact");
  forms::TextBox& txtAccountingContact = Add<forms::TextBox>("txtAccountingContact");
  forms::CommandButton& btnZmien = Add<forms::CommandButton>("btnZmien");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

 private:
  // The leave checks of the GLN, INN and KPP boxes.
  void CheckDigitsOnLeave(forms::TextBox& box, bool& cancel);
  void CheckLengthOnLeave(forms::TextBox& box, int min_length, int max_length, bool& cancel);
};

class DlgSzczegolyDelivery : public PartyDialogBase {
 public:
  DlgSzczegolyDelivery(forms::FormHost* host, CountryPicking countries);

  bool Walidacja() override;

  forms::Label& lblNaglowek = Add<forms::Label>("lblNaglowek");
  forms::Label& lblILN = Add<forms::Label>("lblILN");
  forms::TextBox& ILN = Add<forms::TextBox>("ILN");
  forms::Label& lblNazwa = Add<forms::Label>("lblNazwa");
  forms::TextBox& Nazwa = Add<forms::TextBox>("Nazwa");
  forms::Label& lblUlica = Add<forms::Label>("lblUlica");
  forms::TextBox& Ulica = Add<forms::TextBox>("Ulica");
  forms::Label& lblMiasto = Add<forms::Label>("lblMiasto");
  forms::TextBox& Miasto = Add<forms::TextBox>("Miasto");
  forms::Label& lblKod = Add<forms::Label>("lblKod");
  forms::TextBox& Kod = Add<forms::TextBox>("Kod");
  forms::Label& lblCountry = Add<forms::Label>("lblCountry");
  forms::ComboBox& comboCountry = Add<forms::ComboBox>("comboCountry");
  forms::ImageButton& btnISOcodes = Add<forms::ImageButton>("btnISOcodes");
  forms::CommandButton& btnZmien = Add<forms::CommandButton>("btnZmien");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");
};

// Prepares DlgSzczegoly for one party: party_key "Buyer" or "Seller" (exactly), mode "edycja"
// or "dodaj" (any case) for an editable dialog, anything else for a read-only one.
void PreparePartyDialog(DlgSzczegoly& dlg, std::string_view party_key, std::string_view mode);

}  // namespace kvad::invoice
