#pragma once
// DlgDodaj, the order response's line dialog: it shows one line of the order (number, EAN,
// product, ordered quantity) and takes the supplier's confirmed quantity, unit, price, discount
// and confirmed delivery date of the line. The edit button opens it; one instance serves the
// control's whole life, hidden between uses, so its fields keep their last content.

#include <functional>
#include <string>
#include <string_view>

#include "platform/container/container.h"
#include "platform/forms/forms.h"

namespace kvad::orderresponse {

class DlgDodaj : public forms::Form {
 public:
  explicit DlgDodaj(container::Container& container);

  forms::Label& lblPozycjaTow = Add<forms::Label>("lblPozycjaTow");
  forms::Label& lblEANProd = Add<forms::Label>("lblEANProd");
  forms::Label& lblEANProdWart = Add<forms::Label>("lblEANProdWart");
  forms::Label& lblNazwaProd = Add<forms::Label>("lblNazwaProd");
  forms::Label& lblNazwaProdWart = Add<forms::Label>("lblNazwaProdWart");
  forms::Label& lblIloscZam = Add<forms::Label>("lblIloscZam");
  forms::Label& lblIloscZamWart = Add<forms::Label>("lblIloscZamWart");
  forms::Label& lblIloscPotw = Add<forms::Label>("lblIloscPotw");
  forms::TextBox& txtIloscPotw = Add<forms::TextBox>("txtIloscPotw");
  forms::Label& Label2 = Add<forms::Label>("Label2");
  forms::Label& lblJendostkaMiary = Add<forms::Label>("lblJendostkaMiary");
  forms::ComboBox& cboxJednostkaMiary = Add<forms::ComboBox>("cboxJednostkaMiary");
  forms::Label& Label3 = Add<forms::Label>("Label3");
  forms::Label& lblCenaNetto = Add<forms::Label>("lblCenaNetto");
  forms::TextBox& txtCenaNetto = Add<forms::TextBox>("txtCenaNetto");
  forms::Label& Label1 = Add<forms::Label>("Label1");
  forms::TextBox& txtRabat = Add<forms::TextBox>("txtRabat");
  forms::Label& lblDataDostawy = Add<forms::Label>("lblDataDostawy");
  forms::DatePicker& dtDataDostawy = Add<forms::DatePicker>("dtDataDostawy");
  forms::Label& Label6 = Add<forms::Label>("Label6");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

  // 1 after an accepted line, 0 after closing (also by the window frame).
  int bOK = 0;
  // Handed over with the page's parameters; the dialog does not use it.
  std::string PartnerName;
  // The control's check of a typed confirmed quantity against the line's ordered one, as the
  // line check and the cell apply it; it shows its own box when the quantity does not fit.
  std::function<bool(const std::string& confirmed)> ConfirmedQuantityFits;

  // The unit code of a position of the unit list; -1 gives the combo's typed text, a position
  // outside the list the empty text.
  std::string symbolJednostkiMiary(int index) const;
  // The position of a unit code in the unit list, without regard to case; -1 when not listed.
  int indexJednostkiMiary(std::string_view symbol) const;

  // The accept check, in order, stopping at the first failure with its critical box and the
  // focus on its field: the confirmed quantity (a number not below 0 that fits the ordered one;
  // not checked while locked, as the response type then dictates it), the unit, the price, the
  // discount, the date.
  bool Walidacja();

 private:
  void Form_Load();
  void btnDodaj_Click();
  void btnZamknij_Click();
  void Refuse(const char* text, forms::Widget& field);

  container::Container& container_;
};

}  // namespace kvad::orderresponse
