#pragma once
// A headless container, a "," or "." locale, a product dictionary and a stand-in for the ISO
// country picker, for the tests of the invoice's dialogs.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/numbers/numbers.h"
#include "invoice/common/country_picking.h"
#include "invoice/dialogs/dlg_dodaj.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"
#include "platform/xml/document.h"
#include "tests/support/headless_container.h"

namespace kvad::invoice::testing {

// A dictionary answer with the given items (each the inner XML of one <item>).
inline std::string CatalogAnswer(const std::vector<std::string>& items) {
  std::string xml = "<dictionary-response><document-content><Document-ProductCatalog><items>";
  for (const std::string& item : items) xml += "<item>" + item + "</item>";
  return xml + "</items></Document-ProductCatalog></document-content></dictionary-response>";
}

inline std::string Item(const std::string& ean, const std::string& name, const std::string& rate,
                        const std::string& unit = "PCE", const std::string& price = "12.5",
                        const std::string& code = "S-1") {
  return "<ean>" + ean + "</ean><name>" + name + "</name><suppliercode>" + code +
         "</suppliercode><unitnetprice>" + price + "</unitnetprice><vat-rate>" + rate +
         "</vat-rate><unitofmeasure>" + unit + "</unitofmeasure>";
}

// The countries the stand-in knows; a check as the picker's: upper case, a longer text cut to
// its first four characters without brackets.
inline IsoCodeCheck FakeCheckIsoCode(const std::string& text) {
  static const std::set<std::string> known = {"RU", "BY", "KZ", "CN", "LV", "LT",
                                              "PL", "UA", "FI", "EE", "DE"};
  std::string candidate = kvad::text::UCase(text);
  if (candidate.empty()) return {true, ""};
  if (kvad::text::Length(candidate) > 2) {
    candidate = kvad::text::Left(candidate, 4);
    if (kvad::text::Length(candidate) == 4) {
      candidate = kvad::text::Replace(kvad::text::Replace(candidate, "(", ""), ")", "");
    }
  }
  if (kvad::text::Length(candidate) != 2 || known.count(candidate) == 0) return {false, ""};
  return {true, candidate};
}

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { UseSeparator(","); }
  void TearDown() override {
    locale::ClearOverride();
    EXPECT_TRUE(page.Problems().empty());
  }
  static void UseSeparator(const std::string& sep) {
    locale::Override({sep, "%d.%m.%Y", "%H:%M:%S"});
  }

  CountryPicking Countries() {
    return {[this](forms::Form&) {
              picker_shown++;
              std::string value = picks.empty() ? last_pick : picks.front();
              if (!picks.empty()) picks.pop_front();
              last_pick = value;
              return value;
            },
            FakeCheckIsoCode};
  }

  // A line dialog, loaded, with the dictionary loaded when `catalog` is not empty.
  std::unique_ptr<DlgDodaj> MakeLineDialog(const std::string& catalog_xml) {
    has_catalog = !catalog_xml.empty();
    if (has_catalog) catalog.LoadXml(catalog_xml);
    DlgDodaj::Services services;
    services.product_catalog = [this]() -> const xml::Document* {
      return has_catalog ? &catalog : nullptr;
    };
    services.countries = Countries();
    auto dlg = std::make_unique<DlgDodaj>(page, std::move(services));
    dlg->EnsureLoaded();
    return dlg;
  }

  std::vector<std::string> Texts() const { return page.MessageTexts(); }

  headless::HeadlessContainer page;
  xml::Document catalog;
  bool has_catalog = false;
  std::deque<std::string> picks;  // what the picker returns, in turn
  std::string last_pick;
  int picker_shown = 0;
};

}  // namespace kvad::invoice::testing
