#pragma once
// The substitute-product picker: the catalogue's own products listed by name, by GTIN and by
// supplier's code in three lists kept on one line, and that line's buyer's code beside them. The
// line dialog fills the lists, shows the picker and, when bOK is 1, takes the choice.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "productcatalogue-ext/dialogs/product_lookup.h"

namespace kvad::catalogue {

class DlgZamiennikProduktu : public forms::Form {
 public:
  // The lookup must outlive the picker.
  DlgZamiennikProduktu(forms::FormHost* host, const ProductLookup& lookup);

  // --- Public members, read after the picker closed ---
  std::string ZastNazwa;
  std::string ZastEAN;
  std::string ZastSuppCode;
  std::string ZastBuyerCode;
  std::int16_t ZastNumber = 0;  // position (grid row - 1) of the product chosen by GTIN; -1 none
  std::int16_t bOK = 0;         // 1 accepted with a product chosen, 0 otherwise

  // Empties the three lists, fills them in their orders when there are products to pick, and
  // leaves nothing chosen and the buyer's code empty.
  void FillLists();

  forms::Label& lblNaglowek = Add<forms::Label>("lblNaglowek");
  forms::Label& lblNazwaProd = Add<forms::Label>("lblNazwaProd");
  forms::ComboBox& cboxNazwaProd = Add<forms::ComboBox>("cboxNazwaProd");
  forms::Label& lblEANProd = Add<forms::Label>("lblEANProd");
  forms::ComboBox& cboxEANProd = Add<forms::ComboBox>("cboxEANProd");
  forms::Label& lblKodAPP = Add<forms::Label>("lblKodAPP");
  forms::ComboBox& cboxKodAPP = Add<forms::ComboBox>("cboxKodAPP");
  forms::Label& lblKodKup = Add<forms::Label>("lblKodKup");
  forms::TextBox& txtKodKup = Add<forms::TextBox>("txtKodKup");
  forms::CommandButton& btnZmien = Add<forms::CommandButton>("btnZmien");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

 private:
  // A choice in one box (picked, or typed to an entry's text) moves the other two boxes to the
  // entries of the same product and shows its buyer's code, so the boxes always name one line:
  // units repeat their product's name and code, and a box moved to the first entry of equal
  // text would name another line.
  void cboxNazwaProd_Change();
  void cboxEANProd_Change();
  void cboxKodAPP_Change();
  void FollowChoice(const forms::ComboBox& from, const std::vector<std::int32_t>& from_order,
                    const char* routine);
  void btnZmien_Click();
  void btnZamknij_Click();

  const ProductLookup& lookup_;
  bool following_ = false;  // the boxes are being moved to one product
};

}  // namespace kvad::catalogue
