#include "tests/sweep/open_faults.h"

#include <string>
#include <vector>

namespace kvad::sweep {
namespace {

constexpr char kInvoiceLine[] = "Document-Invoice/Invoice-Lines/Line/Line-Item/";
constexpr char kCatalogueLine[] =
    "Document-ProductCatalogue/ProductCatalogue-Lines/Line/Line-Item/";

std::string Below(const char* line, const char* element) { return std::string(line) + element; }

}  // namespace

const std::vector<OpenFault>& OpenFaults() {
  static const char* kCountry = "a line's country \"-1\" fails the line check";
  static const char* kEmptyDate = "an empty invoice date is refused, a missing one is today";
  static const char* kProducts = "a line's \"-1\" is refused by the send's line check";
  static const std::vector<OpenFault> entries = {
      {"invoice", "examples/documents/invoice-4711.xml",
       Below(kInvoiceLine, "CountryOfOriginCode#2"), "-1", kCountry},
      {"invoice", "examples/documents/invoice-4711.xml",
       Below(kInvoiceLine, "CountryOfOriginCode#3"), "-1", kCountry},
      {"invoice", "tests/invoice/document/scenarios/invoice_17.xml",
       Below(kInvoiceLine, "CountryOfOriginCode#1"), "-1", kCountry},
      {"invoice", "examples/documents/invoice-4711.xml", Below(kInvoiceLine, "EAN#1"), "",
       "an empty EAN is refused, a missing one is taken"},
      {"invoice", "examples/documents/invoice-4711.xml",
       "Document-Invoice/Invoice-Header/InvoiceDate#1", "", kEmptyDate},
      {"invoice", "tests/invoice/document/scenarios/invoice_17.xml",
       "Document-Invoice/Invoice-Header/InvoiceDate#1", "", kEmptyDate},
      {"invoice", "tests/invoice/document/scenarios/invoice_long_price.xml",
       "Document-Invoice/Invoice-Header/InvoiceDate#1", "", kEmptyDate},
      {"invoice", "examples/documents/order-4711.xml", "Document-Order/Order-Header/Currency#1",
       "-1", "an order's currency \"-1\" is taken as a currency"},
      {"invoice", "examples/documents/order-4711.xml",
       "Document-Order/Order-Parties/DeliveryPoint/ILN#1", "-1",
       "an order's delivery point \"-1\" is taken as a GLN"},
      {"invoice", "examples/documents/order-4711.xml",
       "Document-Order/Order-Lines/Line/Line-Item/OrderedUnitNetPrice#1", "-1",
       "an order's price \"-1\" is taken as a price below zero"},
      {"deliverynote", "tests/sweep/documents/note-order-4711.xml",
       "Document-Order/Order-Lines/Line/Line-Item/EAN", "-1",
       "an order line's EAN \"-1\" is taken as an EAN"},
      {"deliverynote-b", "tests/sweep/documents/note-order-4711.xml",
       "Document-Order/Order-Lines/Line/Line-Item/EAN", "-1",
       "an order line's EAN \"-1\" is taken as an EAN"},
      {"deliverynote-b", "tests/sweep/documents/note-order-4711.xml",
       "Document-Order/Order-Lines/Line/Line-Item/TaxRate#1", "-1",
       "an order line's rate \"-1\" is taken as a rate"},
      {"products", "examples/documents/products-2024-1.xml", Below(kCatalogueLine, "EAN#1"), "-1",
       kProducts},
      {"products", "examples/documents/products-2024-1.xml", Below(kCatalogueLine, "EAN#2"), "-1",
       kProducts},
      {"products", "examples/documents/products-2024-1.xml", Below(kCatalogueLine, "Discount#1"),
       "-1", kProducts},
      {"products", "examples/documents/products-2024-1.xml",
       Below(kCatalogueLine, "PackDetails/Weight#1"), "-1", kProducts},
      {"products", "examples/documents/products-2024-1.xml",
       Below(kCatalogueLine, "ProductLifespan/Period#2"), "-1", kProducts},
      // Not a fault of the control: the report's station is read from its first ROW, and the
      // document without the first ROW's station names the second ROW's.
      {"loadreport", "examples/documents/loadreport-1.xml", "LoadReport/ROW/StationSend#1", "",
       "the document without it is read from the next ROW"},
      // Nor this one: a catalogue line without its type is no line of the catalogue, so the
      // document without it saves one line fewer; its "-1" is refused, which loses nothing.
      {"catalogue", "examples/documents/catalogue-2024-1.xml",
       "Document-ProductCatalogue/ProductCatalogue-Lines/Line/Line-Item/LineType", "-1",
       "the document without it drops the line unread"},
  };
  return entries;
}

const OpenFault* OpenFaultOf(const std::string& control, const std::string& document,
                             const std::string& element, const std::string& compact) {
  for (const OpenFault& fault : OpenFaults()) {
    // An entry without an occurrence stands for every occurrence of its element.
    const bool every = fault.element.find('#') == std::string::npos;
    const std::string listed = every ? element.substr(0, element.rfind('#')) : element;
    if (control == fault.control && document == fault.document && listed == fault.element &&
        compact == fault.compact) {
      return &fault;
    }
  }
  return nullptr;
}

}  // namespace kvad::sweep
