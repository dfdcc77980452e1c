// What a hostile document of about 1 MB costs to load, next to a plain document of the same
// size in the same run: an element with tens of thousands of attributes, and a flood of empty
// elements. The first is refused as its start tag is read, the second is read whole (it stays
// under the node limit); the plain one is a dictionary's records. Each reports its peak memory.
// BM_FloodAtTheNodeLimit loads a flood just past the node limit (32 MB): the most memory a
// document of empty elements can take before it is refused.
//
//   build/bench/xml_limits_bench [--benchmark_filter=REGEX]

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench/bench_support.h"
#include "platform/xml/document.h"

namespace kvad::bench {
namespace {

constexpr std::size_t kSize = 1 << 20;

// Records of a product dictionary, about 1 MB.
const std::string& Plain() {
  static const std::string text = [] {
    std::string s = "<items>";
    for (int i = 0; s.size() < kSize; ++i) {
      s += "<item><ean>" + std::to_string(4600000000000LL + i) + "</ean><name>Чай " +
           std::to_string(i) + "</name><unitnetprice>85.50</unitnetprice></item>";
    }
    return s + "</items>";
  }();
  return text;
}

// One root with attributes a0="" a1="" ... to about 1 MB.
const std::string& ManyAttributes() {
  static const std::string text = [] {
    std::string s = "<Document-DespatchAdvice";
    for (int i = 0; s.size() < kSize; ++i) s += " a" + std::to_string(i) + "=\"\"";
    return s + "/>";
  }();
  return text;
}

std::string Flood(std::size_t size) {
  std::string s = "<r>";
  s.reserve(size + 8);
  while (s.size() < size) s += "<a/>";
  return s + "</r>";
}

const std::string& FloodOfEmpties() {
  static const std::string text = Flood(kSize);
  return text;
}

void Load(const std::string& text) {
  xml::Document doc;
  benchmark::DoNotOptimize(doc.LoadBytes(text));
}

void RunAgainstPlain(benchmark::State& state, const std::string& hostile, bool loads) {
  xml::Document check;
  if (check.LoadBytes(hostile) != loads) state.SkipWithError(check.ParseError().c_str());
  RunPaired(
      state, [&] { Load(hostile); }, [] { Load(Plain()); });
  state.counters["peak_MiB"] = PeakMemoryMiB([&] { Load(hostile); });
  state.counters["plain_peak_MiB"] = PeakMemoryMiB([] { Load(Plain()); });
  state.counters["bytes"] = static_cast<double>(hostile.size());
}

void BM_ManyAttributes(benchmark::State& state) { RunAgainstPlain(state, ManyAttributes(), false); }

void BM_FloodOfEmptyElements(benchmark::State& state) {
  RunAgainstPlain(state, FloodOfEmpties(), true);
}

void BM_FloodAtTheNodeLimit(benchmark::State& state) {
  const std::string text = Flood(4 * (xml::kMaxNodes + 1));
  for (auto _ : state) Load(text);
  state.counters["peak_MiB"] = PeakMemoryMiB([&] { Load(text); });
  state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK(BM_ManyAttributes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_FloodOfEmptyElements)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_FloodAtTheNodeLimit)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kvad::bench

BENCHMARK_MAIN();
