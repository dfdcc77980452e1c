// The invoice's roads over all its lines, each next to the bare cost of the same lines in the
// same run:
//   - the recalculate button (every line rewritten from the line dialog, shaded, the totals);
//   - the fill button (every line's VAT rate, then the same recalculation);
//   - an in-place edit of one quantity, confirmed with Enter (the commit's totals, then the
//     recalculation the edit box's leaving sets off);
// against the bare cost: each line's quantity, price and rate read from the grid as numbers
// with std::from_chars, its net, VAT and gross amounts computed and written back with
// std::to_chars, and the sums per rate added up; no grid, dialog or check.
// Each runs at 325, 1,300 and 5,200 lines (the size, a quarter and four times it) and at
// 1,364 lines, the most the grid's 16-bit cell index allows; a dictionary of 12,500 products is
// loaded into the line dialog, as a partner's would be.
//
//   build-release/bench/invoice_lines_bench [--benchmark_filter=REGEX]

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "bench/invoice_fixture.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "platform/locale/locale.h"

namespace kvad::bench {
namespace {

constexpr std::uint32_t kDictionaryProducts = 12500;

// The dictionary answer of the line dialog: the EANs of the invoice's lines are among them.
std::string DictionaryAnswer() {
  std::string out =
      "<dictionary-response><status>CHANGED</status><document-content>"
      "<Document-ProductCatalog><items>";
  for (std::uint32_t i = 0; i < kDictionaryProducts; ++i) {
    const std::uint32_t r = Mix(i + 11);
    out += "<item><ean>" + std::to_string(4600000000000LL + i) + "</ean><name>Товар " +
           std::to_string(r % 100000) + "</name><suppliercode>SL-" + std::to_string(i) +
           "</suppliercode><unitnetprice>" + std::to_string(r % 1000) +
           ".50</unitnetprice><vat-rate>" + (r % 2 ? "18" : "10") +
           "</vat-rate><unitofmeasure>PCE</unitofmeasure></item>";
  }
  return out + "</items></Document-ProductCatalog></document-content></dictionary-response>";
}

// The invoice of n lines, some incomplete, with the partner's dictionary in the line dialog.
struct LinesFixture : InvoiceFixture {
  explicit LinesFixture(int n)
      : InvoiceFixture(n, {.ean_range = 2 * kDictionaryProducts, .with_gaps = true}) {
    invoice::KVADFakturaRU& c = *control;
    static const std::string dictionary = DictionaryAnswer();
    c.ProductCatalogLoaded = c.ProductCatalogDoc.LoadXml(dictionary);
    c.LineDialog().dic_sorted = true;
    c.LineDialog().SortAndLoadDictionaries();
  }
};

void Check(benchmark::State& state, const LinesFixture& fixture, int n) {
  const invoice::KVADFakturaRU& c = *fixture.control;
  if (c.LineCount != n || c.CompleteLineCount < n / 2 || fixture.page.messages != 0) {
    state.SkipWithError(("the lines did not recalculate: " + fixture.page.last_message).c_str());
  }
  state.SetComplexityN(n);
}

void BM_RecalculateButton(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  LinesFixture fixture(n);
  for (auto _ : state) {
    fixture.control->btnPrzelicz_Click();
    benchmark::DoNotOptimize(fixture.control->CompleteLineCount);
  }
  Check(state, fixture, n);
}

void BM_FillRatesButton(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  LinesFixture fixture(n);
  for (auto _ : state) {
    fixture.control->btnNadpisz_Click();  // the question is answered Yes
    benchmark::DoNotOptimize(fixture.control->CompleteLineCount);
  }
  // The question of each run, nothing else.
  fixture.page.messages -= static_cast<int>(state.iterations());
  Check(state, fixture, n);
}

void BM_InPlaceEdit(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  LinesFixture fixture(n);
  invoice::KVADFakturaRU& c = *fixture.control;
  forms::Grid& lines = c.Widgets().grdPozycje;
  forms::TextBox& box = c.Widgets().txtEdycja;
  int k = 0;
  for (auto _ : state) {
    // Double click (or Enter) on a quantity, a new value typed, Enter.
    lines.SetRow(n / 2);
    lines.SetCol(3);
    c.grdPozycje_DblClick();
    box.SetText(std::to_string(++k % 50 + 1));
    c.LinesEditor().EditKeyCode(forms::kKeyReturn, 0);
  }
  if (box.Visible() || lines.TextMatrix(n / 2, 3) != std::to_string(k % 50 + 1) + ",000") {
    state.SkipWithError("the edit did not go into the grid");
  }
  Check(state, fixture, n);
}

// The bare cost of the same lines: numbers read and written by the standard library, the sums
// per rate in a small map.
void BM_BareLines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  LinesFixture fixture(n);
  const forms::Grid& lines = fixture.control->Widgets().grdPozycje;
  auto number = [](const std::string& text) {
    std::string plain = text;
    for (char& ch : plain) {
      if (ch == ',') ch = '.';
    }
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return value;
  };
  std::array<std::string, 3> written;
  for (auto _ : state) {
    std::map<std::string, std::array<double, 3>> sums;
    for (int i = 1; i <= n; ++i) {
      const double net = number(lines.TextMatrix(i, 3)) * number(lines.TextMatrix(i, 4));
      const double tax = net * number(lines.TextMatrix(i, 5)) / 100;
      const double amounts[3] = {net, tax, net + tax};
      std::array<double, 3>& sum = sums[lines.TextMatrix(i, 5)];
      for (int a = 0; a < 3; ++a) {
        char buf[32];
        auto [end, ec] =
            std::to_chars(buf, buf + sizeof buf, amounts[a], std::chars_format::fixed, 2);
        written[a].assign(buf, end);
        sum[a] += amounts[a];
      }
      benchmark::DoNotOptimize(written);
    }
    benchmark::DoNotOptimize(sums);
  }
  state.SetComplexityN(n);
}

void LineSizes(benchmark::internal::Benchmark* b) {
  b->Arg(325)->Arg(1300)->Arg(1364)->Arg(5200)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RecalculateButton)->Apply(LineSizes);
BENCHMARK(BM_FillRatesButton)->Apply(LineSizes);
BENCHMARK(BM_InPlaceEdit)->Apply(LineSizes);
BENCHMARK(BM_BareLines)->Apply(LineSizes);

}  // namespace
}  // namespace kvad::bench

BENCHMARK_MAIN();
