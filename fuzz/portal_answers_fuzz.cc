// Every portal answer the landed controls read. The input is a series of answers, one per
// request, split at each line "--kvad-answer--": the n-th request of a control's start-up gets
// the n-th answer (an empty one past the last). Every document control that starts on line
// (partners, dictionaries, translation, a waiting order or statement) runs on the series, as do
// the log-in initialiser, which asks for the user's file, and the keep-alive ping's tick. The
// seeds hold each start-up's answers in order, so a change to one answer reaches the reader of
// its step with the steps before it answered as the portal answers them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace {

constexpr std::string_view kSeparator = "\n--kvad-answer--\n";

std::vector<std::string> SplitAnswers(std::string_view input) {
  std::vector<std::string> answers;
  for (std::size_t at = input.find(kSeparator); at != std::string_view::npos;
       at = input.find(kSeparator)) {
    answers.emplace_back(input.substr(0, at));
    input.remove_prefix(at + kSeparator.size());
  }
  answers.emplace_back(input);
  return answers;
}

void Run(const std::vector<std::string>& answers, const char* name, bool on_line_document) {
  kvad::fuzz::SeriesTransport portal(answers);
  kvad::http::ScopedTransportOverride use(&portal);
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
  const std::vector<std::string> answers = SplitAnswers(kvad::fuzz::Bytes(data, size));
  Run(answers, "KVADFakturaCtl.KVADFakturaRU", true);
  Run(answers, "KVADOrderVorneML.KVADZamowienieV", true);
  Run(answers, "KVADProduktyExtendRU.KVADProdukty", true);
  Run(answers, "KVADProduktyRU.KVADProdukty", true);
  Run(answers, "DesAdvPcRU.AwizoWysylki", true);
  Run(answers, "PotwierdzenieZamRUCtl.PotwierdzenieZam", true);
  Run(answers, "COACSU_RU.CAOCSU", true);
  Run(answers, "KVADLoadReportCtl.KVADLoadReport", true);
  Run(answers, "KVADDeliveryNoteRU.KVADFakturaRU", true);
  Run(answers, "QualityPipeCertCtl.KVADQualityPipeCert", true);
  Run(answers, "KVADDeliveryNoteRUvB.KVADFakturaRU", true);
  Run(answers, "KvadInitializerControl.KvadInitCtl", false);
  Run(answers, "KvadPingControl.KvadPingCtl", false);
  return 0;
}
