// The line buttons: a line added, edited or deleted through the line dialog. The grid's double
// click on a GTIN runs the edit road too. The substitute picker's product lists are marked to
// be read from the grid each time a road opens the dialog.

#include <exception>

#include "framework/lists/key_sort.h"
#include "productcatalogue-ext/control/kvad_produkty.h"

namespace kvad::catalogue {

LineRoadHooks KVADProdukty::LineHooks() {
  LineRoadHooks hooks;
  hooks.surface = &surface_;
  hooks.grid = &surface_.grdPozycje;
  hooks.line_count = &LineCount;
  hooks.update_products = [this] { UpdateProducts(); };
  hooks.leave_cell = [this] { CommitCellEdit(); };
  hooks.set_hierarchy = [this](int row, int unit_row, int kind, const std::string& pack_size,
                               const std::string& unit_ean) {
    SetHierarchyProduct(row, unit_row, kind, pack_size, unit_ean);
  };
  hooks.count_complete_lines = [this] { CountCompleteLines(); };
  hooks.clear_lines = [this] { ClearLines(); };
  return hooks;
}

// The roads show their own error boxes.
void KVADProdukty::btnDodaj_Click() { line_roads_.btnDodaj_Click(); }
void KVADProdukty::btnEdytuj_Click() { line_roads_.btnEdytuj_Click(); }
void KVADProdukty::btnUsun_Click() { line_roads_.btnUsun_Click(); }

void KVADProdukty::UpdateProducts() {
  RunGuarded("UpdateProducts", [&] {
    products_.Rebuild(surface_.grdPozycje, LineCount, Language(), [this](const std::exception& e) {
      ShowRoutineError("UpdateProducts", e.what());
    });
  });
}

void KVADProdukty::QuickSort(const std::vector<std::string>& szArray,
                             std::vector<std::int32_t>& inxArray, std::int32_t nLower,
                             std::int32_t nUpper) {
  RunGuarded("QuickSort", [&] { lists::QuickSort(szArray, inxArray, nLower, nUpper, Language()); });
}

}  // namespace kvad::catalogue
