#pragma once
// What the invoice's start-up reads, made up for the benchmarks: an off-line folder holding the
// sample's own firm, partner and delivery locations and a product dictionary of n products, and
// the page that starts an invoice off line in it.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "platform/settings/settings.h"

namespace kvad::bench::invoice_files {

inline const char* const kWords[] = {"Чай",      "Кофе", "Сахар",  "Печенье", "Масло",   "Вода",
                                     "Сок",      "Мука", "Крупа",  "Соль",    "Конфеты", "Рис",
                                     "Макароны", "Сыр",  "Молоко", "Хлеб"};

// A saved dictionary answer of n products.
inline void WriteProductDictionary(const std::string& path, int n) {
  std::ofstream out(path, std::ios::binary);
  out << "<dictionary-response><status>CHANGED</status><receive-date>2024-03-01</receive-date>"
         "<document-content><Document-ProductCatalog><items>";
  for (int i = 0; i < n; ++i) {
    const std::uint32_t r = Mix(static_cast<std::uint32_t>(i) + 7);
    out << "<item><ean>" << 4600000000000LL + r % 10000000 << "</ean><name>" << kWords[r % 16]
        << " " << kWords[(r >> 4) % 16] << " " << r % 100000 << "</name><suppliercode>SL-" << i
        << "</suppliercode><unitnetprice>" << r % 1000
        << ".50</unitnetprice><vat-code>S</vat-code><vat-rate>" << (r % 2 ? 18 : 10)
        << "</vat-rate><unitofmeasure>PCE</unitofmeasure><buyercode/></item>";
  }
  out << "</items></Document-ProductCatalog></document-content></dictionary-response>";
}

// The file names of the sample's parties (own firm 4601234500005, partner 4607654300003).
inline const std::string kParties = "4601234500005_4607654300003_";
inline const std::string kDictionaryName = kParties + "PRODUCTCATALOG_KVADV2R1.xml";

// The off-line folder `folder` with the sample's files from `examples` and `dictionary` as the
// partner's product dictionary; the user's settings under `config` point at it.
inline void PrepareOffLineFolder(const std::filesystem::path& folder,
                                 const std::filesystem::path& examples,
                                 const std::filesystem::path& dictionary,
                                 const std::filesystem::path& config) {
  std::filesystem::create_directories(folder);
  const auto copy = [&folder](const std::filesystem::path& from, const std::string& name) {
    std::filesystem::copy_file(from, folder / name,
                               std::filesystem::copy_options::overwrite_existing);
  };
  for (const std::string& name : {std::string("userinfo.xml"), kParties + "partner_INFO.xml",
                                  kParties + "PARTYINFORMATION_KVADV0R0.xml"}) {
    copy(examples / name, name);
  }
  if (dictionary != folder / kDictionaryName) copy(dictionary, kDictionaryName);
  ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  settings::Set("KVAD", "KvadActiveX", "OffLinePath", folder.string());
}

// The page of an invoice off line with the sample's partner, and its start-up.
inline void OffLinePage(BenchPage& page) {
  page.Properties().Write("OnLine", "Off");
  page.Properties().Write("PartnerILN", "4607654300003");
  page.Properties().Write("PartnerName", "VOSKHOD");
}
inline std::unique_ptr<invoice::KVADFakturaRU> StartInvoice(BenchPage& page) {
  auto control = std::make_unique<invoice::KVADFakturaRU>(page);
  control->ReadProperties(page.Properties());
  control->Show();
  return control;
}

}  // namespace kvad::bench::invoice_files
