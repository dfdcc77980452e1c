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
#include "tests/support/control_test.h"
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

class DocumentTest : public support::ControlTest<KVADFakturaRU> {
 protected:
  // The portal pages of the page at /app/Invoices/Invoice.aspx with PartnerURL "Partner1".
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";
  static constexpr char kDictionaryPage[] = "/app/Dictionary.aspx";
  static constexpr char kOrderDataPage[] = "/app/Partner1/OrderData.aspx";
  static constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";

  void SetUp() override {
    OpenPage("kvad_invoice_doc_", "/app/Invoices/Invoice.aspx", kCookie, kPartnerIln);
  }

  // --- The off-line folder ---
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
    PutLine(2, {"2",        "4607000001002",
                "Сахар",    "1,000",
                "50,00000", "10,00",
                "",         "5,00",
                "50,00",    "",
                "",         "",
                "",         "",
                "",         "",
                "55,00",    "",
                "S-2",      "CU",
                "",         "",
                "KGM"});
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
};

}  // namespace kvad::invoice
