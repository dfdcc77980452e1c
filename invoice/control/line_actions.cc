/*
 * Builds the line dialog with the control's log, language, catalog getter and country picking, and
 * passes the line grid's buttons and double click on to lines_.
 */
#include <memory>

#include "invoice/control/kvad_faktura_ru.h"

namespace kvad::invoice {

std::unique_ptr<DlgDodaj> KVADFakturaRU::MakeLineDialog() {
  DlgDodaj::Services services;
  services.log = &Log();
  services.language = Language();
  // The getter is called whenever the dialog sorts and loads its lists, so a catalog loaded after
  // the dialog was built is still found; until then it gives nullptr and the product combos are
  // disabled.
  services.product_catalog = [this]() -> const xml::Document* {
    return ProductCatalogLoaded ? &ProductCatalogDoc : nullptr;
  };
  services.countries = CountryPickingOf(iso_codes_);
  return std::make_unique<DlgDodaj>(Page(), std::move(services));
}

void KVADFakturaRU::btnDodaj_Click() { lines_.btnDodaj_Click(); }

void KVADFakturaRU::btnEdytuj_Click() { lines_.btnEdytuj_Click(QuietEdit); }

void KVADFakturaRU::btnUsun_Click() { lines_.btnUsun_Click(); }

void KVADFakturaRU::grdPozycje_DblClick() { lines_.grdPozycje_DblClick(); }

}  // namespace kvad::invoice
