// The despatch advice's order intake: a waiting order of n lines taken into the control with
// its lines completed from a product catalogue of 25 n lines (the catalogue parsed as the
// start-up parses it, the order parsed, completed and written into the grid), next to the bare
// libxml2 parse of both documents in the same run. The sizes show that the cost grows with the
// order's lines plus the catalogue's, never with their product.
//
//   build/bench/despatch_bench [--benchmark_filter=REGEX]

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <string>
#include <utility>

#include "bench/bench_support.h"
#include "bench/despatch_files.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "platform/locale/locale.h"

namespace kvad::bench {
namespace {

// The catalogue of n lines and the order of n lines naming its products, made once per size.
const std::string& CatalogueText(int n) {
  static std::map<int, std::string> texts;
  auto found = texts.find(n);
  if (found != texts.end()) return found->second;
  return texts.emplace(n, despatch_files::CatalogueText(n)).first->second;
}

const std::string& OrderText(int n, int catalogue) {
  static std::map<std::pair<int, int>, std::string> texts;
  auto found = texts.find({n, catalogue});
  if (found != texts.end()) return found->second;
  return texts.emplace(std::make_pair(n, catalogue), despatch_files::OrderText(n, catalogue))
      .first->second;
}

using despatch_files::kCataloguePerOrderLine;

// The bare cost: libxml2 parses the catalogue and the order.
void BareIntake(const std::string& catalogue, const std::string& order) {
  for (const std::string* text : {&catalogue, &order}) {
    xmlDocPtr doc = xmlReadMemory(text->data(), static_cast<int>(text->size()), nullptr, nullptr,
                                  XML_PARSE_NONET);
    benchmark::DoNotOptimize(doc);
    xmlFreeDoc(doc);
  }
}

void BM_OrderIntake(benchmark::State& state) {
  locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
  const int n = static_cast<int>(state.range(0));
  const int m = n * kCataloguePerOrderLine;
  const std::string& catalogue = CatalogueText(m);
  const std::string& order = OrderText(n, m);
  BenchPage page;
  despatch::AwizoWysylki control(page);
  RunPaired(
      state,
      [&] {
        control.CatalogueLoaded = control.CatalogueDoc.LoadXml(catalogue);
        xml::Document doc;
        doc.LoadXml(order);
        control.Wczytaj_Zamowienie(doc);
      },
      [&] { BareIntake(catalogue, order); });
  if (page.messages != 0 || control.LineCount != n) state.SkipWithError("the intake failed");
  state.SetComplexityN(n + m);
  locale::ClearOverride();
}

void BM_LibxmlIntake(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int m = n * kCataloguePerOrderLine;
  const std::string& catalogue = CatalogueText(m);
  const std::string& order = OrderText(n, m);
  for (auto _ : state) BareIntake(catalogue, order);
  state.SetComplexityN(n + m);
}

void IntakeSizes(benchmark::internal::Benchmark* b) {
  b->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(BM_OrderIntake)->Apply(IntakeSizes)->UseManualTime();
BENCHMARK(BM_LibxmlIntake)->Apply(IntakeSizes);

}  // namespace
}  // namespace kvad::bench

BENCHMARK_MAIN();
