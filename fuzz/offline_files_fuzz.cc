// The files of the off-line folder, read at start-up: the user's own firm, the partner, the
// product dictionary cache (both versions) and the delivery locations. Each input stands in for
// each of them in turn, beside the sample folder's good files, and the invoice starts off line.

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "fuzz/fuzz_support.h"

namespace {

constexpr const char* kFiles[] = {
    "userinfo.xml",
    "4601234500005_4607654300003_partner_INFO.xml",
    "4601234500005_4607654300003_PRODUCTCATALOG_KVADV2R1.xml",
    "4601234500005_4607654300003_PRODUCTCATALOG_KVADV0R1.xml",
    "4601234500005_4607654300003_PARTYINFORMATION_KVADV0R0.xml",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = kvad::fuzz::OffLineFolder();
  for (const char* file : kFiles) {
    kvad::fuzz::CopyExampleFolder();
    if (std::string(file).find("V0R1") != std::string::npos) {
      std::filesystem::remove(folder + "/" +
                              kFiles[2]);  // the older version is read without the newer
    }
    kvad::fuzz::WriteFile(folder + "/" + file, kvad::fuzz::Bytes(data, size));
    kvad::headless::HeadlessContainer page;
    page.Properties().Write("OnLine", "Off");
    page.Properties().Write("PartnerILN", "4607654300003");
    page.Properties().Write("PartnerName", "VOSKHOD");
    auto control = kvad::fuzz::Create(page, "KVADFakturaCtl.KVADFakturaRU");
    control->Show();
    std::filesystem::remove(folder + "/" + std::string(kFiles[3]));
  }
  return 0;
}
