// The order control's reader of a saved order file.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "order/control/kvad_zamowienie_v.h"

// Writes the input into the scratch folder, makes the order control without Show or a page URL,
// and calls its file loader directly instead of through the load button.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = kvad::fuzz::ScratchFolder() + "/input.xml";
  kvad::fuzz::WriteFile(path, kvad::fuzz::Bytes(data, size));
  kvad::headless::HeadlessContainer page;
  auto control = kvad::fuzz::Create(page, "KVADOrderVorneML.KVADZamowienieV");
  dynamic_cast<kvad::order::KVADZamowienieV&>(*control).LoadOrderFile(path);
  return 0;
}
