// The extended catalogue's line dialog as a user opens it over a catalogue of n lines, each next
// to the bare cost of the same line or keys in the same run:
//   - the edit button on a product with its traded and despatch unit (the dialog filled from the
//     three rows and shown), against copying the product row's 54 cells out of the grid;
//   - the add button (the dialog emptied and shown), against the same copy;
//   - the substitute picker opened from the edit dialog (its three lists ordered and filled),
//     against copying the three key columns out of the grid and std::sort of each.
// Each runs at 7,500, 30,000 and 120,000 lines (a quarter, one and four times a large catalogue;
// the control reads at most 32,767 lines, so the largest size is put straight into the grid)
// and at 32,767, the most the control holds. The page closes every dialog as soon as it is shown.
//
//   build-release/bench/catalogue_bench [--benchmark_filter=REGEX]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "platform/locale/locale.h"
#include "productcatalogue-ext/control/kvad_produkty.h"

namespace kvad::bench {
namespace {

const char* const kWords[] = {"Чай",  "Кофе",     "Сахар",   "Мука",   "Масло", "Вода",
                              "Сок",  "Рис",      "Крупа",   "Соль",   "Сыр",   "Молоко",
                              "Хлеб", "Макароны", "Сметана", "Печенье"};

// A page that runs what a test queues when a form is shown modally (the picker from the edit
// dialog), and closes every form then.
class DialogPage : public BenchPage {
 public:
  void ShowModal(forms::Form& form, forms::Form* owner) override {
    if (on_modal && form.Name() == "DlgDodaj") on_modal();
    BenchPage::ShowModal(form, owner);
  }
  std::function<void()> on_modal;
};

// The catalogue control with n lines in its grid, as the reader leaves them: products, every
// third one with a traded unit and that one with a despatch unit below it.
struct CatalogueFixture {
  explicit CatalogueFixture(int n) : control(page) {
    forms::Grid& grid = control.Widgets().grdPozycje;
    grid.SetRows(n + 1);
    for (int row = 1; row <= n; ++row) {
      const std::uint32_t r = Mix(static_cast<std::uint32_t>(row) + 5);
      const int level = (row - 1) % 3;  // 0 product, 1 its traded unit, 2 that one's despatch unit
      const auto put = [&grid, row](int col, std::string text) {
        grid.SetTextMatrix(row, col, std::move(text));
      };
      put(catalogue::col::kLineNumber, std::to_string(row));
      put(catalogue::col::kEan, std::to_string(4600000000000ULL + r % 1000000000U));
      put(catalogue::col::kName, std::string(kWords[r % 16]) + " " + kWords[(r >> 4) % 16] + " " +
                                     std::to_string(r % 100000));
      put(catalogue::col::kSupplierCode, "S-" + std::to_string(r % 1000000));
      put(catalogue::col::kBuyerCode, "B-" + std::to_string(row));
      put(catalogue::col::kUnit, "PCE");
      put(catalogue::col::kPrice, std::to_string(r % 1000) + ".500");
      put(catalogue::col::kTaxRate, "18.000");
      put(catalogue::col::kTaxCategory, "S");
      put(catalogue::col::kWeight, std::to_string(r % 50) + ".250");
      put(catalogue::col::kLineType, "1");
      put(catalogue::col::kCountry, "RU");
      put(catalogue::col::kItemType, level == 0 ? "CU" : level == 1 ? "TU" : "DU");
      const bool has_unit = level < 2 && row < n;
      put(catalogue::col::kLink, has_unit ? std::to_string(row + 1) : "-1");
      if (has_unit) {
        put(catalogue::col::kLinkItemType, level == 0 ? "TU" : "DU");
        put(catalogue::col::kLinkQuantity, "12.000");
      }
    }
    control.LineCount = n;
    control.CountCompleteLines();
    // A product in the middle of the catalogue, with its two units below it.
    edited_row = n / 2 - (n / 2 - 1) % 3;
    grid.SetRow(edited_row);
    grid.SetCol(catalogue::col::kEan);
  }

  DialogPage page;
  catalogue::KVADProdukty control;
  int edited_row = 1;
};

// The bare cost of a dialog open: the product row's cells copied out of the grid.
void CopyRow(const forms::Grid& grid, int /*n*/, int row) {
  std::array<std::string, catalogue::col::kCount> cells;
  for (int c = 0; c < catalogue::col::kCount; ++c) cells[c] = grid.TextMatrix(row, c);
  benchmark::DoNotOptimize(cells);
}

// The bare cost of the picker's lists: the three key columns copied and sorted byte-wise.
void SortKeyColumns(const forms::Grid& grid, int n, int /*row*/) {
  for (int c : {catalogue::col::kEan, catalogue::col::kName, catalogue::col::kSupplierCode}) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(n));
    for (int row = 1; row <= n; ++row) keys.push_back(grid.TextMatrix(row, c));
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys);
  }
}

// Times a button of the control on a catalogue of the benchmark's size, paired with the bare
// cost of its dialog; with `picker` the page opens the substitute picker from the line dialog.
void TimeOpen(benchmark::State& state, void (catalogue::KVADProdukty::*button)(), bool picker,
              void (*bare)(const forms::Grid& grid, int n, int row)) {
  locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
  const int n = static_cast<int>(state.range(0));
  CatalogueFixture fixture(n);
  catalogue::KVADProdukty& c = fixture.control;
  const forms::Grid& grid = c.Widgets().grdPozycje;
  if (picker) fixture.page.on_modal = [&c] { c.LineDialog().Command1_Click(); };
  RunPaired(
      state, [&c, button] { (c.*button)(); },
      [&grid, bare, n, &fixture] { bare(grid, n, fixture.edited_row); });
  // The edit road filled the product's traded unit from the row below it.
  const bool filled = button != &catalogue::KVADProdukty::btnEdytuj_Click ||
                      c.LineDialog().txtEANTU.Text() == grid.TextMatrix(fixture.edited_row + 1, 1);
  if (fixture.page.messages != 0 || c.LineCount != n || !filled) {
    state.SkipWithError(("the dialog did not open cleanly: " + fixture.page.last_message).c_str());
  }
  state.SetComplexityN(n);
  locale::ClearOverride();
}

void BM_EditOpen(benchmark::State& state) {
  TimeOpen(state, &catalogue::KVADProdukty::btnEdytuj_Click, false, CopyRow);
}

void BM_AddOpen(benchmark::State& state) {
  TimeOpen(state, &catalogue::KVADProdukty::btnDodaj_Click, false, CopyRow);
}

// The edit dialog opened, then the picker from it: the time of both waits.
void BM_EditThenPicker(benchmark::State& state) {
  TimeOpen(state, &catalogue::KVADProdukty::btnEdytuj_Click, true, SortKeyColumns);
}

// A catalogue of 30,000 lines, a quarter and four times it, and the most the control holds.
void LineSizes(benchmark::internal::Benchmark* b) {
  b->Arg(7500)->Arg(30000)->Arg(32767)->Arg(120000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(BM_EditOpen)->Apply(LineSizes)->UseManualTime();
BENCHMARK(BM_AddOpen)->Apply(LineSizes)->UseManualTime();
BENCHMARK(BM_EditThenPicker)->Apply(LineSizes)->UseManualTime();

}  // namespace
}  // namespace kvad::bench

BENCHMARK_MAIN();
