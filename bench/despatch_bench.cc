// The despatch advice's roads a user waits on, each next to its bare cost in the same run:
//   - the order intake: a waiting order of n lines taken into the control with its lines
//     completed from a product catalogue of 25 n lines (the catalogue parsed, the order parsed,
//     completed and written into the grid), against the bare libxml2 parse of both documents;
//   - the start-up on line: the portal's answers prepared in memory (the catalogue "CHANGED",
//     an order of n lines waiting), the whole road from the control's creation, against libxml2
//     parsing the two large answers plus std::sort of the four key lists the line dialog sorts;
//   - the line dialog's first open ("Добавить" on a control just started with a catalogue of
//     25 n lines), against std::sort of those four key lists.
// The sizes show that the cost grows with the order's lines plus the catalogue's, never with
// their product; peak_MiB is the memory one start-up adds at its peak, in a process of its own.
//
//   build/bench/despatch_bench [--benchmark_filter=REGEX]

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "bench/despatch_files.h"
#include "bench/libxml_bare.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "platform/http/transport.h"
#include "platform/locale/locale.h"
#include "platform/settings/settings.h"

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

// --- The start-up and the line dialog ---------------------------------------------------------

constexpr char kOwnIln[] = "4607000000002";
constexpr char kPartnerIln[] = "4607000000001";

std::string PartnerInfo(const char* iln, const char* name) {
  return std::string("<partner-info-response><partner-info><info><iln>") + iln + "</iln><name>" +
         name + "</name></info></partner-info></partner-info-response>";
}

// The portal's answers, prepared in memory: the control's own cost without a network.
class PreparedPortal : public http::Transport {
 public:
  PreparedPortal(int order_lines, int catalogue_lines)
      : catalogue_("<document-response><status>CHANGED</status><document-content>" +
                   CatalogueText(catalogue_lines) + "</document-content></document-response>"),
        order_("<receive-document-response><document-content>" +
               OrderText(order_lines, catalogue_lines) +
               "</document-content></receive-document-response>") {}
  std::string Post(const std::string& url, const std::string& body, const http::Headers&) override {
    if (url.find("Partners.aspx") != std::string::npos) {
      return PartnerInfo(kPartnerIln, "АО «Покупатель»");
    }
    if (url.find("GetDocument.aspx") != std::string::npos) return catalogue_;
    if (url.find("OrderData.aspx") != std::string::npos) return order_;
    if (body.find("PARTYINFORMATION") != std::string::npos) {
      return "<dictionary-response><status>CHANGED</status><document-content>"
             "<Document-LocalizationsCatalog><localizations><localization><iln>4607000000019"
             "</iln><number>Склад 2</number><address>ул. Складская, 2</address></localization>"
             "</localizations></Document-LocalizationsCatalog></document-content>"
             "</dictionary-response>";
    }
    return "<html/>";
  }
  const std::string& Catalogue() const { return catalogue_; }
  const std::string& Order() const { return order_; }

 private:
  std::string catalogue_;
  std::string order_;
};

// A page around despatch-advice controls: its settings and off-line folder in the scratch
// folder, the portal prepared with an order of n lines and a catalogue of 25 n lines.
struct DespatchPage {
  BenchPage page;
  PreparedPortal portal;
  http::ScopedTransportOverride transport{&portal};

  explicit DespatchPage(int order_lines)
      : portal(order_lines, order_lines * kCataloguePerOrderLine) {
    locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
    const std::filesystem::path folder = Scratch("despatch_offline");
    std::filesystem::create_directories(folder);
    WriteAll(folder / "userinfo.xml", PartnerInfo(kOwnIln, "ООО «Продавец»"));
    ::setenv("XDG_CONFIG_HOME", Scratch("config").c_str(), 1);
    ::setenv("USERPROFILE", Scratch("home").c_str(), 1);
    settings::Set("KVAD", "KvadActiveX", "OffLinePath", folder.string());
    page.page_url = "http://portal.invalid/app/Despatch/Awizo.aspx";
    page.cookie = "ASP.NET_SessionId=bench";
    page.Properties().Write("PartnerILN", kPartnerIln);
    page.Properties().Write("PartnerURL", "Partner1");
  }
  ~DespatchPage() { locale::ClearOverride(); }

  // A control created, handed the page's parameters and shown: the whole start-up.
  std::unique_ptr<despatch::AwizoWysylki> Start() {
    auto control = std::make_unique<despatch::AwizoWysylki>(page);
    control->ReadProperties(page.Properties());
    control->Show();
    return control;
  }
};

xmlDocPtr Parse(const std::string& bytes) {
  return xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                       XML_PARSE_NONET);
}

// The start-up's bare cost: libxml2 parses the catalogue and the order answers, and the key
// lists are sorted.
void BareStartUp(const PreparedPortal& portal) {
  xmlDocPtr catalogue = Parse(portal.Catalogue());
  xmlDocPtr order = Parse(portal.Order());
  SortCatalogueKeys(catalogue);
  xmlFreeDoc(order);
  xmlFreeDoc(catalogue);
}

void BM_StartUp(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  DespatchPage fixture(n);
  int lines = fixture.Start()->LineCount;  // warms the heap, as the other runs find it
  BareStartUp(fixture.portal);
  RunPaired(
      state, [&] { lines = fixture.Start()->LineCount; }, [&] { BareStartUp(fixture.portal); });
  if (lines != n || fixture.page.messages != 0) state.SkipWithError("the start-up failed");
  state.counters["peak_MiB"] = PeakMemoryMiB([&fixture] { fixture.Start(); });
  state.SetComplexityN(n + n * kCataloguePerOrderLine);
}

void BM_LibxmlStartUp(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const PreparedPortal portal(n, n * kCataloguePerOrderLine);
  BareStartUp(portal);  // warms the heap, as the other runs find it
  for (auto _ : state) BareStartUp(portal);
  state.counters["peak_MiB"] = PeakMemoryMiB([&portal] { BareStartUp(portal); });
  state.SetComplexityN(n + n * kCataloguePerOrderLine);
}

// The first open of the line dialog, each on a control just started (the start-up untimed),
// next to the sort of the four key lists from a tree already parsed (the parse untimed).
void BM_LineDialogFirstOpen(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int n = static_cast<int>(state.range(0));
  DespatchPage fixture(n);
  xmlDocPtr answer = Parse(fixture.portal.Catalogue());
  std::vector<double> bare_ms;
  std::vector<double> ratios;
  int listed = 0;
  for (auto _ : state) {
    std::unique_ptr<despatch::AwizoWysylki> control = fixture.Start();
    const Clock::time_point bare_start = Clock::now();
    SortCatalogueKeys(answer);
    const Clock::time_point road_start = Clock::now();
    control->btnDodaj_Click();
    const Clock::time_point road_end = Clock::now();
    listed = control->LineDialog().cboxEANProd.ListCount();
    const std::chrono::duration<double, std::milli> bare = road_start - bare_start;
    const std::chrono::duration<double, std::milli> road = road_end - road_start;
    state.SetIterationTime(road.count() / 1000);
    bare_ms.push_back(bare.count());
    ratios.push_back(road.count() / bare.count());
  }
  xmlFreeDoc(answer);
  if (listed != n * kCataloguePerOrderLine || fixture.page.messages != 0) {
    state.SkipWithError("the dialog did not list the whole catalogue");
  }
  for (std::vector<double>* values : {&bare_ms, &ratios}) {
    std::sort(values->begin(), values->end());
  }
  state.counters["bare_ms"] = bare_ms[bare_ms.size() / 2];
  state.counters["ratio"] = ratios[ratios.size() / 2];
  state.SetComplexityN(n * kCataloguePerOrderLine);
}

void IntakeSizes(benchmark::internal::Benchmark* b) {
  b->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(BM_OrderIntake)->Apply(IntakeSizes)->UseManualTime();
BENCHMARK(BM_LibxmlIntake)->Apply(IntakeSizes);
BENCHMARK(BM_StartUp)->Apply(IntakeSizes)->UseManualTime();
BENCHMARK(BM_LibxmlStartUp)->Apply(IntakeSizes);
// Each iteration starts a control untimed: a few of them give the open's time.
BENCHMARK(BM_LineDialogFirstOpen)->Apply(IntakeSizes)->Iterations(3)->UseManualTime();

}  // namespace
}  // namespace kvad::bench

BENCHMARK_MAIN();
