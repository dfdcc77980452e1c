#pragma once
// A despatch-advice control in a headless page with an off-line folder of its own and a fake
// portal: the user's own firm, the partner, answers for every page of the start-up, and helpers
// that put lines and packages into the form.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "platform/locale/locale.h"
#include "platform/settings/settings.h"
#include "tests/support/control_test.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/portal_answers.h"

namespace kvad::despatch {

inline constexpr char kOwnIln[] = "4607000000002";      // the seller: the user's own firm
inline constexpr char kPartnerIln[] = "4607000000001";  // the buyer: the page's partner
inline constexpr char kDeliveryIln[] = "4607000000019";
inline constexpr char kCookie[] = "ASP.NET_SessionId=ab12; .KVADAUTH=77";

inline std::string PartnerAnswer(const std::string& iln, const std::string& name) {
  return support::PartnerAnswer({.iln = iln, .name = name, .account = "40702810"});
}

// A catalogue line of the partner's product catalogue.
struct CatalogueLine {
  std::string ean;
  std::string extra;  // further children of Line-Item
};
inline std::string Catalogue(const std::vector<CatalogueLine>& lines) {
  std::string s = "<Document-ProductCatalogue><ProductCatalogue-Lines>";
  for (const CatalogueLine& l : lines) {
    s += "<Line><Line-Item><EAN>" + l.ean + "</EAN>" + l.extra + "</Line-Item></Line>";
  }
  return s + "</ProductCatalogue-Lines></Document-ProductCatalogue>";
}
using support::CatalogueAnswer;
using support::Locations;
using support::LocationsAnswer;
using support::Order;
using support::OrderLine;
using support::WaitingOrder;

class DespatchTest : public support::ControlTest<AwizoWysylki> {
 protected:
  // The pages of a page at /app/Despatch/Awizo.aspx with PartnerURL "Partner1".
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";
  static constexpr char kGetDocumentPage[] = "/app//GetDocument.aspx";
  static constexpr char kDictionaryPage[] = "/app/Dictionary.aspx";
  static constexpr char kOrderDataPage[] = "/app/Partner1/OrderData.aspx";
  static constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";

  DespatchTest()
      : ControlTest(std::chrono::sys_days{std::chrono::year{2024} / 3 / 15} +
                    std::chrono::hours{10}) {}  // 10:00 UTC

  void SetUp() override {
    OpenPage("kvad_despatch_", "/app/Despatch/Awizo.aspx", kCookie, kPartnerIln);
    portal_.Answer(kPartnersPage, PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
    portal_.Answer(kGetDocumentPage, CatalogueAnswer("UNCHANGED", ""));
    portal_.Answer(kDictionaryPage,
                   "<dictionary-response><status>UNCHANGED</status>"
                   "</dictionary-response>");
    portal_.Answer(kOrderDataPage, "<receive-document-response/>");
  }

  static void UseSeparator(const char* sep) { support::UseSeparator(sep); }
  static std::string PartnerFileName() {
    return std::string(kOwnIln) + "_" + kPartnerIln + "_partner_INFO.xml";
  }
  void WriteParties() const {
    WriteFile("userinfo.xml", PartnerAnswer(kOwnIln, "ООО «Продавец»"));
    WriteFile(PartnerFileName(), PartnerAnswer(kPartnerIln, "АО «Покупатель»"));
  }

  // What a save comes to: its boxes (its file dialog left unanswered) and the advice it would
  // write.
  std::vector<std::string> SaveOutcome() {
    page_.ClearMessages();
    EXPECT_TRUE(page_.Click(w().btnZapisz));
    std::vector<std::string> seen = page_.MessageTexts();
    const std::optional<xml::Document> advice = c().MakeDesAdv();
    seen.push_back(advice ? advice->Xml() : "no advice");
    return seen;
  }

  // Puts lines into the grid as an intake leaves them: (EAN, ordered, despatched, packed).
  struct Line {
    std::string ean;
    std::string ordered;
    std::string despatched;
    std::string packed = "0,000";
    std::string refs = "";
  };
  void PutLines(const std::vector<Line>& lines) {
    forms::Grid& g = w().grdPozycje;
    g.SetRows(static_cast<int>(lines.size()) + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      g.SetTextMatrix(r, kColLineNumber, std::to_string(r));
      g.SetTextMatrix(r, kColEan, lines[i].ean);
      g.SetTextMatrix(r, kColName, "Товар " + std::to_string(r));
      g.SetTextMatrix(r, kColOrdered, lines[i].ordered);
      g.SetTextMatrix(r, kColDespatched, lines[i].despatched);
      g.SetTextMatrix(r, kColPacked, lines[i].packed);
      g.SetTextMatrix(r, kColPackRefs, lines[i].refs);
    }
    c().LineCount = static_cast<int>(lines.size());
    c().CountCompleteLines();
  }

  // The user adds a package through the package dialog.
  struct PackageInput {
    std::string description;
    int parent = -1;  // position in the outer-package list; -1: none chosen
    std::string serial = "000000000000000000";
    std::string gln = "4607000000019";
    std::string weight = "";
    int type = 0;
  };
  void AddPackage(const PackageInput& in) {
    page_.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [in](DlgSzczegoly& d) {
      d.cboxPackageType.SetListIndex(in.type);
      d.txtPackageDesc.SetText(in.description);
      if (in.parent >= 0) d.cboxParentPackage.UserSelect(in.parent);
      d.txtSerialNumberN.SetText(in.serial);
      d.cboxILNLokalizacji.SetText(in.gln);
      d.txtPackageWeight.SetText(in.weight);
      d.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnDodajOpak));
  }
};

// A control started off line with the user's firm and the partner, its boxes so far forgotten.
class OffLineDespatchTest : public DespatchTest {
 protected:
  void SetUp() override {
    DespatchTest::SetUp();
    WriteParties();
    StartOffLine();
    page_.ClearMessages();
  }
};

}  // namespace kvad::despatch
