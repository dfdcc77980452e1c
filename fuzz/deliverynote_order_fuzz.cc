// The order a delivery note is loaded against: a fixed note of three lines is loaded on the
// sample folder (the control started off line, then put on line), and the portal answers its
// order request with the fuzzer's bytes, which the load checks and merges the note's lines with.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace {

constexpr char kNote[] =
    "<Document-Invoice><Invoice-Header><InvoiceNumber>N-5</InvoiceNumber><InvoiceDate>2024-03-12"
    "</InvoiceDate></Invoice-Header><Invoice-Reference><Order><BuyerOrderNumber>4711"
    "</BuyerOrderNumber><BuyerOrderDate>2024-03-10</BuyerOrderDate></Order></Invoice-Reference>"
    "<Invoice-Parties><DeliveryPoint><ILN>4607000000019</ILN></DeliveryPoint></Invoice-Parties>"
    "<Invoice-Lines>"
    "<Line><Line-Item><LineNumber>1</LineNumber><EAN>4607000001001</EAN><InvoiceQuantity>2.000"
    "</InvoiceQuantity><InvoiceUnitNetPrice>10.500</InvoiceUnitNetPrice><TaxRate>18.00</TaxRate>"
    "<TaxAmount>3.780</TaxAmount><NetAmount>21.000</NetAmount></Line-Item></Line>"
    "<Line><Line-Item><LineNumber>2</LineNumber><EAN>4607000001002</EAN><InvoiceQuantity>1.000"
    "</InvoiceQuantity><InvoiceUnitNetPrice>5.000</InvoiceUnitNetPrice><TaxRate>10.00</TaxRate>"
    "<TaxAmount>0.500</TaxAmount><NetAmount>5.000</NetAmount></Line-Item></Line>"
    "<Line><Line-Item><LineNumber>3</LineNumber><EAN></EAN><BuyerItemCode>B-3</BuyerItemCode>"
    "<SupplierItemCode>S-3</SupplierItemCode><InvoiceQuantity>1.000</InvoiceQuantity>"
    "</Line-Item></Line>"
    "</Invoice-Lines><Invoice-Summary><TotalLines>3</TotalLines><Tax-Summary/>"
    "</Invoice-Summary></Document-Invoice>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool copied = (kvad::fuzz::CopyExampleFolder(), true);
  (void)copied;
  const std::string path = kvad::fuzz::ScratchFolder() + "/note.xml";
  kvad::fuzz::WriteFile(path, kNote);
  kvad::fuzz::SeriesTransport portal({std::string(kvad::fuzz::Bytes(data, size))});
  kvad::http::ScopedTransportOverride use(&portal);
  kvad::headless::HeadlessContainer page;
  page.SetPageUrl("http://127.0.0.1:9/app/doc/Page.aspx");
  page.Properties().Write("OnLine", "Off");
  page.Properties().Write("PartnerILN", "4607654300003");
  page.Properties().Write("PartnerName", "VOSKHOD");
  auto control = kvad::fuzz::Create(page, "KVADDeliveryNoteRU.KVADFakturaRU");
  control->Show();
  // Started off line, so that the start-up asks nothing; on line for the load, which asks the
  // portal for the order only then.
  page.Properties().Write("OnLine", "On");
  control->ReadProperties(page.Properties());
  kvad::fuzz::ClickLoad(page, *control, path);
  control->Terminate();
  return 0;
}
