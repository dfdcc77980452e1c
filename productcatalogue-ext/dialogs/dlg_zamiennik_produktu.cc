#include "productcatalogue-ext/dialogs/dlg_zamiennik_produktu.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace kvad::catalogue {
namespace {

void Place(forms::Label& label, const char* caption, forms::Widget& box, int top) {
  label.SetCaption(caption);
  label.Move(120, top + 30, 2640, 285);
  box.Move(2880, top, 3600, 315);
}

}  // namespace

DlgZamiennikProduktu::DlgZamiennikProduktu(forms::FormHost* host, const ProductLookup& lookup)
    : Form("DlgZamiennikProduktu", host), lookup_(lookup) {
  SetCaption("Заменяемый товар");
  SetSize(6720, 3240);
  lblNaglowek.SetCaption("Выбери товар");
  lblNaglowek.SetFontBold(true);
  lblNaglowek.Move(120, 120, 6360, 285);
  Place(lblNazwaProd, "Наименование товара:", cboxNazwaProd, 520);
  Place(lblEANProd, "GTIN (штих код) :", cboxEANProd, 920);
  Place(lblKodAPP, "Код товара по поставщику:", cboxKodAPP, 1320);
  Place(lblKodKup, "Код товара у покупателя:", txtKodKup, 1720);
  btnZmien.SetCaption("&Выбери");
  btnZmien.SetDefault(true);
  btnZmien.Move(3120, 2280, 1560, 375);
  btnZamknij.SetCaption("&Аннулировать");
  btnZamknij.SetCancel(true);
  btnZamknij.SetCausesValidation(false);
  btnZamknij.Move(4920, 2280, 1560, 375);

  on_query_unload.Connect([this](bool& /*cancel*/, int /*mode*/) { bOK = 0; });
  btnZmien.on_click.Connect([this] { btnZmien_Click(); });
  btnZamknij.on_click.Connect([this] { btnZamknij_Click(); });
  // A pick raises Click even when the entry picked has the text the box showed (a unit beside
  // its product), and a typed text raises only Change: both follow the choice.
  for (const auto& [box, follow] :
       {std::pair{&cboxNazwaProd, &DlgZamiennikProduktu::cboxNazwaProd_Change},
        std::pair{&cboxEANProd, &DlgZamiennikProduktu::cboxEANProd_Change},
        std::pair{&cboxKodAPP, &DlgZamiennikProduktu::cboxKodAPP_Change}}) {
    const auto handler = follow;  // a structured binding is not captured by every compiler
    box->on_change.Connect([this, handler] { (this->*handler)(); });
    box->on_click.Connect([this, handler] { (this->*handler)(); });
  }
}

void DlgZamiennikProduktu::cboxNazwaProd_Change() {
  FollowChoice(cboxNazwaProd, lookup_.Lists().OrderName, "cboxNazwaProd_Change");
}

void DlgZamiennikProduktu::cboxEANProd_Change() {
  FollowChoice(cboxEANProd, lookup_.Lists().OrderEAN, "cboxEANProd_Change");
}

void DlgZamiennikProduktu::cboxKodAPP_Change() {
  FollowChoice(cboxKodAPP, lookup_.Lists().OrderSupplierCode, "cboxKodAPP_Change");
}

void DlgZamiennikProduktu::FillLists() {
  for (forms::ComboBox* box : {&cboxEANProd, &cboxNazwaProd, &cboxKodAPP}) box->Clear();
  const ProductLists& lists = lookup_.Lists();
  if (lookup_.HasProductsToPick()) {
    for (std::size_t i = 0; i < lists.LookupEAN.size(); ++i) {
      cboxEANProd.AddItem(lists.LookupEAN[lists.OrderEAN[i]]);
      cboxNazwaProd.AddItem(lists.LookupName[lists.OrderName[i]]);
      cboxKodAPP.AddItem(lists.LookupSupplierCode[lists.OrderSupplierCode[i]]);
    }
  }
  txtKodKup.SetText("");
  for (forms::ComboBox* box : {&cboxEANProd, &cboxNazwaProd, &cboxKodAPP}) box->SetText("");
}

void DlgZamiennikProduktu::FollowChoice(const forms::ComboBox& from,
                                        const std::vector<std::int32_t>& from_order,
                                        const char* routine) {
  // The boxes moved here raise their own handling, which has nothing more to move.
  if (following_) return;
  const int position = from.ListIndex();
  if (position < 0 || position >= static_cast<int>(from_order.size())) return;
  following_ = true;
  try {
    const ProductLists& lists = lookup_.Lists();
    const std::int32_t product = from_order.at(static_cast<std::size_t>(position));
    const std::pair<forms::ComboBox*, const std::vector<std::int32_t>*> boxes[] = {
        {&cboxNazwaProd, &lists.OrderName},
        {&cboxEANProd, &lists.OrderEAN},
        {&cboxKodAPP, &lists.OrderSupplierCode}};
    for (const auto& [box, order] : boxes) {
      if (box == &from) continue;
      // The product's own entry, wherever entries of equal text stand beside it.
      const auto entry = std::find(order->begin(), order->end(), product);
      const int index = static_cast<int>(entry - order->begin());
      if (entry != order->end() && index < box->ListCount()) box->SetListIndex(index);
    }
    txtKodKup.SetText(lists.LookupBuyerCode.at(static_cast<std::size_t>(product)));
  } catch (const std::exception& e) {
    host()->ShowMessage(forms::MessageBox{e.what(), std::string("KVAD: ") + routine,
                                          forms::MsgIcon::kCritical, forms::MsgButtons::kOk});
  }
  following_ = false;
}

void DlgZamiennikProduktu::btnZmien_Click() {
  const int position = cboxEANProd.ListIndex();
  const std::vector<std::int32_t>& by_ean = lookup_.Lists().OrderEAN;
  if (position < 0 || position >= static_cast<int>(by_ean.size())) {
    ZastNumber = -1;
    bOK = 0;
  } else {
    // The line picked by its GTIN gives every code, even when another box holds a text typed
    // beside its entries; the buyer's code is the one shown, which follows the line.
    const ProductLists& lists = lookup_.Lists();
    const std::size_t product =
        static_cast<std::size_t>(by_ean[static_cast<std::size_t>(position)]);
    ZastNazwa = lists.LookupName.at(product);
    ZastEAN = lists.LookupEAN.at(product);
    ZastSuppCode = lists.LookupSupplierCode.at(product);
    ZastBuyerCode = txtKodKup.Text();
    ZastNumber = static_cast<std::int16_t>(product);
    bOK = 1;
  }
  Hide();
}

void DlgZamiennikProduktu::btnZamknij_Click() {
  bOK = 0;
  Hide();
}

}  // namespace kvad::catalogue
