#pragma once
// The substitute-product picker: the catalogue's own products listed by name, by GTIN and by
// supplier's code in three lists kept on one product, and the buyer's code beside them. The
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
  // The chain name -> GTIN -> supplier's code -> name.
  void cboxNazwaProd_Change();
  void cboxEANProd_Change();
  void cboxKodAPP_Change();
  // One link of the chain: the product at the list position of `from` (through its order) sets
  // the next box and the buyer's code; next_change is the next box's own change handling.
  void FollowChoice(forms::ComboBox& from, const std::vector<std::int32_t>& from_order,
                    forms::ComboBox& next, const std::vector<std::string>& next_keys,
                    const std::vector<std::int32_t>& next_order, const char* routine,
                    const std::function<void()>& next_change);
  void btnZmien_Click();
  void btnZamknij_Click();

  const ProductLookup& lookup_;
  int chain_depth_ = 0;
};

}  // namespace kvad::catalogue
