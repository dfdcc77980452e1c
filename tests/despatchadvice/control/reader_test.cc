// A saved despatch advice loaded back: header, packages, lines with their package references
// and totals; the files it refuses leave the form as it was.

#include <gmock/gmock.h>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "platform/text/text.h"
#include "tests/despatchadvice/control/despatch_fixture.h"

namespace kvad::despatch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kIncomplete[] =
    "Переписанный документ подтверждения заказа неправилен либо не содержит всех необходимых "
    "позиций.";

class ReaderTest : public OffLineDespatchTest {
 protected:
  void ChooseFile(const std::string& path) {
    page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                              [path](dialog::DlgWczytajZapisz& d) {
                                                d.SelectedFilePath = path;
                                                d.Hide();
                                              });
  }
  void Load(const std::string& name) {
    ChooseFile(Path(name));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    EXPECT_TRUE(c().Surface().Enabled());
  }
  // An advice with two nested packages and two lines packed into them.
  void FillAdvice() {
    DespatchSurface& s = w();
    s.txtNrAwiza.SetText("WZ/7");
    s.txtNrZam.SetText("З-77");
    s.txtEstimatedDeliveryDate.SetValue(forms::DateTime::Date(2024, 3, 20));
    s.dpDataZam.SetValue(forms::DateTime::Date(2024, 3, 10));
    s.txtCodeByBuyer.SetText("12345");
    AddPackage({.description = "Паллета 1", .weight = "12.5"});
    AddPackage({.description = "Коробка 1", .parent = 0, .type = 1});
    PutLines(
        {{"4607000001001", "5,000", "5,000", "5,000", "2@Паллета 1@1@2,000$3@Коробка 1@2@3,000"},
         {"4607000001002", "2,500", "2,500", "2,500", "3@Коробка 1@2@2,500"}});
    w().grdPozycje.SetTextMatrix(1, kColOrderLine, "1");
    w().grdPozycje.SetTextMatrix(2, kColOrderLine, "2");
    w().grdPozycje.SetTextMatrix(1, kColPrice, "1,50");
    w().grdPozycje.SetTextMatrix(1, kColAmount, "7,50");
    w().grdPozycje.SetTextMatrix(1, kColCdn, "10130010/150324/0001234");
    w().grdPozycje.SetTextMatrix(1, kColProduction, "2024-03-15");
    w().grdPozycje.SetTextMatrix(2, kColProduction, "2024-03-15");
    c().DeliveryPointILN = kDeliveryIln;
    c().PoprawGrdSuma();
    page_.ClearMessages();
  }
  std::string Save() {
    const std::optional<xml::Document> advice = c().MakeDesAdv();
    EXPECT_TRUE(advice.has_value());
    advice->Save(Path("advice.xml"));
    return ReadFile(Path("advice.xml"));
  }
};

TEST_F(ReaderTest, ASavedAdviceComesBackWithItsPackagesAndReferences) {
  FillAdvice();
  const std::string saved = Save();
  // Another advice in the form, and no packages, before the load.
  w().grdOpakowania.SetRows(2);
  c().IloscPozycjiOpak = 0;
  c().LastPackageId = 1;
  c().DeliveryPointILN = "";
  PutLines({{"4607000009999", "1,000", "1,000"}});
  Load("advice.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  ASSERT_EQ(c().IloscPozycjiOpak, 2);
  EXPECT_EQ(c().LastPackageId, 3);
  const forms::Grid& p = w().grdOpakowania;
  EXPECT_EQ(p.TextMatrix(1, kPackId), "2");
  EXPECT_EQ(p.TextMatrix(2, kPackId), "3");
  EXPECT_EQ(p.TextMatrix(2, kPackParentId), "2");
  EXPECT_EQ(p.TextMatrix(1, kPackParentId), "1");
  EXPECT_EQ(p.TextMatrix(2, kPackLevel), "2");
  EXPECT_EQ(p.TextMatrix(1, kPackDescription), "Паллета 1");
  EXPECT_EQ(p.TextMatrix(2, kPackDescription), "Коробка 2");
  EXPECT_EQ(p.TextMatrix(1, kPackWeight), "12,500");
  ASSERT_EQ(c().LineCount, 2);
  EXPECT_EQ(Cell(1, kColPackRefs), "2@Паллета 1@1@2,000$3@Коробка 2@2@3,000");
  EXPECT_EQ(Cell(1, kColPacked), "5,000");
  EXPECT_EQ(Cell(2, kColPacked), "2,500");
  EXPECT_EQ(Cell(1, kColOrderLine), "1");
  EXPECT_EQ(Cell(1, kColCdn), "10130010/150324/0001234");
  EXPECT_EQ(w().lblILNMiejscaDostValue.Caption(), kDeliveryIln);
  EXPECT_EQ(c().DeliveryPointILN, kDeliveryIln);
  EXPECT_EQ(w().txtNrAwiza.Text(), "WZ/7");
  EXPECT_EQ(w().txtCodeByBuyer.Text(), "12345");
  c().CheckAllPacked();
  EXPECT_TRUE(c().AllPacked);
  // Built again, the advice is the saved file.
  EXPECT_EQ(Save(), saved);
}

TEST_F(ReaderTest, ARefusedFileLeavesTheFormAsItWas) {
  FillAdvice();
  const std::string saved = Save();
  const struct {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"broken.xml", "<Document-DespatchAdvice>", "Неправильный формат файла XML."},
      {"order.xml", "<Document-Order/>",
       "Документ не соответствует спецификации подтверждения закза."},
      {"seller.xml", text::Replace(saved, std::string("<Seller><ILN>") + kOwnIln, "<Seller><ILN>1"),
       "Неправильный ILN номер продавца"},
      {"buyer.xml",
       text::Replace(saved, std::string("<Buyer><ILN>") + kPartnerIln, "<Buyer><ILN>1"),
       "Неправильный ILN номер покупателя."},
  };
  for (const auto& cs : cases) {
    WriteFile(cs.name, cs.text);
    page_.ClearMessages();
    Load(cs.name);
    ASSERT_EQ(page_.Messages().size(), 1u) << cs.name;
    EXPECT_EQ(page_.Messages()[0].text, cs.message);
    EXPECT_EQ(c().LineCount, 2) << cs.name;
    EXPECT_EQ(c().IloscPozycjiOpak, 2) << cs.name;
    EXPECT_EQ(w().txtNrAwiza.Text(), "WZ/7") << cs.name;
  }
}

TEST_F(ReaderTest, AnIncompleteAdviceIsShownWithTheMessage) {
  FillAdvice();
  std::string saved = Save();
  saved = text::Replace(saved, "<BuyerOrderNumber>З-77</BuyerOrderNumber>", "");
  const size_t from = saved.find("<TotalQuantity>");
  const size_t to = saved.find("</TotalQuantity>");
  ASSERT_NE(to, std::string::npos);
  saved.replace(from, to - from, "<TotalQuantity>12.50");
  WriteFile("incomplete.xml", saved);
  Load("incomplete.xml");
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kIncomplete));
  EXPECT_EQ(w().txtNrAwiza.Text(), "WZ/7");
  EXPECT_EQ(w().txtNrZam.Text(), "");
  EXPECT_EQ(c().LineCount, 2);
  EXPECT_EQ(w().grdSuma.TextMatrix(1, kSumDespatched), "12,50");
}

TEST_F(ReaderTest, AnAdviceWithoutLinesEmptiesTheLines) {
  FillAdvice();
  std::string saved = Save();
  const size_t from = saved.find("<DespatchAdvice-Lines>");
  const std::string end_tag = "</DespatchAdvice-Lines>";
  const size_t to = saved.find(end_tag);
  ASSERT_NE(to, std::string::npos);
  saved.erase(from, to + end_tag.size() - from);
  WriteFile("lineless.xml", saved);
  Load("lineless.xml");
  // Its summary still counts the lines that were cut out.
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(kIncomplete));
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(w().txtNrAwiza.Text(), "WZ/7");
  EXPECT_EQ(w().grdPozycje.Rows(), 2);
  EXPECT_EQ(Cell(1, kColEan), "");
  EXPECT_EQ(c().IloscPozycjiOpak, 2);
}

}  // namespace
}  // namespace kvad::despatch
