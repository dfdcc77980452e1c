// The line buttons: a line added, edited or deleted through the line dialog. The grid's double
// click on a GTIN runs the edit road too.

#include "productcatalogue-ext/control/kvad_produkty.h"

namespace kvad::catalogue {

// The line dialog is not part of the control yet: the buttons do nothing.
void KVADProdukty::btnDodaj_Click() {}
void KVADProdukty::btnEdytuj_Click() {}
void KVADProdukty::btnUsun_Click() {}

}  // namespace kvad::catalogue
