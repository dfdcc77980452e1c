#pragma once
// A translated catalogue control in a headless page with an off-line folder of its own and a
// fake portal: a small translation answer, the user's own firm, the partner, a cached catalogue
// and helpers that fill the form.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "productcatalogue/control/kvad_produkty.h"
#include "productcatalogue/control/products_layout.h"
#include "tests/support/control_test.h"
#include "tests/support/portal_answers.h"

namespace kvad::products {

inline constexpr char kOwnIln[] = "4607000000002";      // the seller: the user's own firm
inline constexpr char kPartnerIln[] = "4607000000001";  // the buyer: the page's partner
inline constexpr char kCookie[] = "ASP.NET_SessionId=pc1";

// The text the test answer gives a key: the key in brackets, so a test names what it expects.
inline std::string T(const std::string& key) { return "[" + key + "]"; }

// A translation answer with these children of its item.
inline std::string TranslationAnswer(const std::string& items) {
  return "<translation-response><item>" + items + "</item></translation-response>";
}

// Every key of the control with its bracketed text, except the code tables', which carry codes:
// units PCE, KGM, ... with names, life-time units D, M, Y, VAT categories S, Z and rates 20, 10, 0.
inline std::string AllTexts() {
  std::string items;
  auto add = [&items](const std::string& key, const std::string& text) {
    items += "<" + key + ">" + text + "</" + key + ">";
  };
  for (const char* key : {"btnDodaj",
                          "btnEdytuj",
                          "btnUsun",
                          "btnNowy",
                          "btnWczytaj",
                          "btnZapisz",
                          "btnPrzeslij",
                          "LabDaneNaglowka",
                          "LabPozycje",
                          "LabSumma",
                          "lblNrProd",
                          "lblDataProd",
                          "lblILNNadawca",
                          "lblILNOdbiorca",
                          "lblVersion",
                          "grdSuma0",
                          "DlgDodaj_Caption",
                          "DlgDodaj_lblPozycjaTow",
                          "DlgDodaj_btnDodaj",
                          "FormDodaj_TitleE",
                          "FormDodaj_lblPozycjaTowE",
                          "FormDodaj_btnDodajE",
                          "DlgDodaj_lblNazwaProd",
                          "DlgDodaj_lblEANProd",
                          "DlgDodaj_btnZamknij",
                          "DlgWczytajZapisz_Title",
                          "DlgWczytajZapisz_btnWczytaj",
                          "DlgWczytajZapisz_TitleS",
                          "DlgWczytajZapisz_btnWczytajS",
                          "DlgWczytajZapisz_btmZamknij",
                          "txtProduktyPlik",
                          "MsgBoxLS1"}) {
    add(key, T(key));
  }
  for (int i = 0; i <= 15; ++i)
    add("grdPozycje" + std::to_string(i), T("grdPozycje" + std::to_string(i)));
  for (int i = 1; i <= 22; ++i) add("MsgBox" + std::to_string(i), T("MsgBox" + std::to_string(i)));
  for (int i = 1; i <= 8; ++i) {
    add("DlgDodaj_MsgBox" + std::to_string(i), T("DlgDodaj_MsgBox" + std::to_string(i)));
  }
  const char* units[] = {"PCE", "KGM", "MTR", "KMT", "PA", "SET", "PR", "TNE", "LTR"};
  for (int i = 1; i <= 9; ++i) {
    add("cbJedMiary_" + std::to_string(i), std::string("unit ") + units[i - 1]);
    add("KodJedMiary_" + std::to_string(i), units[i - 1]);
  }
  const char* periods[] = {"D", "M", "Y"};
  for (int i = 1; i <= 3; ++i) {
    add("cbJednostkaCzasZyc_" + std::to_string(i), std::string("period ") + periods[i - 1]);
    add("KodJedCzasZyc_" + std::to_string(i), periods[i - 1]);
  }
  add("cbKodVAT_1", "S");
  add("cbKodVAT_2", "Z");
  add("cbStawkaVAT_1", "20");
  add("cbStawkaVAT_2", "10");
  add("cbStawkaVAT_3", "0");
  return TranslationAnswer(items);
}

// Every key's text but those of `missing`: a translation that lacks them.
inline std::string AllTextsBut(const std::vector<std::string>& missing) {
  std::string texts = AllTexts();
  for (const std::string& key : missing) {
    const std::string item = "<" + key + ">" + T(key) + "</" + key + ">";
    const std::size_t at = texts.find(item);
    if (at != std::string::npos) texts.erase(at, item.size());
  }
  return texts;
}

// A partners answer (also the form of userinfo.xml and of the partner file).
inline std::string PartnerAnswer(const std::string& iln, const std::string& name) {
  return support::PartnerAnswer(
      {.iln = iln, .nip = "7701234567", .name = name, .account = "40702810900000012345"});
}

// A catalogue as the portal or a file holds it.
inline std::string CatalogueXml(const std::string& header, const std::string& lines,
                                const std::string& seller = kOwnIln,
                                const std::string& buyer = kPartnerIln) {
  return "<Document-ProductCatalogue><ProductCatalogue-Header>" + header +
         "</ProductCatalogue-Header><ProductCatalogue-Parties><Buyer><ILN>" + buyer +
         "</ILN></Buyer><Seller><ILN>" + seller +
         "</ILN></Seller></ProductCatalogue-Parties><ProductCatalogue-Lines>" + lines +
         "</ProductCatalogue-Lines></Document-ProductCatalogue>";
}

// One line with the given children of its Line-Item.
inline std::string LineXml(const std::string& children) {
  return "<Line><Line-Item>" + children + "</Line-Item></Line>";
}

// A complete line: name, price and VAT rate.
inline std::string CompleteLine(const std::string& ean, const std::string& name) {
  return LineXml("<EAN>" + ean + "</EAN><ItemDescription>" + name +
                 "</ItemDescription><UnitNetPrice>12.5</UnitNetPrice><TaxRate>20</TaxRate>");
}

inline std::string NumberedHeader(const std::string& number) {
  return "<ProductCatalogueNumber>" + number +
         "</ProductCatalogueNumber><ProductCatalogueDate>2024-01-10</ProductCatalogueDate>";
}

class ProductsTest : public support::ControlTest<KVADProdukty> {
 protected:
  static constexpr char kTranslationPage[] = "/app/Translation.aspx";
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";
  static constexpr char kDictionaryPage[] = "/app/Dictionary.aspx";
  static constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";

  void SetUp() override {
    OpenPage("kvad_products_", "/app/Products/Catalogue.aspx", kCookie, kPartnerIln);
  }

  static std::string FileName(const std::string& rest) {
    return std::string(kOwnIln) + "_" + kPartnerIln + "_" + rest;
  }
  static std::string CacheName() { return FileName("PRODUCTCATALOG_KVADV3R1.xml"); }
  void WriteParties() const {
    WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "Seller Ltd"));
    WriteFile(FileName("partner_INFO.xml"), PartnerAnswer(kPartnerIln, "Buyer Ltd"));
  }
  // A cached dictionary answer holding this catalogue.
  void WriteCache(const std::string& catalogue, const std::string& dates = "") const {
    WriteFile(CacheName(), support::DictionaryAnswer("CHANGED", dates, catalogue));
  }
  // The portal's pages: the texts, the partner and an unchanged dictionary.
  void AnswerPortal(const std::string& dictionary =
                        "<dictionary-response><status>OK</status></dictionary-response>") {
    portal_.Answer(kTranslationPage, AllTexts());
    portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "Buyer Ltd"));
    portal_.Answer(kDictionaryPage, dictionary);
  }
  // On line with every text, the parties and no cached catalogue.
  KVADProdukty& StartWithTexts() {
    WriteParties();
    AnswerPortal();
    return Start();
  }

  // Puts lines into the grid (cells by column) and counts them.
  void PutLines(const std::vector<std::vector<std::pair<int, std::string>>>& rows) {
    forms::Grid& lines = w().grdPozycje;
    lines.SetRows(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
      for (int col = 0; col < lines.Cols(); ++col) lines.SetTextMatrix(r, col, "");
      lines.SetTextMatrix(r, kColLineNumber, std::to_string(r));
      for (const auto& [column, text] : rows[static_cast<std::size_t>(r - 1)]) {
        lines.SetTextMatrix(r, column, text);
      }
    }
    c().LineCount = static_cast<int>(rows.size());
    c().CountCompleteLines();
  }
  std::string Summary() { return w().grdSuma.TextMatrix(0, kSumCount); }
};

}  // namespace kvad::products
