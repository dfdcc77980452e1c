// The invoice's roads: the start-up off line with its product dictionary, and a saved invoice
// file read into the control.

#include <memory>
#include <string>
#include <vector>

#include "bench/invoice_files.h"
#include "bench/invoice_fixture.h"
#include "bench/roads/road.h"
#include "bench/roads/road_page.h"

// Each file's helpers live in a namespace of their own: the road files are compiled as one batch.
namespace kvad::bench::roads::invoice_road {
namespace {

namespace fs = std::filesystem;

// Relative to the road's folder, so the names returned below stay relative as well and kvad-road
// prefixes the folder itself.
const fs::path kOffLine = "KVAD";

std::vector<std::string> PrepareStartUp(int n, const fs::path& folder) {
  const fs::path offline = folder / kOffLine;
  fs::create_directories(offline);
  invoice_files::WriteProductDictionary((offline / invoice_files::kDictionaryName).string(), n);
  // The off-line folder is filled from the examples beside the dictionary just written, with the
  // settings going under the folder's "config".
  invoice_files::PrepareOffLineFolder(offline, KVAD_EXAMPLES_DIR,
                                      offline / invoice_files::kDictionaryName, folder / "config");
  std::vector<std::string> parsed;
  // The four files the start-up parses, in the order the road contract asks for, each named under
  // the off-line folder.
  for (const std::string& name :
       {std::string("userinfo.xml"), invoice_files::kParties + "partner_INFO.xml",
        invoice_files::kParties + "PARTYINFORMATION_KVADV0R0.xml",
        invoice_files::kDictionaryName}) {
    parsed.push_back((kOffLine / name).string());
  }
  return parsed;
}

// Returns -1 so kvad-road times the whole process rather than a step.
double RunStartUp(int n, const fs::path& folder) {
  UseFolder(folder);
  BenchPage page;
  invoice_files::OffLinePage(page);
  std::unique_ptr<invoice::KVADFakturaRU> control = invoice_files::StartInvoice(page);
  RequireNoBox(page);
  // Each product of the dictionary should appear once in the line dialog's EAN list, so a short
  // count fails the road.
  Require(control->LineDialog().cboxEANProd.ListCount() == n, "the dictionary did not load whole");
  return -1;
}

std::vector<std::string> PrepareFile(int n, const fs::path& folder) {
  InvoiceFixture fixture(n);
  // The n-line invoice built here is saved as the one file the run reads.
  fixture.control->MakeInvoice()->Save((folder / "invoice.xml").string());
  return {"invoice.xml"};
}

double RunFile(int n, const fs::path& folder) {
  // The fixture is built at size 1; only the file loaded next carries the road's n lines.
  InvoiceFixture fixture(1);
  fixture.control->LoadInvoiceFile((folder / "invoice.xml").string());
  RequireNoBox(fixture.page);
  Require(fixture.control->LineCount == n, "the invoice did not read whole");
  return -1;
}

}  // namespace
}  // namespace kvad::bench::roads::invoice_road

namespace kvad::bench::roads {

std::vector<Road> InvoiceRoads() {
  using namespace invoice_road;
  // Neither road sets times_step or max_size, so both are timed whole and take any size.
  return {
      {"invoice-startup", "invoice: start-up off line with its product dictionary (products)",
       50000, PrepareStartUp, RunStartUp},
      {"invoice-file", "invoice: a saved file read into the control (lines)", 1300, PrepareFile,
       RunFile},
  };
}

}  // namespace kvad::bench::roads
