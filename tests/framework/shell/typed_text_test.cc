// Text typed into a document's boxes always saves into a document its reader takes: characters
// XML does not allow are not taken as typed, and text holding one (set by code) is refused when
// the document is built, with the routine's box and nothing to write.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "despatchadvice/control/awizo_wysylki.h"
#include "productcatalogue-ext/control/kvad_produkty.h"
#include "tests/support/control_test.h"
#include "tests/support/portal_answers.h"

namespace kvad {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr char kOwnIln[] = "4607000000002";
constexpr char kPartnerIln[] = "4607000000001";

template <class Control>
class TypedTextTest : public support::ControlTest<Control> {
 protected:
  // The page at `page_path`, the user's firm and the partner in the off-line folder, the control
  // started off line.
  void StartWithParties(const std::string& page_path) {
    this->OpenPage("kvad_typed_", page_path, "c=1", kPartnerIln);
    this->WriteFile("userinfo.xml", support::PartnerAnswer({.iln = kOwnIln, .name = "Продавец"}));
    this->WriteFile(std::string(kOwnIln) + "_" + kPartnerIln + "_partner_INFO.xml",
                    support::PartnerAnswer({.iln = kPartnerIln, .name = "Покупатель"}));
    this->StartOffLine();
  }
  // Types into the box the control's text with U+FFFE in it, builds the document, then does the
  // same with the text set by code.
  void Check(forms::TextBox& box, const std::function<std::optional<xml::Document>()>& make,
             const std::string& path) {
    auto& page = this->page_;
    ASSERT_TRUE(page.ReplaceText(box, "WZ\uFFFE/1\uFFFF"));
    EXPECT_EQ(box.Text(), "WZ/1");
    page.ClearMessages();
    const std::optional<xml::Document> typed = make();
    ASSERT_TRUE(typed.has_value());
    xml::Document reread;
    EXPECT_TRUE(reread.LoadXml(typed->Xml())) << reread.ParseError();
    EXPECT_EQ(reread.SelectSingleNode(path).Text(), "WZ/1");

    box.SetText("WZ\uFFFE/1");
    EXPECT_FALSE(make().has_value());
    EXPECT_THAT(page.MessageTexts(), ElementsAre(HasSubstr("XML does not allow")));
  }
};

using CatalogueTextTest = TypedTextTest<catalogue::KVADProdukty>;
using DespatchTextTest = TypedTextTest<despatch::AwizoWysylki>;

TEST_F(CatalogueTextTest, TheCommentSavesOnlyWhatADocumentHolds) {
  StartWithParties("/app/Products/Catalogue.aspx");
  Check(
      w().txtComment, [this] { return c().MakeProductCatalog(); },
      "//ProductCatalogue-Header/Comment/Text");
}

TEST_F(DespatchTextTest, TheNumberSavesOnlyWhatADocumentHolds) {
  StartWithParties("/app/DesAdv/DespatchAdvice.aspx");
  Check(
      w().txtNrAwiza, [this] { return c().MakeDesAdv(); },
      "//DespatchAdvice-Header/DespatchAdviceNumber");
}

}  // namespace
}  // namespace kvad
