#pragma once
// An invoice control in a page without a display, with its parties filled and n lines of three
// VAT rates in its grid, recalculated: what the invoice benchmarks start from.

#include <cstdint>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "platform/locale/locale.h"

namespace kvad::bench {

// How the lines differ from complete lines of distinct products.
struct LineShape {
  // The EANs are spread over this many numbers from 4600000000000.
  std::uint32_t ean_range = 1000000;
  // Every tenth line lacks its unit (incomplete) and every seventh its rate.
  bool with_gaps = false;
};

struct InvoiceFixture {
  BenchPage page;
  std::unique_ptr<invoice::KVADFakturaRU> control;

  explicit InvoiceFixture(int n, LineShape shape = {}) {
    locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
    control = std::make_unique<invoice::KVADFakturaRU>(page);
    invoice::KVADFakturaRU& c = *control;
    invoice::InvoiceSurface& s = c.Widgets();
    s.txtNrFakt.SetText("СФ-2024/1300");
    s.txtReceivingAdviceNumber.SetText("ПР-17");
    c.Buyer.SetILN("4607654300003");
    c.Seller.SetILN("4601234500005");
    for (invoice::Subject* party : {&c.Buyer, &c.Seller, &c.DeliveryPoint, &c.Consignor}) {
      party->SetNameStr("ООО «Торговая компания»");
      party->SetStreetAndNumber("ул. Лесная, д. 12");
      party->SetCityName("Москва");
      party->SetPostalCode("125047");
      party->SetCountry("RU");
    }
    c.DeliveryPoint.SetILN("4607654300010");
    c.Consignor.SetILN("4601234500005");
    forms::Grid& lines = s.grdPozycje;
    lines.SetRows(n + 1);
    const char* rates[] = {"18,00", "10,00", "0,00"};
    for (int i = 1; i <= n; ++i) {
      const std::uint32_t r = Mix(static_cast<std::uint32_t>(i));
      auto put = [&](int col, std::string text) { lines.SetTextMatrix(i, col, std::move(text)); };
      put(0, std::to_string(i));
      put(1, std::to_string(4600000000000LL + r % shape.ean_range));
      put(2, "Товар № " + std::to_string(i) + ", упаковка " + std::to_string(r % 50 + 1) + " шт.");
      put(3, std::to_string(r % 900 + 1) + ",000");
      put(4, std::to_string(r % 5000 + 1) + ",25000");
      put(5, shape.with_gaps && i % 7 == 0 ? "" : rates[i % 3]);
      put(7, "12,34");
      put(8, "123,40");
      put(16, "135,74");
      put(17, "B-" + std::to_string(r % 100000));
      put(18, "S-" + std::to_string(r % 100000));
      put(19, "CU");
      put(20, "RU");
      put(22, shape.with_gaps && i % 10 == 0 ? "" : "PCE");
    }
    c.LineCount = n;
    c.RecalculateTotals();
  }
  ~InvoiceFixture() { locale::ClearOverride(); }
};

}  // namespace kvad::bench
