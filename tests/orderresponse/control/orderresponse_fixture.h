#pragma once
// An order-response control in a headless page with an off-line folder of its own and a fake
// portal: the user's own firm, the partner, answers for the start-up's two pages, orders to take
// in, and helpers that put lines into the grid.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "orderresponse/control/orderresponse_layout.h"
#include "orderresponse/control/potwierdzenie_zam.h"
#include "tests/support/control_test.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/portal_answers.h"

namespace kvad::orderresponse {

inline constexpr char kOwnIln[] = "4607000000002";      // the seller: the user's own firm
inline constexpr char kPartnerIln[] = "4607000000001";  // the buyer: the page's partner
inline constexpr char kCookie[] = "ASP.NET_SessionId=cd34; .KVADAUTH=78";

inline std::string PartnerAnswer(const std::string& iln, const std::string& name) {
  return support::PartnerAnswer({.iln = iln, .name = name});
}

using support::OrderLine;
using support::WaitingOrder;

// An order of the given lines, with the header's elements given whole (no default header).
inline std::string OrderWith(const std::string& header, const std::string& lines,
                             const std::string& delivery_point = "") {
  return "<Document-Order><Order-Header>" + header +
         "</Order-Header><Order-Parties><Buyer><ILN>4607000000001</ILN></Buyer>" +
         "<DeliveryPoint>" + delivery_point + "</DeliveryPoint></Order-Parties><Order-Lines>" +
         lines + "</Order-Lines></Document-Order>";
}

// A complete order line: a unit, and the further children of Line-Item.
inline std::string UnitLine(const std::string& number, const std::string& quantity,
                            const std::string& extra = "") {
  return OrderLine(number, "460700000100" + number, quantity,
                   "<UnitOfMeasure>PCE</UnitOfMeasure>" + extra);
}

class OrderResponseTest : public support::ControlTest<PotwierdzenieZam> {
 protected:
  // The pages of a page at /app/Potwierdzenie/Potw.aspx with PartnerURL "Partner1".
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";
  static constexpr char kOrderDataPage[] = "/app/Partner1/OrderData.aspx";
  static constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";

  OrderResponseTest()
      : ControlTest(std::chrono::sys_days{std::chrono::year{2024} / 3 / 15} +
                    std::chrono::hours{10}) {}  // 10:00 UTC

  void SetUp() override { OpenAs(kPartnerIln); }

  // The page for another partner (the partner switches).
  void OpenAs(const std::string& partner_iln) {
    partner_iln_ = partner_iln;
    OpenPage("kvad_orderresponse_", "/app/Potwierdzenie/Potw.aspx", kCookie, partner_iln);
    portal_.Answer(kPartnersPage, PartnerAnswer(partner_iln, "АО «Покупатель»"));
    portal_.Answer(kOrderDataPage, "<receive-document-response/>");
  }

  std::string PartnerFileName() const {
    return std::string(kOwnIln) + "_" + partner_iln_ + "_partner_INFO.xml";
  }
  void WriteParties() const {
    WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»"));
    WriteFile(PartnerFileName(), PartnerAnswer(partner_iln_, "АО «Покупатель»"));
  }
  // Starts on line with this order waiting.
  PotwierdzenieZam& StartWithOrder(const std::string& order) {
    WriteParties();
    portal_.Answer(kOrderDataPage, WaitingOrder(order));
    return Start();
  }

  forms::Color CellColor(int row, int col) const {
    forms::Grid& g = control_->Widgets().grdPozycje;
    const int r = g.Row(), c = g.Col();
    g.SetRow(row);
    g.SetCol(col);
    const forms::Color color = g.CellBackColor();
    g.SetRow(r);
    g.SetCol(c);
    return color;
  }

  // Puts lines into the grid as an intake leaves them and makes the answer a change.
  struct Line {
    std::string ordered;
    std::string confirmed;
    std::string price = "";
    std::string unit = "PCE";
  };
  void PutLines(const std::vector<Line>& lines) {
    forms::Grid& g = w().grdPozycje;
    g.SetRows(static_cast<int>(lines.size()) + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      g.SetTextMatrix(r, kColLineNumber, std::to_string(r));
      g.SetTextMatrix(r, kColEan, "460700000100" + std::to_string(r));
      g.SetTextMatrix(r, kColName, "Товар " + std::to_string(r));
      g.SetTextMatrix(r, kColOrdered, lines[i].ordered);
      g.SetTextMatrix(r, kColConfirmed, lines[i].confirmed);
      g.SetTextMatrix(r, kColPrice, lines[i].price);
      g.SetTextMatrix(r, kColUnit, lines[i].unit);
    }
    c().LineCount = static_cast<int>(lines.size());
    w().cboxTyp.SetListIndex(kTypeChange);
    c().CountCompleteLines();
  }

  std::string partner_iln_;
};

// A control started off line with the user's firm and the partner, its boxes so far forgotten.
class OffLineOrderResponseTest : public OrderResponseTest {
 protected:
  void SetUp() override {
    OrderResponseTest::SetUp();
    WriteParties();
    StartOffLine();
    page_.ClearMessages();
  }
};

}  // namespace kvad::orderresponse
