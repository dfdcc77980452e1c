#pragma once
// An invoice control in a headless page with an off-line folder of its own and a fake portal:
// the user's own firm, the partner, the cached dictionaries, and helpers that put a finished
// invoice into the form.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "invoice/control/kvad_faktura_ru.h"
#include "platform/locale/locale.h"
#include "platform/settings/settings.h"
#include "tests/support/fake_portal.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/headless_container.h"
#include "tests/support/offline_test_folder.h"
#include "tests/support/portal_answers.h"

namespace kvad::invoice {

inline constexpr char kOwnIln[] = "4607000000002";      // the seller: the user's own firm
inline constexpr char kPartnerIln[] = "4607000000001";  // the buyer: the page's partner
inline constexpr char kCookie[] = "ASP.NET_SessionId=ab12; .KVADAUTH=77";

// A partners answer (also the form of userinfo.xml and of the partner file).
inline std::string PartnerAnswer(const std::string& iln, const std::string& name,
                                 const std::string& nip = "7701234567") {
  return support::PartnerAnswer({.iln = iln,
                                 .nip = nip,
                                 .name = name,
                                 .street_and_number = "ул. Лесная, 1",
                                 .city_name = "Москва",
                                 .postal_code = "125047",
                                 .country = "RU"});
}

// A dictionary answer with its status, an optional date element and content.
inline std::string DictionaryAnswer(const std::string& status, const std::string& date_element = "",
                                    const std::string& content = "") {
  return support::DictionaryAnswer(status, date_element, content);
}

inline std::string ErrorAnswer(const std::string& description) {
  return support::DictionaryAnswer("ERROR", "<description>" + description + "</description>",
                                   std::nullopt);
}

// An order of `lines` lines as the portal or a file gives it.
inline std::string OrderXml(const std::string& number, int lines,
                            const std::string& delivery_point = "4607000000019") {
  std::string s = "<Document-Order><Order-Header><OrderNumber>" + number +
                  "</OrderNumber><OrderDate>2024-03-10</OrderDate><Currency>RUB</Currency>"
                  "<ReceivingAdviceNumber>ПР-1</ReceivingAdviceNumber>"
                  "<DocumentFunctionCode>O</DocumentFunctionCode></Order-Header><Order-Parties>"
                  "<Buyer><ILN>4607000000001</ILN></Buyer><DeliveryPoint><ILN>" +
                  delivery_point +
                  "</ILN></DeliveryPoint><Invoicee><ILN>4607000000026</ILN></Invoicee>"
                  "</Order-Parties><Order-Lines>";
  for (int i = 1; i <= lines; ++i) {
    s += "<Line><Line-Item><LineNumber>" + std::to_string(i) + "</LineNumber><EAN>460700000100" +
         std::to_string(i) + "</EAN><BuyerItemCode>B-" + std::to_string(i) +
         "</BuyerItemCode><SupplierItemCode>S-" + std::to_string(i) +
         "</SupplierItemCode><ItemDescription><![CDATA[Товар " + std::to_string(i) +
         "]]></ItemDescription><OrderedQuantity>2.5</OrderedQuantity><UnitOfMeasure>PCE"
         "</UnitOfMeasure><OrderedUnitNetPrice>10.1</OrderedUnitNetPrice></Line-Item></Line>";
  }
  return s + "</Order-Lines></Document-Order>";
}

class DocumentTest : public ::testing::Test {
 protected:
  // The portal pages of the page at /app/Invoices/Invoice.aspx with PartnerURL "Partner1".
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";
  static constexpr char kDictionaryPage[] = "/app/Dictionary.aspx";
  static constexpr char kOrderDataPage[] = "/app/Partner1/OrderData.aspx";
  static constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";

  void SetUp() override {
    folders_.emplace("kvad_invoice_doc_");
    root_ = folders_->root();
    folder_ = folders_->folder();
    page_.SetPageUrl(portal_.Url("/app/Invoices/Invoice.aspx"));
    page_.SetCookie(kCookie);
    Bag("PartnerILN", kPartnerIln);
    Bag("PartnerName", "ACME");
    Bag("PartnerURL", "Partner1");
  }
  void TearDown() override {
    control_.reset();
    folders_.reset();
  }

  void Bag(const std::string& name, const std::string& value) {
    page_.Properties().Write(name, value);
  }

  // --- The off-line folder ---
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void WriteFile(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  std::string ReadFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool FileExists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }
  static std::string FileName(const std::string& rest) {
    return std::string(kOwnIln) + "_" + kPartnerIln + "_" + rest;
  }
  void WriteUserInfo() const {
    WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»", "7700000001"));
  }
  void WritePartnerInfo() const {
    WriteFile(FileName("partner_INFO.xml"), PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
  }
  // The user's own firm and the partner, the start of every test that gets past them.
  void WriteParties() const {
    WriteUserInfo();
    WritePartnerInfo();
  }

  // --- The control ---
  KVADFakturaRU& Start() {
    control_ = std::make_unique<KVADFakturaRU>(page_);
    control_->ReadProperties(page_.Properties());
    control_->Show();
    return *control_;
  }
  KVADFakturaRU& StartOffLine() {
    Bag("OnLine", "Off");
    return Start();
  }
  KVADFakturaRU& c() { return *control_; }
  InvoiceSurface& w() { return control_->Widgets(); }

  // Puts a complete two-line invoice into the form and recalculates it, as a user who filled
  // every field.
  void FillInvoice() {
    InvoiceSurface& s = w();
    s.txtNrFakt.SetText("F-2024/17");
    s.txtDataFakt.SetValue(forms::DateTime::Date(2024, 3, 14));
    s.txtReceivingAdviceNumber.SetText("ПР-5");
    c().DeliveryPoint.SetILN("4607000000019");
    c().DeliveryPoint.SetNameStr("Склад");
    c().DeliveryPoint.SetStreetAndNumber("ул. Складская, 2");
    c().DeliveryPoint.SetCityName("Химки");
    c().DeliveryPoint.SetPostalCode("141400");
    c().DeliveryPoint.SetCountry("RU");
    Subject& seller = c().Seller;
    seller.SetManagingPerson("Иванов И. И.");
    seller.SetAccountingContact("Петрова А. А.");
    seller.SetUtilizationRegisterNumber("770101001");
    seller.SetCodeBySubject("K-77");
    c().Buyer.SetUtilizationRegisterNumber("780101001");
    PutLine(1, {"1",        "4607000001001",
                "Чай",      "2,500",
                "10,10000", "18,00",
                "",         "4,55",
                "25,25",    "",
                "",         "",
                "",         "",
                "",         "",
                "29,80",    "B-1",
                "S-1",      "CU",
                "RU",       "",
                "PCE"});
    PutLine(2,
            {"2", "", "Сахар", "1,000", "50,00000", "10,00", "",    "5,00", "50,00", "", "",   "",
             "",  "", "",      "",      "55,00",    "",      "S-2", "CU",   "",      "", "KGM"});
    c().LineCount = 2;
    c().RecalculateTotals();
  }
  void PutLine(int row, const std::vector<std::string>& cells) {
    forms::Grid& lines = w().grdPozycje;
    if (lines.Rows() <= row) lines.SetRows(row + 1);
    for (int col = 0; col < static_cast<int>(cells.size()); ++col) {
      lines.SetTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
    }
  }
  std::vector<std::string> Row(const forms::Grid& grid, int row) const {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.TextMatrix(row, col));
    return cells;
  }

  // Answers the next file dialog with this path (nothing chosen when empty).
  void ChooseFile(const std::string& path) {
    page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                              [path](dialog::DlgWczytajZapisz& d) {
                                                d.SelectedFilePath = path;
                                                d.Hide();
                                              });
  }

  support::FixedLocaleAndClock fixed_;  // 2024-03-15 10:30, decimal ","
  support::FakePortal portal_;
  headless::HeadlessContainer page_;
  std::unique_ptr<KVADFakturaRU> control_;
  std::filesystem::path root_;
  std::filesystem::path folder_;
  std::optional<support::OfflineTestFolder> folders_;
};

}  // namespace kvad::invoice
