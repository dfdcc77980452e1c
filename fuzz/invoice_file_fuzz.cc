// The invoice control's readers of files the user picks: a saved invoice, and an order taken
// into the invoice.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "invoice/control/kvad_faktura_ru.h"

#ifndef KVAD_FUZZ_ORDER_INTO_INVOICE
#define KVAD_FUZZ_ORDER_INTO_INVOICE 0
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = kvad::fuzz::ScratchFolder() + "/input.xml";
  kvad::fuzz::WriteFile(path, kvad::fuzz::Bytes(data, size));
  kvad::headless::HeadlessContainer page;
  auto control = kvad::fuzz::Create(page, "KVADFakturaCtl.KVADFakturaRU");
  auto& invoice = dynamic_cast<kvad::invoice::KVADFakturaRU&>(*control);
  if (KVAD_FUZZ_ORDER_INTO_INVOICE) {
    invoice.LoadOrderFile(path);
  } else {
    invoice.LoadInvoiceFile(path);
  }
  return 0;
}
