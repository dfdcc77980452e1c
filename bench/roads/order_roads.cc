// The order's roads: the start-up on line taking in a changed product catalogue, and an order
// file read into the control.

#include <memory>
#include <string>
#include <vector>

#include "bench/order_files.h"
#include "bench/roads/file_portal.h"
#include "bench/roads/road.h"
#include "bench/roads/road_page.h"

// Each file's helpers live in a namespace of their own: the road files are compiled as one batch.
namespace kvad::bench::roads::order_road {
namespace {

namespace fs = std::filesystem;
using order_files::Answer;

// The file of each answer, as FilePortal finds it.
std::string AnswerFile(const std::string& url, const std::string& body) {
  switch (order_files::AnswerTo(url, body)) {
    case Answer::kTranslation:
      return "translation.xml";
    case Answer::kPartners:
      return "partners.xml";
    case Answer::kCatalogue:
      return "catalogue.xml";
    case Answer::kLocations:
      break;
  }
  return "locations.xml";
}

// The portal's answers with a catalogue of n products; the files in the order the start-up
// parses them (the partners' page answers twice: the own firm, then the partner).
std::vector<std::string> WriteAnswers(int products, const fs::path& folder) {
  WriteAll(folder / "translation.xml", order_files::TranslationAnswer());
  WriteAll(folder / "partners.xml", order_files::PartnersAnswer());
  WriteAll(folder / "catalogue.xml", order_files::CatalogueAnswer(products));
  WriteAll(folder / "locations.xml", order_files::LocationsAnswer());
  return {"translation.xml", "partners.xml", "partners.xml", "catalogue.xml", "locations.xml"};
}

std::unique_ptr<order::KVADZamowienieV> StartOrder(order_files::OrderPage& page) {
  std::unique_ptr<order::KVADZamowienieV> control = page.Start();
  RequireNoBox(page.page);
  return control;
}

double RunStartUp(int n, const fs::path& folder) {
  FilePortal portal(folder, AnswerFile);
  order_files::OrderPage page(&portal, folder);
  std::unique_ptr<order::KVADZamowienieV> control = StartOrder(page);
  Require(control->LineDialog().cboxEANProd.ListCount() == n, "the catalogue did not load whole");
  return -1;
}

// The start-up from the cache: the on-line start-up once writes the catalogue into the off-line
// folder's cache, then the portal answers that nothing changed.
std::vector<std::string> PrepareFromCache(int n, const fs::path& folder) {
  std::vector<std::string> parsed = WriteAnswers(n, folder);
  RunStartUp(n, folder);
  WriteAll(folder / "catalogue.xml",
           "<dictionary-response><status>UNCHANGED</status></dictionary-response>");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "home")) {
    if (entry.path().filename().string().find("PRODUCTCATALOG") != std::string::npos) {
      parsed.push_back(entry.path().string());
    }
  }
  Require(parsed.size() == 6, "the start-up did not write the catalogue's cache");
  return parsed;
}

// The file road starts with a catalogue of this many products.
constexpr int kFileRoadProducts = 100;

std::vector<std::string> PrepareFile(int n, const fs::path& folder) {
  std::vector<std::string> parsed = WriteAnswers(kFileRoadProducts, folder);
  WriteAll(folder / "order.xml", order_files::OrderFileText(n));
  parsed.push_back("order.xml");
  return parsed;
}

double RunFile(int n, const fs::path& folder) {
  FilePortal portal(folder, AnswerFile);
  order_files::OrderPage page(&portal, folder);
  std::unique_ptr<order::KVADZamowienieV> control = StartOrder(page);
  control->LoadOrderFile((folder / "order.xml").string());
  RequireNoBox(page.page);
  Require(control->LineCount == n, "the order did not read whole");
  return -1;
}

}  // namespace
}  // namespace kvad::bench::roads::order_road

namespace kvad::bench::roads {

std::vector<Road> OrderRoads() {
  using namespace order_road;
  return {
      {"order-startup", "order: start-up on line taking in a changed catalogue (products)", 50000,
       WriteAnswers, RunStartUp},
      {"order-cache",
       "order: start-up on line, its catalogue unchanged and read from the cache "
       "(products)",
       50000, PrepareFromCache, RunStartUp},
      {"order-file", "order: a file read into the control after the start-up (lines)", 1300,
       PrepareFile, RunFile},
  };
}

}  // namespace kvad::bench::roads
