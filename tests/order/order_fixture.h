#pragma once
// What the order control's tests share: a fake portal with the translation page, a headless
// page around the control, a fixed locale and day, and a user who adds lines through the line
// dialog.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "order/control/kvad_zamowienie_v.h"
#include "platform/locale/locale.h"
#include "tests/support/fake_portal.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/headless_container.h"
#include "tests/support/portal_answers.h"
#include "tests/support/scoped_env.h"

namespace kvad::order {

// Every key the control asks for.
inline std::vector<std::string> AllKeys() {
  std::vector<std::string> keys = {
      "labSumma",    "labUwagi",         "labPozycje",         "labDaneNaglowka",
      "btnDodaj",    "btnNowy",          "btnWczytaj",         "btnZapisz",
      "btnPrzeslij", "btnUsun",          "btnEdytuj",          "lblVersion",
      "lblNrZam",    "lblDataZam",       "lblILNKup",          "lblILNSprzed",
      "lblDataDost", "lblCzasDost",      "lblILNMiejscaDost",  "lblILNPunktuWys",
      "lblNazKup",   "deliverydestname", "deliverydestaddress"};
  for (int c = 0; c <= 10; ++c) keys.push_back("grdPozycje" + std::to_string(c));
  for (int c = 0; c <= 2; ++c) keys.push_back("grdSuma" + std::to_string(c));
  for (const char* n :
       {"1",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "10bis", "11", "12", "13", "14",
        "18", "19", "20", "25", "26", "27", "28", "29", "30", "31",    "32", "33", "34", "35"}) {
    keys.push_back(std::string("MsgBox") + n);
  }
  for (const char* k :
       {"dodaj", "edycja", "lblPozycjaTow", "btnDodaj", "btnZatwierdz", "btnZamknij",
        "lblNazwaProd", "lblEANProd", "lblIlosc", "lblJendostkaMiary", "lblIloscWOpak", "lblKodAPP",
        "lblKodKup", "lblCenaNetto", "lblOpakZwrotne", "lblDostIlosc"}) {
    keys.push_back(std::string("DlgDodaj.") + k);
  }
  for (std::string_view unit : kUnitCodes) keys.emplace_back(unit);
  for (const char* k : {"title", "lblILNMiejscaDost", "lblNazwaMiejscaDost", "btnOK", "btnCancel"})
    keys.push_back(std::string("DlgLokalizacja.") + k);
  for (const char* k : {"wczytaj", "btnWczytaj", "zapisz", "btnZapisz", "btmZamknij"})
    keys.push_back(std::string("DlgWczytajZapisz.") + k);
  keys.push_back("DlgwWczytajZapisz.MsgBox1");
  keys.push_back("order");
  return keys;
}

// A translation answer: the language, then each key with its text.
inline std::string TranslationAnswer(
    std::string_view lang, const std::vector<std::pair<std::string, std::string>>& items) {
  std::string out = "<translation-response>";
  if (!lang.empty()) out += "<lang>" + std::string(lang) + "</lang>";
  out += "<item>";
  for (const auto& [key, text] : items) out += "<" + key + ">" + text + "</" + key + ">";
  return out + "</item></translation-response>";
}

// Each key answered by itself, so that a caption or message shows the key it was looked up by.
inline std::string IdentityAnswer(std::string_view lang = "pl") {
  std::vector<std::pair<std::string, std::string>> items;
  for (const std::string& key : AllKeys()) items.emplace_back(key, key);
  return TranslationAnswer(lang, items);
}

inline constexpr char kOwnIln[] = "5900000000001";
inline constexpr char kOwnName[] = "Kupiec Sp. z o.o.";
inline constexpr char kPartnerIln[] = "5907777777777";

// A partners answer about one firm.
inline std::string PartnerAnswer(std::string_view iln, std::string_view name,
                                 bool with_info_name = true) {
  return support::PartnerAnswer({.iln = std::string(iln),
                                 .nip = "1234567890",
                                 .name = std::string(name),
                                 .account = "PL61109010140000071219812874",
                                 .info_name = with_info_name});
}

// A dictionary answer with a status and, for "CHANGED", the dictionary.
inline std::string DictionaryAnswer(std::string_view status, std::string_view content = "") {
  return support::DictionaryAnswer(
      std::string(status), "",
      content.empty() ? std::nullopt : std::optional<std::string>(content));
}

// One line as the user fills the line dialog.
struct LineInput {
  std::string ean = "5901234123457";
  std::string name = "Kawa";
  std::string quantity = "2,5";
  std::string price = "10";
  std::string pack = "";
  bool returnable = false;
  int unit = 0;  // position in the unit list
  std::string buyer_code = "";
  std::string supplier_code = "";
};

class OrderControlTest : public ::testing::Test {
 protected:
  static constexpr char kCookie[] = "ASP.NET_SessionId=zz91; .KVADAUTH=0F0F";
  static constexpr char kTranslationPage[] = "/app/Translation.aspx";
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";
  static constexpr char kDictionaryPage[] = "/app/Dictionary.aspx";

  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("kvad_order_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "home");
    config_home_.emplace("XDG_CONFIG_HOME", (root_ / "config").string());
    profile_.emplace("USERPROFILE", (root_ / "home").string());
    page_.SetPageUrl(portal_.Url("/app/Orders/Order.aspx"));
    page_.SetCookie(kCookie);
    page_.Properties().Write("PartnerILN", kPartnerIln);
    page_.Properties().Write("PartnerURL", "vorne");
    // Both partners requests are answered by the own firm's answer, which also carries the
    // partner info the partner request asks for; the dictionaries have not changed.
    portal_.Answer(kPartnersPage, PartnerAnswer(kOwnIln, kOwnName));
    portal_.Answer(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
  }

  // The off-line folder the start-up makes when the user has none set.
  std::filesystem::path Folder() const { return root_ / "home" / "KVAD"; }
  void TearDown() override {
    control_.reset();
    std::filesystem::remove_all(root_);
  }

  // Creates the control, hands it the page's parameters and shows it.
  KVADZamowienieV& Start(const std::string& answer = IdentityAnswer()) {
    portal_.Answer(kTranslationPage, answer);
    control_ = std::make_unique<KVADZamowienieV>(page_);
    control_->ReadProperties(page_.Properties());
    control_->Show();
    return *control_;
  }

  // The user adds a line through the line dialog and accepts it.
  void AddLine(const LineInput& in) {
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [in](DlgDodaj& d) {
      d.txtEANProd.SetText(in.ean);
      d.txtNazwaProd.SetText(in.name);
      d.txtIloscWart.SetText(in.quantity);
      d.txtCenaNetto.SetText(in.price);
      d.txtIloscWOpak.SetText(in.pack);
      d.ckbOpakZwrotne.SetValue(in.returnable ? 1 : 0);
      d.cboxJednostkaMiary.SetListIndex(in.unit);
      d.txtKodKup.SetText(in.buyer_code);
      d.txtKodSprzed.SetText(in.supplier_code);
      d.DialogResult = 1;
      d.Hide();
    });
    ASSERT_TRUE(page_.Click(control_->Widgets().btnDodaj.Face()));
  }

  std::string Cell(int row, int col) const {
    return control_->Widgets().grdPozycje.TextMatrix(row, col);
  }
  std::string Total(int col) const { return control_->Widgets().grdSuma.TextMatrix(1, col); }

  std::string ReadFile(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // 2024-03-15 12:00 UTC, decimal ",".
  support::FixedLocaleAndClock fixed_{std::chrono::sys_days{std::chrono::year{2024} / 3 / 15} +
                                      std::chrono::hours{12}};
  support::FakePortal portal_;
  headless::HeadlessContainer page_;
  std::unique_ptr<KVADZamowienieV> control_;
  std::filesystem::path root_;
  // The settings store and the user's profile point into root_ while a test runs.
  std::optional<support::ScopedEnv> config_home_;
  std::optional<support::ScopedEnv> profile_;
};

}  // namespace kvad::order
