// The delivery note's roads over all its lines, each timed beside its bare cost in the same run:
//   - the recalculate button: every line checked and rewritten quietly through the line dialog
//     (which holds a catalogue of 50,000 products), shaded, and the rate and total grids rebuilt;
//     its bare cost: each line's quantity, price and rate read with std::from_chars, its net and
//     tax computed and written with std::to_chars, the sums per rate in a small map;
//   - the load's merge and filter against an order of as many lines: the ordered quantity of each
//     line's EAN appended to the note, then the lines the order holds selected; its bare cost:
//     the same EANs put in a hash map and looked up once per note line.
// Each at 325, 1,300 and 5,200 lines (a quarter, once and four times the note of the issue).
//
//   build-release/bench/deliverynote_bench [--benchmark_filter=REGEX]

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "bench/bench_support.h"
#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/common/shared_columns.h"
#include "deliverynote/control/deliverynote_edition.h"
#include "platform/locale/locale.h"

namespace kvad::bench {
namespace {

constexpr std::uint32_t kCatalogueProducts = 50000;
constexpr long long kFirstEan = 4600000000000LL;

std::string Ean(std::uint32_t i) { return std::to_string(kFirstEan + i); }

// The kept dictionary answer: a catalogue of 50,000 products, the note's EANs among them.
const std::string& CatalogueAnswer() {
  static const std::string answer = [] {
    std::string out =
        "<dictionary-response><status>CHANGED</status><document-content>"
        "<Document-ProductCatalogue><ProductCatalogue-Lines>";
    for (std::uint32_t i = 0; i < kCatalogueProducts; ++i) {
      const std::uint32_t r = Mix(i + 7);
      out += "<Line><Line-Item><EAN>" + Ean(i) + "</EAN><ItemDescription>Товар " +
             std::to_string(r % 100000) + "</ItemDescription><SupplierItemCode>S-" +
             std::to_string(i) + "</SupplierItemCode><UnitNetPrice>" + std::to_string(r % 1000) +
             ".5</UnitNetPrice><TaxRate>" + (r % 2 ? "18" : "10") + "</TaxRate></Line-Item></Line>";
    }
    return out +
           "</ProductCatalogue-Lines></Document-ProductCatalogue></document-content>"
           "</dictionary-response>";
  }();
  return answer;
}

// The EAN of line i (0-based): spread over the catalogue, never twice.
std::string LineEan(int i) { return Ean(static_cast<std::uint32_t>(i) * 7 % kCatalogueProducts); }

struct NoteFixture {
  explicit NoteFixture(int n) {
    locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
    page.Properties().Write("PartnerILN", "4607654300003");
    control =
        std::make_unique<deliverynote::KVADFakturaRU>(page, deliverynote::first::FirstEdition());
    control->ReadProperties(page.Properties());
    deliverynote::KVADFakturaRU& c = *control;
    c.xml_prod_loaded = c.ProductCatalogDoc.LoadXml(CatalogueAnswer());
    c.DialogMembers().dic_sorted = true;
    c.LineDialog().SortAndLoadDictionaries();
    forms::Grid& g = c.Widgets().grdPozycje;
    g.SetRows(n + 1);
    for (int i = 0; i < n; ++i) {
      const int r = i + 1;
      const std::uint32_t x = Mix(static_cast<std::uint32_t>(i) + 3);
      g.SetTextMatrix(r, deliverynote::kColNumber, std::to_string(r));
      g.SetTextMatrix(r, deliverynote::kColEan, LineEan(i));
      g.SetTextMatrix(r, deliverynote::kColName, "Товар " + std::to_string(r));
      g.SetTextMatrix(r, deliverynote::kColQuantity, std::to_string(x % 50 + 1) + ",000");
      g.SetTextMatrix(r, deliverynote::kColNetPrice, std::to_string(x % 900 + 10) + ",500");
      g.SetTextMatrix(r, deliverynote::kColRate, x % 3 ? "18,00" : "10,00");
      g.SetTextMatrix(r, deliverynote::kColUnit, "PCE");
    }
    c.LineCount = n;
  }
  ~NoteFixture() { locale::ClearOverride(); }

  BenchPage page;
  std::unique_ptr<deliverynote::KVADFakturaRU> control;
};

double Number(const std::string& text) {
  std::string plain = text;
  for (char& ch : plain) {
    if (ch == ',') ch = '.';
  }
  double value = 0;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return value;
}

void BareLines(const forms::Grid& lines, int n) {
  std::map<std::string, std::array<double, 2>> sums;
  char buf[32];
  for (int i = 1; i <= n; ++i) {
    const double net = Number(lines.TextMatrix(i, deliverynote::kColQuantity)) *
                       Number(lines.TextMatrix(i, deliverynote::kColNetPrice));
    const double tax = net * Number(lines.TextMatrix(i, deliverynote::kColRate)) / 100;
    std::array<double, 2>& sum = sums[lines.TextMatrix(i, deliverynote::kColRate)];
    for (double amount : {net, tax}) {
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, amount, std::chars_format::fixed, 3);
      benchmark::DoNotOptimize(std::string(buf, end));
    }
    sum[0] += net;
    sum[1] += tax;
  }
  benchmark::DoNotOptimize(sums);
}

void BM_Recalculate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  NoteFixture fixture(n);
  deliverynote::KVADFakturaRU& c = *fixture.control;
  RunPaired(
      state, [&] { c.btnPrzelicz_Click(); }, [&] { BareLines(c.Widgets().grdPozycje, n); });
  if (c.CompleteLineCount != n || fixture.page.messages != 0) {
    state.SkipWithError(("the lines did not recalculate: " + fixture.page.last_message).c_str());
  }
  state.SetComplexityN(n);
}

// A note and its order of n lines each, as the load meets them.
std::string NoteText(int n) {
  std::string s = "<Document-Invoice><Invoice-Lines>";
  for (int i = 0; i < n; ++i) {
    s += "<Line><Line-Item><LineNumber>" + std::to_string(i + 1) + "</LineNumber><EAN>" +
         LineEan(i) + "</EAN><InvoiceQuantity>1.000</InvoiceQuantity></Line-Item></Line>";
  }
  return s + "</Invoice-Lines></Document-Invoice>";
}
std::string OrderText(int n) {
  std::string s = "<Document-Order><Order-Lines>";
  for (int i = 0; i < n; ++i) {
    // Every tenth product of the note is not ordered.
    const std::string ean = i % 10 ? LineEan(i) : Ean(kCatalogueProducts + i);
    s += "<Line><Line-Item><EAN>" + ean + "</EAN><OrderedQuantity>" + std::to_string(i % 5 + 1) +
         "</OrderedQuantity></Line-Item></Line>";
  }
  return s + "</Order-Lines></Document-Order>";
}

void BareMerge(const xml::Document& order, const xml::Document& note) {
  std::unordered_map<std::string, std::string> ordered;
  for (const xml::Node& line : order.SelectNodes("/Document-Order/Order-Lines/Line")) {
    ordered.emplace(line.SelectSingleNode("Line-Item/EAN").Text(),
                    line.SelectSingleNode("Line-Item/OrderedQuantity").Text());
  }
  int kept = 0;
  for (const xml::Node& line : note.SelectNodes("/Document-Invoice/Invoice-Lines/Line")) {
    kept += ordered.contains(line.SelectSingleNode("Line-Item/EAN").Text());
  }
  benchmark::DoNotOptimize(kept);
}

void BM_LoadMergeAndFilter(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  NoteFixture fixture(0);
  xml::Document order;
  order.LoadXml(OrderText(n));
  const std::string note_text = NoteText(n);
  xml::Document bare_note;
  bare_note.LoadXml(note_text);
  std::size_t kept = 0;
  RunPaired(
      state,
      [&] {
        xml::Document note;
        note.LoadXml(note_text);
        std::optional<xml::Document> merged =
            fixture.control->OrderToDeliveryNote(order, std::move(note));
        kept = merged
                   ->SelectNodes(
                       "/Document-Invoice/Invoice-Lines/Line[Line-Item/InvoiceQuantityFull > 0]")
                   .size();
      },
      [&] {
        xml::Document note;
        note.LoadXml(note_text);
        BareMerge(order, note);
      });
  if (kept != static_cast<std::size_t>(n - (n + 9) / 10)) state.SkipWithError("the merge failed");
  state.SetComplexityN(n);
}

void LineSizes(benchmark::internal::Benchmark* b) {
  b->Arg(325)->Arg(1300)->Arg(5200)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(BM_Recalculate)->Apply(LineSizes)->UseManualTime();
BENCHMARK(BM_LoadMergeAndFilter)->Apply(LineSizes)->UseManualTime();

}  // namespace
}  // namespace kvad::bench

BENCHMARK_MAIN();
