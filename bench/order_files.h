#pragma once
// What the order control's roads read, made up for the benchmarks: the portal's answers (a
// "CHANGED" product catalogue of n products among them) and order files of n lines, and a page
// around order controls that talks to a portal standing in for the real one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bench/bench_support.h"
#include "order/control/kvad_zamowienie_v.h"
#include "platform/http/transport.h"
#include "platform/locale/locale.h"

namespace kvad::bench::order_files {

inline constexpr char kOwnIln[] = "5900000000001";
inline constexpr char kPartnerIln[] = "5907777777777";
inline constexpr char kLocationIln[] = "5900000000101";

inline const char* const kWords[] = {"Kawa",  "Herbata", "Cukier", "Mąka",   "Masło", "Woda",
                                     "Sok",   "Ryż",     "Kasza",  "Sól",    "Ser",   "Mleko",
                                     "Chleb", "Makaron", "Olej",   "Ciastka"};

// A "CHANGED" dictionary answer with a product catalogue of n lines.
inline std::string CatalogueAnswer(int n) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><dictionary-response><status>CHANGED</status>"
      "<send-date>2024-03-01</send-date><document-content><Document-ProductCatalogue>"
      "<ProductCatalogue-Lines>";
  for (int i = 0; i < n; ++i) {
    const std::uint32_t r = Mix(static_cast<std::uint32_t>(i) + 11);
    out += "<Line><Line-Item><EAN>" + std::to_string(5900000000000LL + r % 10000000) +
           "</EAN><BuyerItemCode>K-" + std::to_string(r % 100000) + "</BuyerItemCode>" +
           "<SupplierItemCode>V-" + std::to_string(i) + "</SupplierItemCode><ItemDescription>" +
           kWords[r % 16] + " " + kWords[(r >> 4) % 16] + " " + std::to_string(r % 100000) +
           "</ItemDescription><UnitOfMeasure>PCE</UnitOfMeasure><UnitNetPrice>" +
           std::to_string(r % 1000) + ".5</UnitNetPrice><TaxRate>23</TaxRate>" +
           "<PackDetails><UnitPacksize>" + std::to_string(r % 24 + 1) +
           "</UnitPacksize></PackDetails></Line-Item></Line>";
  }
  return out +
         "</ProductCatalogue-Lines></Document-ProductCatalogue></document-content>"
         "</dictionary-response>";
}

// The answers of the start-up other than the catalogue, each small.
inline std::string TranslationAnswer() {
  return "<translation-response><lang>pl</lang><item/></translation-response>";
}
inline std::string PartnersAnswer() {
  return std::string("<partner-info-response><info-name>INFO</info-name><partner-info><info>") +
         "<iln>" + kOwnIln + "</iln><nip>1234567890</nip><name>Kupiec Sp. z o.o.</name>" +
         "<account>PL61109010140000071219812874</account></info></partner-info>" +
         "</partner-info-response>";
}
inline std::string LocationsAnswer() {
  return std::string("<dictionary-response><status>CHANGED</status><document-content>") +
         "<Document-LocalizationsCatalog><localizations><localization><iln>" + kLocationIln +
         "</iln><number>Magazyn 1</number><address>Polna 1</address></localization>" +
         "</localizations></Document-LocalizationsCatalog></document-content>" +
         "</dictionary-response>";
}

// Which of the answers above a request of the start-up asks for.
enum class Answer { kTranslation, kPartners, kCatalogue, kLocations };
inline Answer AnswerTo(const std::string& url, const std::string& body) {
  if (url.find("Translation.aspx") != std::string::npos) return Answer::kTranslation;
  if (url.find("Partners.aspx") != std::string::npos) return Answer::kPartners;
  if (body.find("PRODUCTCATALOG") != std::string::npos) return Answer::kCatalogue;
  return Answer::kLocations;
}

// An order file of n lines to the location the answers list.
inline std::string OrderFileText(int n) {
  std::string out =
      std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document-Order><Order-Header>") +
      "<OrderNumber>ZAM/2024/17</OrderNumber><OrderDate>2024-03-15</OrderDate>" +
      "<ExpectedDeliveryDate>2024-03-20</ExpectedDeliveryDate>" +
      "<ExpectedDeliveryTime>10:30</ExpectedDeliveryTime><PromotionReference/>" +
      "<DocumentFunctionCode>O</DocumentFunctionCode><Remarks/></Order-Header><Order-Parties>" +
      "<Buyer><ILN>" + kOwnIln + "</ILN></Buyer><Seller><ILN>" + kPartnerIln + "</ILN></Seller>" +
      "<DeliveryPoint><ILN>" + kLocationIln + "</ILN></DeliveryPoint><ShipFrom><ILN>" +
      kPartnerIln + "</ILN></ShipFrom></Order-Parties><Order-Lines>";
  for (int i = 1; i <= n; ++i) {
    const std::uint32_t r = Mix(static_cast<std::uint32_t>(i));
    out += "<Line><Line-Item><LineNumber>" + std::to_string(i) + "</LineNumber><EAN>" +
           std::to_string(5900000000000LL + r % 10000000) + "</EAN><BuyerItemCode>K-" +
           std::to_string(r % 1000) + "</BuyerItemCode><SupplierItemCode>V-" + std::to_string(i) +
           "</SupplierItemCode><ItemDescription><![CDATA[" + kWords[r % 16] + " " +
           std::to_string(r % 100000) + "]]></ItemDescription><ItemType>CU</ItemType>" +
           "<OrderedQuantity>" + std::to_string(r % 90 + 1) +
           ".000</OrderedQuantity><OrderedUnitPacksize>" + std::to_string(r % 24 + 1) +
           ".000</OrderedUnitPacksize><UnitOfMeasure>PCE</UnitOfMeasure><OrderedUnitNetPrice>" +
           std::to_string(r % 1000) + ".50</OrderedUnitNetPrice></Line-Item></Line>";
  }
  out += "</Order-Lines><Order-Summary><TotalLines>" + std::to_string(n) +
         "</TotalLines><TotalOrderedAmount>0</TotalOrderedAmount></Order-Summary></Document-Order>";
  return out;
}

// A page around order controls, its settings and off-line folder in `folder`, talking to
// `portal` in place of the real one.
struct OrderPage {
  BenchPage page;
  http::ScopedTransportOverride transport;

  OrderPage(http::Transport* portal, const std::filesystem::path& folder) : transport(portal) {
    locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::setenv("USERPROFILE", (folder / "home").c_str(), 1);
    std::filesystem::create_directories(folder / "home");
    page.page_url = "http://portal.invalid/app/Orders/Order.aspx";
    page.cookie = "ASP.NET_SessionId=bench";
    page.Properties().Write("PartnerILN", kPartnerIln);
    page.Properties().Write("PartnerURL", "vorne");
  }
  ~OrderPage() { locale::ClearOverride(); }

  // A control created, handed the page's parameters and shown: the whole start-up.
  std::unique_ptr<order::KVADZamowienieV> Start() {
    auto control = std::make_unique<order::KVADZamowienieV>(page);
    control->ReadProperties(page.Properties());
    control->Show();
    return control;
  }
};

}  // namespace kvad::bench::order_files
