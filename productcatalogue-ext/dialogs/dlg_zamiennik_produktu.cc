#include "productcatalogue-ext/dialogs/dlg_zamiennik_produktu.h"

#include <exception>

namespace kvad::catalogue {
namespace {

// A choice passes once through the three boxes and stops at the first box it does not change;
// lists with repeated keys could send it round again, so it is cut after a few rounds.
constexpr int kMaxChainDepth = 9;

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
  cboxNazwaProd.on_change.Connect([this] { cboxNazwaProd_Change(); });
  cboxEANProd.on_change.Connect([this] { cboxEANProd_Change(); });
  cboxKodAPP.on_change.Connect([this] { cboxKodAPP_Change(); });
}

void DlgZamiennikProduktu::cboxNazwaProd_Change() {
  const ProductLists& lists = lookup_.Lists();
  FollowChoice(cboxNazwaProd, lists.OrderName, cboxEANProd, lists.LookupEAN, lists.OrderEAN,
               "cboxNazwaProd_Change", [this] { cboxEANProd_Change(); });
}

void DlgZamiennikProduktu::cboxEANProd_Change() {
  const ProductLists& lists = lookup_.Lists();
  FollowChoice(cboxEANProd, lists.OrderEAN, cboxKodAPP, lists.LookupSupplierCode,
               lists.OrderSupplierCode, "cboxEANProd_Change", [this] { cboxKodAPP_Change(); });
}

void DlgZamiennikProduktu::cboxKodAPP_Change() {
  const ProductLists& lists = lookup_.Lists();
  FollowChoice(cboxKodAPP, lists.OrderSupplierCode, cboxNazwaProd, lists.LookupName,
               lists.OrderName, "cboxKodAPP_Change", [this] { cboxNazwaProd_Change(); });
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

void DlgZamiennikProduktu::FollowChoice(
    forms::ComboBox& from, const std::vector<std::int32_t>& from_order, forms::ComboBox& next,
    const std::vector<std::string>& next_keys, const std::vector<std::int32_t>& next_order,
    const char* routine, const std::function<void()>& next_change) {
  const int position = from.ListIndex();
  if (position < 0 || position >= static_cast<int>(from_order.size())) return;
  if (chain_depth_ >= kMaxChainDepth) return;
  ++chain_depth_;
  try {
    const std::int32_t product = from_order.at(static_cast<std::size_t>(position));
    const std::string& key = next_keys.at(static_cast<std::size_t>(product));
    if (key.empty()) {
      // An empty key is shared by every product without one: the chosen product's own entry
      // is selected, so the picker stays on it.
      // Moving between entries of the same text raises no change, so the chain is carried on
      // here.
      for (int i = 0; i < static_cast<int>(next_order.size()) && i < next.ListCount(); ++i) {
        if (next_order[static_cast<std::size_t>(i)] != product) continue;
        const bool text_stays = next.Text().empty() && next.ListIndex() != i;
        next.SetListIndex(i);
        if (text_stays) next_change();
        break;
      }
    } else {
      next.SetValue(key);
    }
    txtKodKup.SetText(lookup_.Lists().LookupBuyerCode.at(static_cast<std::size_t>(product)));
  } catch (const std::exception& e) {
    host()->ShowMessage(forms::MessageBox{e.what(), std::string("KVAD: ") + routine,
                                          forms::MsgIcon::kCritical, forms::MsgButtons::kOk});
  }
  --chain_depth_;
}

void DlgZamiennikProduktu::btnZmien_Click() {
  const int position = cboxEANProd.ListIndex();
  const std::vector<std::int32_t>& by_ean = lookup_.Lists().OrderEAN;
  if (position < 0 || position >= static_cast<int>(by_ean.size())) {
    ZastNumber = -1;
    bOK = 0;
  } else {
    ZastNazwa = cboxNazwaProd.Text();
    ZastEAN = cboxEANProd.Text();
    ZastSuppCode = cboxKodAPP.Text();
    ZastBuyerCode = txtKodKup.Text();
    ZastNumber = static_cast<std::int16_t>(by_ean[static_cast<std::size_t>(position)]);
    bOK = 1;
  }
  Hide();
}

void DlgZamiennikProduktu::btnZamknij_Click() {
  bOK = 0;
  Hide();
}

}  // namespace kvad::catalogue
