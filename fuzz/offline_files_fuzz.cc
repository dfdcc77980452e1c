// The files of the off-line folder, read at start-up: the user's own firm, the partner (each
// firm's GLN, tax number, name and account required by the load report), the product
// dictionary caches (the invoice's two versions, the order's, the two catalogues' and the
// delivery note's, which is the order's file and the invoice's older name), the delivery
// locations and the load report's four catalogues. Each input stands in for each of them in
// turn, beside the sample folder's good files, and every document control that reads that file
// starts: off line, or the order, which works on line only, against a portal with nothing newer
// than its caches.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace {

constexpr const char* kInvoice = "KVADFakturaCtl.KVADFakturaRU";
constexpr const char* kOrder = "KVADOrderVorneML.KVADZamowienieV";
constexpr const char* kCatalogue = "KVADProduktyExtendRU.KVADProdukty";
constexpr const char* kProducts = "KVADProduktyRU.KVADProdukty";
constexpr const char* kDespatch = "DesAdvPcRU.AwizoWysylki";
constexpr const char* kLoadReport = "KVADLoadReportCtl.KVADLoadReport";
constexpr const char* kDeliveryNote = "KVADDeliveryNoteRU.KVADFakturaRU";

struct OffLineFile {
  const char* name;
  // The controls that read it at start-up (the order asks the portal for the firms).
  std::initializer_list<const char*> readers;
  const char* hides = nullptr;  // a file it is read only without
};

const OffLineFile kFiles[] = {
    {"userinfo.xml", {kInvoice, kCatalogue, kProducts, kDespatch, kLoadReport, kDeliveryNote}},
    {"4601234500005_4607654300003_partner_INFO.xml",
     {kInvoice, kCatalogue, kProducts, kDespatch, kLoadReport, kDeliveryNote}},
    {"4601234500005_4607654300003_PRODUCTCATALOG_KVADV2R1.xml", {kInvoice, kDeliveryNote}},
    {"4601234500005_4607654300003_PRODUCTCATALOG_KVADV0R1.xml",
     {kInvoice},
     "4601234500005_4607654300003_PRODUCTCATALOG_KVADV2R1.xml"},
    {"4601234500005_4607654300003_PRODUCTCATALOG_KVADV3R1.xml",
     {kOrder, kCatalogue, kProducts, kDeliveryNote}},
    {"4601234500005_4607654300003_PARTYINFORMATION_KVADV0R0.xml", {kInvoice, kOrder}},
    {"Catalogue_Station.xml", {kLoadReport}},
    {"Catalogue_PipeProducer.xml", {kLoadReport}},
    {"Catalogue_Senders.xml", {kLoadReport}},
    {"Catalogue_Consigner.xml", {kLoadReport}},
};

// What the portal answers the order's start-up: its translation, the user's firm, the partner,
// and for both dictionaries that nothing changed, so the caches are read.
std::vector<std::string> NothingNewer() {
  const auto firm = [](const char* iln) {
    return std::string("<partner-info-response><info-name>INFO</info-name><partner-info><info>") +
           "<iln>" + iln + "</iln><nip>7701234567</nip><name>F</name><account>1</account>" +
           "</info></partner-info></partner-info-response>";
  };
  const std::string unchanged =
      "<dictionary-response><status>UNCHANGED</status></dictionary-response>";
  return {"<translation-response><lang>ru</lang><item/></translation-response>",
          firm("4601234500005"), firm("4607654300003"), unchanged, unchanged};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = kvad::fuzz::OffLineFolder();
  for (const OffLineFile& file : kFiles) {
    for (const char* control_name : file.readers) {
      kvad::fuzz::CopyExampleFolder();
      if (file.hides != nullptr) std::filesystem::remove(folder + "/" + file.hides);
      kvad::fuzz::WriteFile(folder + "/" + file.name, kvad::fuzz::Bytes(data, size));
      const bool on_line = control_name == kOrder;
      kvad::fuzz::SeriesTransport portal(on_line ? NothingNewer() : std::vector<std::string>{});
      kvad::http::ScopedTransportOverride use(&portal);
      kvad::headless::HeadlessContainer page;
      page.SetPageUrl("http://127.0.0.1:9/app/doc/Page.aspx");
      page.Properties().Write("OnLine", on_line ? "On" : "Off");
      page.Properties().Write("PartnerILN", "4607654300003");
      page.Properties().Write("PartnerName", "VOSKHOD");
      auto control = kvad::fuzz::Create(page, control_name);
      control->Show();
      control.reset();
      std::filesystem::remove(folder + "/" + std::string(file.name));
    }
  }
  return 0;
}
