// The details buttons of the four parties: each shows its party in the party dialog; the
// Manufacturer and the Payee may be changed there.

#include <string>

#include "productcatalogue-ext/control/kvad_produkty.h"

namespace kvad::catalogue {

// The Seller and the Buyer are only shown: what the dialog holds is never taken back.
void KVADProdukty::btnSellerDetails_Click() {
  std::string gln = OwnILN, name = OwnName;
  ShowPartyDetails(party_dialog_, surface_, Page(), CatalogueRole::kSeller, gln, name);
}

void KVADProdukty::btnBuyerDetails_Click() {
  std::string gln = PartnerILN, name = PartnerFirmName;
  ShowPartyDetails(party_dialog_, surface_, Page(), CatalogueRole::kBuyer, gln, name);
}

void KVADProdukty::btnManufactureDetails_Click() {
  if (ShowPartyDetails(party_dialog_, surface_, Page(), CatalogueRole::kManufacturer,
                       Manufacturer.ILN, Manufacturer.Name)) {
    ShowParties();
  }
}

void KVADProdukty::btnPayeeDetails_Click() {
  if (ShowPartyDetails(party_dialog_, surface_, Page(), CatalogueRole::kPayee, Payee.ILN,
                       Payee.Name)) {
    ShowParties();
  }
}

}  // namespace kvad::catalogue
