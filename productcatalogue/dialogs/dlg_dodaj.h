#pragma once
// DlgDodaj, the translated catalogue's line dialog: one product with its codes, price, VAT rate,
// unit, pack and life time. The control's add and change commands fill it, show it and take its
// fields back; the dialog tidies a field when the user leaves it and checks the line before OK
// accepts it (Walidacja). Every label, list item, message and code is a text of the
// translation answer, read when the dialog first loads; the dialog is made on first use and
// afterwards only hidden, so it keeps its labels and lists.
//
// The VAT category list and the classification code are never shown: they hold what the
// command put there, or what CheckVAT sets.

#include <cstdint>
#include <map>
#include <string>

#include "framework/dialog/line_mode.h"
#include "order/translation/translations.h"
#include "platform/container/container.h"
#include "platform/forms/forms.h"
#include "productcatalogue/dialogs/code_tables.h"
#include "productcatalogue/dialogs/line_dialog_members.h"

namespace kvad::products {

class DlgDodaj : public forms::Form {
 public:
  // The texts and the members must outlive the dialog.
  DlgDodaj(container::Container& container, const translation::Translations& texts,
           LineDialogMembers& members);

  LineDialogMembers& members() { return members_; }

  // What the command opening the dialog asks of it; an accepted OK reports it in bOK.
  void SetMode(dialog::LineMode mode) { mode_ = mode; }
  dialog::LineMode Mode() const { return mode_; }

  // --- Code tables ---
  // The code of a list position: -1 gives the list's own text, a position outside the table "".
  std::string symbolJednostkiMiary(int index) const;
  std::string symbolJednostkiCzasZyc(int index) const;
  std::string symbolKodVAT(int index) const;
  std::string symbolStawkaVAT(int index) const;
  // The first position whose code equals the code without regard to case; -1 when none.
  int indexJednostkiMiary(const std::string& code) const;
  int indexJednostkiCzasZyc(const std::string& code) const;
  int indexKodVAT(const std::string& code) const;
  int indexStawkaVAT(const std::string& code) const;

  // A line's code put into a fixed list: the item that stands for it is chosen; a code no item
  // stands for leaves the list without a choice and stays the line's code until the user
  // chooses an item.
  void ShowCode(forms::ComboBox& list, const std::string& code);
  // The code the list gives the line: the chosen item's, the code kept by ShowCode, or else the
  // list's text.
  std::string ChosenCode(const forms::ComboBox& list) const;
  // Every fixed list without a choice and no code kept (a new line).
  void ClearCodes();

  // 0 after the VAT category changed: the second category takes the first rate, unless the
  // list keeps a rate no item stands for. 1 after the rate changed: any rate but the first takes
  // the first category.
  void CheckVAT(int source);

  // The line check of OK; the first failure shows its message and focuses its field.
  bool Walidacja();

  // --- Widgets, in tab order ---
  forms::Label& lblPozycjaTow = Add<forms::Label>("lblPozycjaTow");
  forms::Label& lblNazwaProd = Add<forms::Label>("lblNazwaProd");
  forms::TextBox& txtNazwaProd = Add<forms::TextBox>("txtNazwaProd");
  forms::Label& lblEANProd = Add<forms::Label>("lblEANProd");
  forms::TextBox& txtEANProd = Add<forms::TextBox>("txtEANProd");
  forms::Label& lblKodSprzed = Add<forms::Label>("lblKodSprzed");
  forms::TextBox& txtKodSprzed = Add<forms::TextBox>("txtKodSprzed");
  forms::Label& lblKodKup = Add<forms::Label>("lblKodKup");
  forms::TextBox& txtKodKup = Add<forms::TextBox>("txtKodKup");
  forms::Label& lblCenaNetto = Add<forms::Label>("lblCenaNetto");
  forms::TextBox& txtCenaNetto = Add<forms::TextBox>("txtCenaNetto");
  forms::Label& lblRabat = Add<forms::Label>("lblRabat");
  forms::TextBox& txtRabat = Add<forms::TextBox>("txtRabat");
  forms::Label& lblCzasZyc = Add<forms::Label>("lblCzasZyc");
  forms::TextBox& txtCzasZyc = Add<forms::TextBox>("txtCzasZyc");
  forms::Label& lblJednostkaMiary = Add<forms::Label>("lblJednostkaMiary");
  forms::ComboBox& cboxJednostkaMiary = Add<forms::ComboBox>("cboxJednostkaMiary");
  forms::Label& lblIloscWOpak = Add<forms::Label>("lblIloscWOpak");
  forms::TextBox& txtIloscWOpak = Add<forms::TextBox>("txtIloscWOpak");
  forms::Label& lblOpakZwrotne = Add<forms::Label>("lblOpakZwrotne");
  forms::CheckBox& ckbOpakZwrotne = Add<forms::CheckBox>("ckbOpakZwrotne");
  forms::Label& lblWaga = Add<forms::Label>("lblWaga");
  forms::TextBox& txtWaga = Add<forms::TextBox>("txtWaga");
  forms::Label& lblStawkaVAT = Add<forms::Label>("lblStawkaVAT");
  forms::ComboBox& cboxStawkaVAT = Add<forms::ComboBox>("cboxStawkaVAT");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");
  forms::Label& lblJednCzasZyc = Add<forms::Label>("lblJednCzasZyc");
  forms::ComboBox& cboxJednostkaCzasZyc = Add<forms::ComboBox>("cboxJednostkaCzasZyc");
  // Never shown.
  forms::Label& lblKodVAT = Add<forms::Label>("lblKodVAT");
  forms::ComboBox& cboxKodVAT = Add<forms::ComboBox>("cboxKodVAT");
  forms::Label& lblPKWIU = Add<forms::Label>("lblPKWIU");
  forms::TextBox& txtPKWIU = Add<forms::TextBox>("txtPKWIU");

 private:
  void Layout();
  void ConnectHandlers();
  void Form_Load();
  void btnDodaj_Click();
  void btnZamknij_Click();
  // The message of the key (critical, "KVAD"), the focus on the field; false.
  bool Refuse(std::string_view key, forms::Widget& field);
  const CodeTable& TableOf(const forms::ComboBox& list) const;
  // True while the list has no choice and keeps a line's code that is not empty (ShowCode).
  bool KeepsCode(const forms::ComboBox& list) const;

  container::Container& container_;
  const translation::Translations& texts_;
  LineDialogMembers& members_;
  dialog::LineMode mode_ = dialog::LineMode::kAdd;
  std::map<const forms::ComboBox*, std::string> kept_codes_;
};

}  // namespace kvad::products
