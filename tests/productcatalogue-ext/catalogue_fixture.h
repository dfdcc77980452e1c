#pragma once
// A catalogue control in a headless page with an off-line folder of its own and a fake portal:
// the user's own firm, the partner, a cached catalogue, and helpers that fill the form.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/locale/locale.h"
#include "platform/settings/settings.h"
#include "productcatalogue-ext/control/catalogue_layout.h"
#include "productcatalogue-ext/control/kvad_produkty.h"
#include "tests/support/control_test.h"
#include "tests/support/portal_answers.h"

namespace kvad::catalogue {

inline constexpr char kOwnIln[] = "4607000000002";      // the seller: the user's own firm
inline constexpr char kPartnerIln[] = "4607000000001";  // the buyer: the page's partner
inline constexpr char kCookie[] = "ASP.NET_SessionId=ab12";

// A partners answer (also the form of userinfo.xml and of the partner file).
inline std::string PartnerAnswer(const std::string& iln, const std::string& name) {
  return support::PartnerAnswer(
      {.iln = iln, .nip = "7701234567", .name = name, .account = "40702810900000012345"});
}

// A catalogue as the portal or a file holds it: header elements, parties and lines.
inline std::string CatalogueXml(const std::string& header, const std::string& lines,
                                const std::string& seller = kOwnIln,
                                const std::string& buyer = kPartnerIln,
                                const std::string& extra_parties = "") {
  return "<Document-ProductCatalogue><ProductCatalogue-Header>" + header +
         "</ProductCatalogue-Header><ProductCatalogue-Parties><Buyer><ILN>" + buyer +
         "</ILN></Buyer><Seller><ILN>" + seller + "</ILN></Seller>" + extra_parties +
         "</ProductCatalogue-Parties><ProductCatalogue-Lines>" + lines +
         "</ProductCatalogue-Lines></Document-ProductCatalogue>";
}

// One line with the given children of its Line-Item.
inline std::string LineXml(const std::string& children) {
  return "<Line><Line-Item>" + children + "</Line-Item></Line>";
}

// A dictionary answer with its status, an optional date element and content.
inline std::string DictionaryAnswer(const std::string& status, const std::string& date_element,
                                    const std::string& content) {
  return support::DictionaryAnswer(status, date_element, content);
}

class CatalogueTest : public support::ControlTest<KVADProdukty> {
 protected:
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";
  static constexpr char kDictionaryPage[] = "/app/Dictionary.aspx";
  static constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";

  void SetUp() override {
    OpenPage("kvad_catalogue_", "/app/Products/Catalogue.aspx", kCookie, kPartnerIln);
  }

  static std::string FileName(const std::string& rest) {
    return std::string(kOwnIln) + "_" + kPartnerIln + "_" + rest;
  }
  static std::string CacheName() { return FileName("PRODUCTCATALOG_KVADV3R1.xml"); }
  void WriteParties() const {
    WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»"));
    WriteFile(FileName("partner_INFO.xml"), PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
  }

  // Puts rows into the lines grid (cells by column) and counts them, as the line roads do.
  void PutRows(const std::vector<std::vector<std::pair<int, std::string>>>& rows) {
    forms::Grid& lines = w().grdPozycje;
    lines.SetRows(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
      lines.SetTextMatrix(r, col::kLineNumber, std::to_string(r));
      for (const auto& [column, text] : rows[static_cast<std::size_t>(r - 1)]) {
        lines.SetTextMatrix(r, column, text);
      }
    }
    c().LineCount = static_cast<int>(rows.size());
    c().CountCompleteLines();
  }
  std::vector<std::string> Row(int row) const {
    std::vector<std::string> cells;
    const forms::Grid& lines = control_->Widgets().grdPozycje;
    for (int col = 0; col < lines.Cols(); ++col) cells.push_back(lines.TextMatrix(row, col));
    return cells;
  }
};

}  // namespace kvad::catalogue
