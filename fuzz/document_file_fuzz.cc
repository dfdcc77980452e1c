// A document control's reader of a saved file, reached as the user reaches it: the control
// starts off line on the sample folder (its partner's and the user's files), its load button is
// clicked and the file dialog answers with the fuzzer's file. KVAD_FUZZ_CONTROL is the control's
// registered name.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool copied = (kvad::fuzz::CopyExampleFolder(), true);
  (void)copied;
  const std::string path = kvad::fuzz::ScratchFolder() + "/input.xml";
  kvad::fuzz::WriteFile(path, kvad::fuzz::Bytes(data, size));
  kvad::headless::HeadlessContainer page;
  page.Properties().Write("OnLine", "Off");
  page.Properties().Write("PartnerILN", "4607654300003");
  page.Properties().Write("PartnerName", "VOSKHOD");
  auto control = kvad::fuzz::Create(page, KVAD_FUZZ_CONTROL);
  control->Show();
  kvad::fuzz::ClickLoad(page, *control, path);
  control->Terminate();
  return 0;
}
