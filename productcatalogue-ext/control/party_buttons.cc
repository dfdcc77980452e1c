// The details buttons of the four parties: each shows its party in the party dialog.

#include "productcatalogue-ext/control/kvad_produkty.h"

namespace kvad::catalogue {

// The party dialog is not part of the control yet: the buttons do nothing.
void KVADProdukty::btnSellerDetails_Click() {}
void KVADProdukty::btnBuyerDetails_Click() {}
void KVADProdukty::btnManufactureDetails_Click() {}
void KVADProdukty::btnPayeeDetails_Click() {}

}  // namespace kvad::catalogue
