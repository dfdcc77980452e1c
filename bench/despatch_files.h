#pragma once
// What the despatch advice's roads read, made up for the benchmarks: a product catalogue and an
// order waiting on the portal, the order's lines naming products of the catalogue.

#include <cstdint>
#include <string>

#include "bench/bench_support.h"

namespace kvad::bench::despatch_files {

// The catalogue has this many lines for every line of the order.
inline constexpr int kCataloguePerOrderLine = 25;

inline std::string Ean(std::uint32_t k) { return std::to_string(4600000000000ULL + k); }

// A catalogue of n lines with every field the completion copies, in a spread EAN order.
inline std::string CatalogueText(int n) {
  std::string s = "<Document-ProductCatalogue><ProductCatalogue-Lines>";
  for (int i = 0; i < n; ++i) {
    const std::uint32_t k = Mix(static_cast<std::uint32_t>(i)) % 1000000000U;
    s += "<Line><Line-Item><EAN>" + Ean(k) + "</EAN><ItemDescription>Товар " + std::to_string(i) +
         "</ItemDescription><UnitOfMeasure>KGM</UnitOfMeasure><UnitNetPrice>12.5</UnitNetPrice>"
         "<BuyerItemCode>B" +
         std::to_string(i) + "</BuyerItemCode><SupplierItemCode>S" + std::to_string(i) +
         "</SupplierItemCode><TaxRate>18</TaxRate><TaxCategoryCode>S</TaxCategoryCode>"
         "<PackDetails><Weight>0.5</Weight></PackDetails><ProductLifespan><Period>6</Period>"
         "<PeriodFormat>802</PeriodFormat></ProductLifespan></Line-Item></Line>";
  }
  s += "</ProductCatalogue-Lines></Document-ProductCatalogue>";
  return s;
}

// An order of n lines, each naming a product of the catalogue of `catalogue` lines.
inline std::string OrderText(int n, int catalogue) {
  std::string s =
      "<Document-Order><Order-Header><OrderNumber>4711</OrderNumber><OrderDate>2024-03-10"
      "</OrderDate><ExpectedDeliveryDate>2024-03-20</ExpectedDeliveryDate></Order-Header>"
      "<Order-Parties><DeliveryPoint><ILN>4607000000019</ILN></DeliveryPoint></Order-Parties>"
      "<Order-Lines>";
  for (int i = 0; i < n; ++i) {
    const int product = static_cast<int>(Mix(static_cast<std::uint32_t>(i) + 7U) %
                                         static_cast<std::uint32_t>(catalogue));
    const std::uint32_t k = Mix(static_cast<std::uint32_t>(product)) % 1000000000U;
    s += "<Line><Line-Item><LineNumber>" + std::to_string(i + 1) + "</LineNumber><EAN>" + Ean(k) +
         "</EAN><OrderedQuantity>" + std::to_string(1 + i % 9) +
         "</OrderedQuantity></Line-Item></Line>";
  }
  s += "</Order-Lines></Document-Order>";
  return s;
}

// The portal's answers carrying them: the catalogue "CHANGED", the order waiting.
inline std::string CatalogueAnswer(int n) {
  return "<document-response><status>CHANGED</status><document-content>" + CatalogueText(n) +
         "</document-content></document-response>";
}
inline std::string WaitingOrderAnswer(int n, int catalogue) {
  return "<receive-document-response><document-content>" + OrderText(n, catalogue) +
         "</document-content></receive-document-response>";
}

// The seller (the user's own firm) and the buyer (the page's partner), and the answers about them
// and about the delivery points, each small.
inline constexpr char kOwnIln[] = "4607000000002";
inline constexpr char kPartnerIln[] = "4607000000001";
inline std::string LocationsAnswer() {
  return "<dictionary-response><status>CHANGED</status><document-content>"
         "<Document-LocalizationsCatalog><localizations><localization><iln>4607000000019</iln>"
         "<number>Склад 2</number><address>ул. Складская, 2</address></localization>"
         "</localizations></Document-LocalizationsCatalog></document-content>"
         "</dictionary-response>";
}

}  // namespace kvad::bench::despatch_files
