// The invoice's heavy roads, each next to the bare library cost of the same bytes in the same
// run:
//   - MakeInvoice with serialisation, and reading the saved file back into the control, against
//     libxml2 parsing and serialising that file;
//   - the line dialog's product dictionary (the file loaded, its products read, both lists
//     sorted and filled), against libxml2 parsing that file plus std::sort of the same keys.
// Each road runs at several sizes, so the growth with the number of lines or products shows.
//
//   build/bench/invoice_bench [--benchmark_filter=REGEX]

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/invoice_files.h"
#include "bench/invoice_fixture.h"
#include "bench/libxml_bare.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "platform/container/container.h"
#include "platform/locale/locale.h"
#include "platform/settings/settings.h"

namespace kvad::bench {
namespace {

// --- Invoices -------------------------------------------------------------------------------

// The bytes of the invoice of n lines, saved once per size.
const std::string& InvoiceFile(int n) {
  static std::map<int, std::string> paths;
  auto found = paths.find(n);
  if (found != paths.end()) return found->second;
  InvoiceFixture fixture(n);
  const std::string path = Scratch("invoice_" + std::to_string(n) + ".xml").string();
  fixture.control->MakeInvoice()->Save(path);
  return paths[n] = path;
}

void BM_MakeInvoice(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  InvoiceFixture fixture(n);
  const std::string saved = ReadAll(InvoiceFile(n));
  std::size_t bytes = 0;
  RunPaired(
      state,
      [&] {
        std::optional<xml::Document> doc = fixture.control->MakeInvoice();
        std::string text = doc->Xml();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
      },
      [&saved] { ParseAndSerialise(saved); });
  state.SetComplexityN(n);
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ReadInvoiceFile(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& path = InvoiceFile(n);
  InvoiceFixture fixture(1);
  const std::string saved = ReadAll(path);
  RunPaired(
      state, [&] { fixture.control->LoadInvoiceFile(path); },
      [&saved] { ParseAndSerialise(saved); });
  if (fixture.control->LineCount != n || fixture.page.messages != 0) {
    state.SkipWithError("the invoice did not read back whole");
  }
  state.SetComplexityN(n);
}

// The bare cost: libxml2 parses the file's bytes and serialises the tree.
void BM_LibxmlInvoice(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string bytes = ReadAll(InvoiceFile(n));
  for (auto _ : state) ParseAndSerialise(bytes);
  state.SetComplexityN(n);
}

// --- The product dictionary -------------------------------------------------------------------

// A saved dictionary answer of n products, written once per size.
const std::string& DictionaryFile(int n) {
  static std::map<int, std::string> paths;
  auto found = paths.find(n);
  if (found != paths.end()) return found->second;
  const std::string path = Scratch("dictionary_" + std::to_string(n) + ".xml").string();
  invoice_files::WriteProductDictionary(path, n);
  return paths[n] = path;
}

// The bare cost: libxml2 parses the file; the EANs and names are taken from the tree and each
// list is sorted with std::sort.
std::size_t BareDictionary(const std::string& path, int n) {
  xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
  std::vector<std::string> eans;
  std::vector<std::string> names;
  eans.reserve(static_cast<std::size_t>(n));
  names.reserve(static_cast<std::size_t>(n));
  xmlNodePtr items =
      Descend(xmlDocGetRootElement(doc), {"document-content", "Document-ProductCatalog", "items"});
  for (xmlNodePtr item = items->children; item != nullptr; item = item->next) {
    if (item->type != XML_ELEMENT_NODE) continue;
    eans.push_back(ChildText(item, "ean"));
    names.push_back(ChildText(item, "name"));
  }
  std::sort(eans.begin(), eans.end());
  std::sort(names.begin(), names.end());
  benchmark::DoNotOptimize(names.data());
  xmlFreeDoc(doc);
  return eans.size();
}

void BM_ProductDictionary(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& path = DictionaryFile(n);
  InvoiceFixture fixture(1);
  invoice::KVADFakturaRU& c = *fixture.control;
  invoice::DlgDodaj& dialog = c.LineDialog();
  c.ProductCatalogLoaded = c.ProductCatalogDoc.Load(path);  // warms the heap
  dialog.SortAndLoadDictionaries();
  BareDictionary(path, n);
  RunPaired(
      state,
      [&] {
        c.ProductCatalogLoaded = c.ProductCatalogDoc.Load(path);
        dialog.SortAndLoadDictionaries();
      },
      [&] { BareDictionary(path, n); });
  if (dialog.cboxEANProd.ListCount() != n || fixture.page.messages != 0) {
    state.SkipWithError("the dictionary did not load whole");
  }
  state.SetComplexityN(n);
}

// The start-up off line in a folder holding the sample's own firm, partner and delivery
// locations and a product dictionary of n products: the files read, the header set and the line
// dialog's lists sorted and filled.
void BM_InvoiceStartUp(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::filesystem::path folder = Scratch("offline_" + std::to_string(n)) / "KVAD";
  invoice_files::PrepareOffLineFolder(folder, KVAD_EXAMPLES_DIR, DictionaryFile(n),
                                      Scratch("config"));
  ::setenv("USERPROFILE", Scratch("home").c_str(), 1);
  locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
  BenchPage page;
  invoice_files::OffLinePage(page);
  auto start = [&page] { return invoice_files::StartInvoice(page); };
  int listed = start()->LineDialog().cboxEANProd.ListCount();  // warms the heap
  const std::string& dictionary = DictionaryFile(n);
  BareDictionary(dictionary, n);
  RunPaired(
      state, [&] { listed = start()->LineDialog().cboxEANProd.ListCount(); },
      [&] { BareDictionary(dictionary, n); });
  if (listed != n || page.messages != 0) state.SkipWithError("the dictionary did not load whole");
  state.counters["peak_MiB"] = PeakMemoryMiB([&start] { start(); });
  locale::ClearOverride();
  state.SetComplexityN(n);
}

void BM_LibxmlDictionary(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string& path = DictionaryFile(n);
  std::size_t keys = BareDictionary(path, n);  // warms the heap, as the other runs find it
  for (auto _ : state) keys = BareDictionary(path, n);
  if (keys != static_cast<std::size_t>(n)) state.SkipWithError("the file did not parse whole");
  state.counters["peak_MiB"] = PeakMemoryMiB([&path, n] { BareDictionary(path, n); });
  state.SetComplexityN(n);
}

// The sizes of the issue (1,300 lines, 50,000 products), a quarter of them and four times them.
void InvoiceSizes(benchmark::internal::Benchmark* b) {
  // 1,364 lines: where the grid's 16-bit cell index ends, as in the line benchmarks.
  b->Arg(325)->Arg(1300)->Arg(1364)->Arg(5200)->Unit(benchmark::kMillisecond)->Complexity();
}
void DictionarySizes(benchmark::internal::Benchmark* b) {
  b->Arg(12500)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(BM_MakeInvoice)->Apply(InvoiceSizes)->UseManualTime();
BENCHMARK(BM_ReadInvoiceFile)->Apply(InvoiceSizes)->UseManualTime();
BENCHMARK(BM_LibxmlInvoice)->Apply(InvoiceSizes);
BENCHMARK(BM_ProductDictionary)->Apply(DictionarySizes)->UseManualTime();
BENCHMARK(BM_InvoiceStartUp)->Apply(DictionarySizes)->UseManualTime();
BENCHMARK(BM_LibxmlDictionary)->Apply(DictionarySizes);

}  // namespace
}  // namespace kvad::bench

BENCHMARK_MAIN();
