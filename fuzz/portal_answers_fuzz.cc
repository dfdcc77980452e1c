// Every portal answer the landed controls read: the input answers every request of the invoice,
// the order, the catalogue and the despatch advice starting on line (partners, dictionaries,
// translation, a waiting order), of the log-in initialiser (the user's file) and of the
// keep-alive ping.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"

namespace {

void Run(const char* name, bool on_line_document) {
  kvad::fuzz::CopyExampleFolder();
  kvad::headless::HeadlessContainer page;
  page.SetPageUrl("http://127.0.0.1:9/app/doc/Page.aspx");
  page.SetCookie("ASP.NET_SessionId=fuzz");
  if (on_line_document) {
    page.Properties().Write("OnLine", "On");
    page.Properties().Write("PartnerILN", "4607654300003");
    page.Properties().Write("PartnerName", "VOSKHOD");
    page.Properties().Write("PartnerURL", "partner");
  } else {
    page.Properties().Write("PingUrl", "Ping.aspx");
    page.Properties().Write("PingInterval", "1");
  }
  auto control = kvad::fuzz::Create(page, name);
  control->Show();
  page.Advance(2 * 60 * 1000);  // a ping's tick
  control->Terminate();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kvad::fuzz::CannedTransport portal{std::string(kvad::fuzz::Bytes(data, size))};
  kvad::http::ScopedTransportOverride use(&portal);
  Run("KVADFakturaCtl.KVADFakturaRU", true);
  Run("KVADOrderVorneML.KVADZamowienieV", true);
  Run("KVADProduktyExtendRU.KVADProdukty", true);
  Run("DesAdvPcRU.AwizoWysylki", true);
  Run("KvadInitializerControl.KvadInitCtl", false);
  Run("KvadPingControl.KvadPingCtl", false);
  return 0;
}
