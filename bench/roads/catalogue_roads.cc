// The extended product catalogue's roads: a catalogue file read into the control started off
// line, and a line of it opened for edit.

#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/roads/road.h"
#include "bench/roads/road_page.h"
#include "productcatalogue-ext/control/kvad_produkty.h"

// Each file's helpers live in a namespace of their own: the road files are compiled as one batch.
namespace kvad::bench::roads::catalogue_road {
namespace {

namespace fs = std::filesystem;

constexpr char kOwnIln[] = "4607000000002";      // the seller: the user's own firm
constexpr char kPartnerIln[] = "4607000000001";  // the buyer: the page's partner

// A catalogue file of n plain lines, each with the fields a seller fills most.
std::string CatalogueFile(int n) {
  std::string s =
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document-ProductCatalogue>") +
      "<ProductCatalogue-Header><ProductCatalogueNumber>К-9</ProductCatalogueNumber>" +
      "<ProductCatalogueDate>2024-02-01</ProductCatalogueDate><PeriodStartDate>2024-03-01" +
      "</PeriodStartDate><PeriodEndDate>2024-12-31</PeriodEndDate><DocumentFunctionCode>N" +
      "</DocumentFunctionCode><CatalogueCurrency>RUB</CatalogueCurrency>" +
      "</ProductCatalogue-Header><ProductCatalogue-Parties><Buyer><ILN>" + kPartnerIln +
      "</ILN></Buyer><Seller><ILN>" + kOwnIln + "</ILN></Seller></ProductCatalogue-Parties>" +
      "<ProductCatalogue-Lines>";
  for (int i = 1; i <= n; ++i) {
    const std::uint32_t r = Mix(static_cast<std::uint32_t>(i));
    s += "<Line><Line-Item><LineNumber>" + std::to_string(i) +
         "</LineNumber><LineType>1</LineType><EAN>" + std::to_string(4600000000000LL + i) +
         "</EAN><ItemDescription>Товар № " + std::to_string(r % 100000) +
         "</ItemDescription><SupplierItemCode>S-" + std::to_string(i) +
         "</SupplierItemCode><BuyerItemCode>B-" + std::to_string(r % 100000) +
         "</BuyerItemCode><ItemType>CU</ItemType><UnitOfMeasure>PCE</UnitOfMeasure>"
         "<UnitNetPrice>" +
         std::to_string(r % 1000) + ".50</UnitNetPrice><TaxRate>18</TaxRate>" +
         "<TaxCategoryCode>S</TaxCategoryCode><CountryOfOrigin>RU</CountryOfOrigin>" +
         "<BrandName>Марка " + std::to_string(r % 40) + "</BrandName><PackDetails>" +
         "<UnitPacksize>" + std::to_string(r % 24 + 1) + "</UnitPacksize><Weight>0.5</Weight>" +
         "<Length>10</Length><Width>5</Width><Height>2</Height></PackDetails></Line-Item></Line>";
  }
  return s + "</ProductCatalogue-Lines></Document-ProductCatalogue>";
}

std::vector<std::string> Prepare(int n, const fs::path& folder) {
  const fs::path offline = folder / "KVAD";
  fs::create_directories(offline);
  const std::string partner_file = std::string(kOwnIln) + "_" + kPartnerIln + "_partner_INFO.xml";
  WriteAll(offline / "userinfo.xml", PartnerInfoAnswer(kOwnIln, "ООО «Продавец»"));
  WriteAll(offline / partner_file, PartnerInfoAnswer(kPartnerIln, "АО «Покупатель»"));
  WriteAll(folder / "catalogue.xml", CatalogueFile(n));
  SetOffLineFolder(folder, offline);
  return {"KVAD/userinfo.xml", "KVAD/" + partner_file, "catalogue.xml"};
}

// The control started off line and the file read into it, then `after` on it.
double LoadFile(int n, const fs::path& folder,
                const std::function<double(catalogue::KVADProdukty&)>& after) {
  UseFolder(folder);
  BenchPage page;
  OpenPage(page, "/app/Products/Catalogue.aspx", /*on_line=*/false, kPartnerIln);
  catalogue::KVADProdukty control(page);
  control.ReadProperties(page.Properties());
  control.Show();
  control.LoadCatalogueFile((folder / "catalogue.xml").string());
  RequireNoBox(page);
  Require(control.LineCount == n, "the catalogue did not read whole");
  const double ms = after(control);
  RequireNoBox(page);
  return ms;
}

double RunFile(int n, const fs::path& folder) {
  return LoadFile(n, folder, [](catalogue::KVADProdukty&) { return -1.0; });
}

// A line in the middle is opened for edit; the dialog closes at once (the page shows no form).
double RunEdit(int n, const fs::path& folder) {
  return LoadFile(n, folder, [n](catalogue::KVADProdukty& control) {
    control.Widgets().grdPozycje.SetRow(n / 2);
    return TimeStep([&control] { control.btnEdytuj_Click(); });
  });
}

}  // namespace
}  // namespace kvad::bench::roads::catalogue_road

namespace kvad::bench::roads {

std::vector<Road> CatalogueRoads() {
  using namespace catalogue_road;
  // The control counts its lines in 16 bits: it takes no more than this.
  constexpr int kMaxLines = 32767;
  return {
      {"catalogue-file", "extended catalogue: a file read into the control (lines)", 30000, Prepare,
       RunFile, /*times_step=*/false, kMaxLines},
      {"catalogue-edit", "extended catalogue: a line opened for edit (lines)", 30000, Prepare,
       RunEdit, /*times_step=*/true, kMaxLines},
  };
}

}  // namespace kvad::bench::roads
