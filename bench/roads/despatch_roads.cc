// The despatch advice's roads: the start-up on line taking in a waiting order completed from a
// changed catalogue 25 times its size, the line dialog's first opening after it, and the dialog
// closed by its close box and opened again.

#include <string>
#include <vector>

#include "bench/despatch_files.h"
#include "bench/roads/file_portal.h"
#include "bench/roads/road.h"
#include "bench/roads/road_page.h"
#include "despatchadvice/control/awizo_wysylki.h"

// Each file's helpers live in a namespace of their own: the road files are compiled as one batch.
namespace kvad::bench::roads::despatch_road {
namespace {

namespace fs = std::filesystem;
namespace files = despatch_files;

std::string AnswerFile(const std::string& url, const std::string&) {
  if (url.find("Partners.aspx") != std::string::npos) return "partner.xml";
  if (url.find("GetDocument.aspx") != std::string::npos) return "catalogue.xml";
  if (url.find("Dictionary.aspx") != std::string::npos) return "locations.xml";
  return "order.xml";
}

std::vector<std::string> Prepare(int n, const fs::path& folder) {
  fs::create_directories(folder / "KVAD");
  WriteAll(folder / "KVAD" / "userinfo.xml", PartnerInfoAnswer(files::kOwnIln, "ООО «Продавец»"));
  WriteAll(folder / "partner.xml", PartnerInfoAnswer(files::kPartnerIln, "АО «Покупатель»"));
  const int catalogue = n * files::kCataloguePerOrderLine;
  WriteAll(folder / "catalogue.xml", files::CatalogueAnswer(catalogue));
  WriteAll(folder / "locations.xml", files::LocationsAnswer());
  WriteAll(folder / "order.xml", files::WaitingOrderAnswer(n, catalogue));
  SetOffLineFolder(folder, folder / "KVAD");
  return {"KVAD/userinfo.xml", "partner.xml", "catalogue.xml", "locations.xml", "order.xml"};
}

// The control started on line and its order taken in, then `after` on it.
double Start(int n, const fs::path& folder,
             const std::function<double(BenchPage&, despatch::AwizoWysylki&)>& after) {
  UseFolder(folder);
  FilePortal portal(folder, AnswerFile);
  http::ScopedTransportOverride transport(&portal);
  BenchPage page;
  OpenPage(page, "/app/Despatch/Awizo.aspx", /*on_line=*/true, files::kPartnerIln);
  page.Properties().Write("PartnerURL", "Partner1");
  despatch::AwizoWysylki control(page);
  control.ReadProperties(page.Properties());
  control.Show();
  RequireNoBox(page);
  Require(control.LineCount == n, "the order was not taken in whole");
  const double ms = after(page, control);
  RequireNoBox(page);
  return ms;
}

double RunStartUp(int n, const fs::path& folder) {
  return Start(n, folder, [](BenchPage&, despatch::AwizoWysylki&) { return -1.0; });
}

double RunLineDialog(int n, const fs::path& folder) {
  return Start(n, folder, [](BenchPage&, despatch::AwizoWysylki& control) {
    return TimeStep([&control] { control.btnDodaj_Click(); });
  });
}

// The user closes the dialog by its close box, which unloads it, and opens it again: the steps
// from the click that opens it the first time to the second opening.
double RunLineDialogAgain(int n, const fs::path& folder) {
  return Start(n, folder, [](BenchPage& page, despatch::AwizoWysylki& control) {
    return TimeStep([&page, &control] {
      page.on_modal = [](forms::Form& form) { form.CloseByFrame(); };
      control.btnDodaj_Click();
      page.on_modal = nullptr;
      control.btnDodaj_Click();
    });
  });
}

}  // namespace
}  // namespace kvad::bench::roads::despatch_road

namespace kvad::bench::roads {

std::vector<Road> DespatchRoads() {
  using namespace despatch_road;
  return {
      {"despatch-startup",
       "despatch advice: start-up on line taking in an order completed from a catalogue 25 times "
       "its size (order lines)",
       2000, Prepare, RunStartUp},
      {"despatch-dialog",
       "despatch advice: the line dialog's first opening after the start-up (order lines)", 2000,
       Prepare, RunLineDialog, /*times_step=*/true},
      {"despatch-dialog-again",
       "despatch advice: the line dialog closed by its close box and opened again (order lines)",
       2000, Prepare, RunLineDialogAgain, /*times_step=*/true},
  };
}

}  // namespace kvad::bench::roads
