// The order control's roads a user waits on, each next to the bare library cost of the same
// bytes in the same run:
//   - the start-up on line with its product catalogue (the portal's answers prepared in memory,
//     the catalogue answer "CHANGED", so it is parsed, cached and filled into the line dialog),
//     against libxml2 parsing the answer plus std::sort of the four key lists the dialog sorts;
//   - reading an order file into the control, and building the order and saving it, against
//     libxml2 parsing and serialising that file;
//   - an in-place edit of one quantity on the order read from that file.
// Each runs at a quarter, one and four times its size; peak_MiB is the memory one run adds at
// its peak, measured in a child process of its own.
//
//   build/bench/order_bench [--benchmark_filter=REGEX]

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/libxml_bare.h"
#include "bench/order_files.h"
#include "order/control/kvad_zamowienie_v.h"
#include "platform/http/transport.h"
#include "platform/locale/locale.h"

namespace kvad::bench {
namespace {

using order_files::Answer;
using order_files::AnswerTo;
using order_files::CatalogueAnswer;
using order_files::LocationsAnswer;
using order_files::OrderFileText;
using order_files::OrderPage;
using order_files::PartnersAnswer;
using order_files::TranslationAnswer;

// The portal's answers, prepared in memory: the control's own cost without a network.
class PreparedPortal : public http::Transport {
 public:
  explicit PreparedPortal(int products) : catalogue_(CatalogueAnswer(products)) {}
  std::string Post(const std::string& url, const std::string& body, const http::Headers&) override {
    switch (AnswerTo(url, body)) {
      case Answer::kTranslation:
        return TranslationAnswer();
      case Answer::kPartners:
        return PartnersAnswer();
      case Answer::kCatalogue:
        return catalogue_;
      case Answer::kLocations:
        break;
    }
    return LocationsAnswer();
  }
  const std::string& Catalogue() const { return catalogue_; }

 private:
  std::string catalogue_;
};

// A page around order controls with the prepared portal, its folders in the scratch folder.
struct PreparedOrderPage {
  PreparedPortal portal;
  OrderPage fixture;
  BenchPage& page = fixture.page;

  explicit PreparedOrderPage(int products) : portal(products), fixture(&portal, Scratch("")) {}
  std::unique_ptr<order::KVADZamowienieV> Start() { return fixture.Start(); }
};

// The bare cost: libxml2 parses the answer; the name, EAN and both codes are taken from the tree
// and each list is sorted with std::sort.
std::size_t BareCatalogue(const std::string& bytes) {
  xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NONET);
  const std::size_t products = SortCatalogueKeys(doc);
  xmlFreeDoc(doc);
  return products;
}

void BM_OrderStartUp(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PreparedOrderPage fixture(n);
  fixture.Start();  // warms the heap, as the other runs find it
  BareCatalogue(fixture.portal.Catalogue());
  int listed = 0;
  RunPaired(
      state, [&] { listed = fixture.Start()->LineDialog().cboxEANProd.ListCount(); },
      [&] { BareCatalogue(fixture.portal.Catalogue()); });
  if (listed != n || fixture.page.messages != 0) {
    state.SkipWithError("the start-up did not fill the whole catalogue");
  }
  state.counters["peak_MiB"] = PeakMemoryMiB([&fixture] { fixture.Start(); });
  state.SetComplexityN(n);
}

void BM_LibxmlCatalogue(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string bytes = CatalogueAnswer(n);
  std::size_t keys = BareCatalogue(bytes);  // warms the heap, as the other runs find it
  for (auto _ : state) {
    keys = BareCatalogue(bytes);
    benchmark::DoNotOptimize(keys);
  }
  if (keys != static_cast<std::size_t>(n)) state.SkipWithError("the answer did not parse whole");
  state.counters["peak_MiB"] = PeakMemoryMiB([&bytes] { BareCatalogue(bytes); });
  state.SetComplexityN(n);
}

// --- Order files ------------------------------------------------------------------------------

// An order file of n lines to the location the prepared portal lists, written once per size.
const std::string& OrderFile(int n) {
  static std::map<int, std::string> paths;
  auto found = paths.find(n);
  if (found != paths.end()) return found->second;
  const std::string path = Scratch("order_" + std::to_string(n) + ".xml").string();
  WriteAll(path, OrderFileText(n));
  return paths[n] = path;
}

void BM_LoadOrderFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& path = OrderFile(n);
  PreparedOrderPage fixture(100);
  std::unique_ptr<order::KVADZamowienieV> control = fixture.Start();
  const std::string bytes = ReadAll(path);
  RunPaired(
      state, [&] { control->LoadOrderFile(path); }, [&bytes] { ParseAndSerialise(bytes); });
  if (control->LineCount != n || control->CompleteLineCount != n || fixture.page.messages != 0) {
    state.SkipWithError("the order did not read whole");
  }
  state.SetComplexityN(n);
}

void BM_SaveOrderFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PreparedOrderPage fixture(100);
  std::unique_ptr<order::KVADZamowienieV> control = fixture.Start();
  control->LoadOrderFile(OrderFile(n));
  const std::string path = Scratch("order_saved.xml").string();
  const std::string bytes = ReadAll(OrderFile(n));
  RunPaired(
      state, [&] { control->MakeOrder()->Save(path); }, [&bytes] { ParseAndSerialise(bytes); });
  if (control->LineCount != n || fixture.page.messages != 0) {
    state.SkipWithError("the order was not built whole");
  }
  state.SetComplexityN(n);
}

// An in-place edit of one quantity on an order of n lines read from its file, confirmed with
// Enter: the commit and the totals it sets off; no bare cost of its own (see the invoice's).
void BM_InPlaceEdit(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  PreparedOrderPage fixture(100);
  std::unique_ptr<order::KVADZamowienieV> control = fixture.Start();
  control->LoadOrderFile(OrderFile(n));
  forms::Grid& lines = control->Widgets().grdPozycje;
  forms::TextBox& box = control->Widgets().txtEdycja;
  int k = 0;
  for (auto _ : state) {
    lines.SetRow(n / 2);
    lines.SetCol(3);
    control->grdPozycje_DblClick();
    box.SetText(std::to_string(++k % 50 + 1));
    control->QuantityEditor().EditKeyCode(forms::kKeyReturn, 0);
  }
  if (box.Visible() || control->LineCount != n || fixture.page.messages != 0) {
    state.SkipWithError("the edit did not go into the grid");
  }
  state.SetComplexityN(n);
}

// The bare cost of a file road: libxml2 parses the file's bytes and serialises the tree.
void BM_LibxmlOrderFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string bytes = ReadAll(OrderFile(n));
  for (auto _ : state) ParseAndSerialise(bytes);
  state.SetComplexityN(n);
}

// A catalogue of 50,000 products, a quarter and four times it.
void CatalogueSizes(benchmark::internal::Benchmark* b) {
  b->Arg(12500)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();
}
// An invoice of 1,300 lines, a quarter of it and four times it.
void LineSizes(benchmark::internal::Benchmark* b) {
  b->Arg(325)->Arg(1300)->Arg(5200)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(BM_OrderStartUp)->Apply(CatalogueSizes)->UseManualTime();
BENCHMARK(BM_LibxmlCatalogue)->Apply(CatalogueSizes);
BENCHMARK(BM_LoadOrderFile)->Apply(LineSizes)->UseManualTime();
BENCHMARK(BM_SaveOrderFile)->Apply(LineSizes)->UseManualTime();
BENCHMARK(BM_InPlaceEdit)->Apply(LineSizes);
BENCHMARK(BM_LibxmlOrderFile)->Apply(LineSizes);

}  // namespace
}  // namespace kvad::bench

BENCHMARK_MAIN();
