#pragma once
// A reconciliation-statement control in a headless page with an off-line folder of its own and
// a fake portal: the user's own firm (the supplier), the partner (the buyer), answers for the
// pages of the start-up, statements to pick up, and the lines grid read back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/settings/settings.h"
#include "reconciliation/control/caocsu.h"
#include "reconciliation/control/reconciliation_layout.h"
#include "tests/support/control_test.h"
#include "tests/support/portal_answers.h"

namespace kvad::reconciliation {

inline constexpr char kOwnIln[] = "4607000000002";      // the supplier: the user's own firm
inline constexpr char kPartnerIln[] = "4607000000001";  // the buyer: the page's partner
inline constexpr char kCookie[] = "ASP.NET_SessionId=cd34; .KVADAUTH=81";

inline std::string PartyAnswer(const std::string& iln, const std::string& name) {
  return support::PartnerAnswer({.iln = iln, .name = name});
}

// A statement's header with number 12/3, dated 2024-03-01, for the first quarter in RUB, and
// whatever else the test adds.
inline std::string StatementHeader(const std::string& extra = "") {
  return "<CoacsuNumber>12/3</CoacsuNumber><CoacsuDate>2024-03-01</CoacsuDate>"
         "<PeriodStartDate>2024-01-01</PeriodStartDate><PeriodEndDate>2024-03-31</PeriodEndDate>" +
         extra + "<Currency>RUB</Currency>";
}
// A statement line of the buyer: number, document type, balance type and amount (each left out
// when empty).
inline std::string BuyerLine(const std::string& number, const std::string& type,
                             const std::string& balance_type, const std::string& amount,
                             const std::string& extra = "") {
  std::string children = "<LineNumber>" + number + "</LineNumber>";
  if (!type.empty()) children += "<DocumentType>" + type + "</DocumentType>";
  children += "<DocumentNumber>СФ-" + number + "</DocumentNumber>" + "<DocumentDate>2024-02-0" +
              number + "</DocumentDate>";
  if (!amount.empty()) children += "<BuyerTotalGrossAmount>" + amount + "</BuyerTotalGrossAmount>";
  if (!balance_type.empty()) {
    children += "<BuyerBalanceType>" + balance_type + "</BuyerBalanceType>";
  }
  return support::StatementLine(children + extra);
}

class ReconciliationTest : public support::ControlTest<CAOCSU> {
 protected:
  // The pages of a page at /app/Coacsu/Caocsu.aspx with PartnerURL "Partner1".
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";
  static constexpr char kOrderDataPage[] = "/app/Partner1/OrderData.aspx";
  static constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";

  void SetUp() override {
    OpenPage("kvad_coacsu_", "/app/Coacsu/Caocsu.aspx", kCookie, kPartnerIln);
    portal_.Answer(kPartnersPage, PartyAnswer(kPartnerIln, "АО «Покупатель»"));
    portal_.Answer(kOrderDataPage, "<receive-document-response/>");
  }

  static std::string PartnerFileName() {
    return std::string(kOwnIln) + "_" + kPartnerIln + "_partner_INFO.xml";
  }
  void WriteParties() const {
    WriteFile("userinfo.xml", PartyAnswer(kOwnIln, "ООО «Поставщик»"));
    WriteFile(PartnerFileName(), PartyAnswer(kPartnerIln, "АО «Покупатель»"));
  }
  // Starts on line with the statement waiting.
  CAOCSU& StartWith(const std::string& statement) {
    WriteParties();
    portal_.Answer(kOrderDataPage, support::WaitingStatement(statement));
    return Start();
  }

  // Columns first to last of a line.
  std::vector<std::string> Cells(int row, int first = 0, int last = kColOperationCode) const {
    std::vector<std::string> cells;
    for (int c = first; c <= last; ++c) cells.push_back(Cell(row, c));
    return cells;
  }
  std::string Summary(int row, int col) const {
    return control_->Widgets().grdPozycjePodsumowanie.TextMatrix(row, col);
  }
  std::string Total(int col) const { return control_->Widgets().grdSuma.TextMatrix(1, col); }
  std::optional<forms::Color> Colour(int row, int col) const {
    return control_->Widgets().grdPozycje.FormatAt(row, col).back_color;
  }

  // Puts lines into the grid as a read leaves them: the cells of columns 0 to 13 each.
  void PutLines(const std::vector<std::vector<std::string>>& lines) {
    forms::Grid& g = w().grdPozycje;
    g.SetRows(static_cast<int>(lines.size()) + 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      for (std::size_t c = 0; c < lines[i].size(); ++c) {
        g.SetTextMatrix(static_cast<int>(i) + 1, static_cast<int>(c), lines[i][c]);
      }
    }
    c().LineCount = static_cast<int>(lines.size());
  }
};

}  // namespace kvad::reconciliation
