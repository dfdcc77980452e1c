// The four catalogue files read into the header's and the dialog's lists: station names sorted
// with their codes in file order, each name choosing its own code (also of two equal names), and
// a missing or foreign file leaving only its own lists empty.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/loadreport/control/loadreport_fixture.h"

namespace kvad::loadreport {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string s = "<Document-LocalizationsCatalog><localizations>";
  for (const auto& [code, name] : entries) {
    s += "<localization>" + (code.empty() ? "" : "<code>" + code + "</code>") + "<number>" + name +
         "</number></localization>";
  }
  return s + "</localizations></Document-LocalizationsCatalog>";
}

std::vector<std::string> Items(const forms::ComboBox& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

class CataloguesTest : public LoadReportTest {
 protected:
  void WriteCatalogues() {
    WriteFile(kStationCatalogue, Catalogue({{"1", "b"}, {"2", "A"}, {"3", "a"}, {"4", "C"}}));
    WriteFile(kPipeProducerCatalogue, Catalogue({{"", "ЧТПЗ"}, {"", "ВМЗ"}}));
    WriteFile(kSenderCatalogue, Catalogue({{"", "ООО «Трубы»"}}));
    WriteFile(kConsignerCatalogue, Catalogue({{"", "Склад"}, {"", "База"}}));
  }
};

TEST_F(CataloguesTest, StationNamesAreSortedAndEachChoosesItsOwnCode) {
  WriteParties();
  WriteCatalogues();
  StartOffLine();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  LoadReportSurface& s = w();
  DlgDodaj& d = c().LineDialog();
  EXPECT_THAT(Items(s.cboxStationSend), ElementsAre("A", "a", "b", "C"));
  EXPECT_THAT(Items(s.cboxStationSendCode), ElementsAre("1", "2", "3", "4"));
  EXPECT_THAT(c().Stations.name_order.order, ElementsAre(1, 2, 0, 3));
  EXPECT_THAT(Items(d.cboxDestinationStation), ElementsAre("A", "a", "b", "C"));
  EXPECT_THAT(Items(s.cboxPipeProducer), ElementsAre("ЧТПЗ", "ВМЗ"));
  EXPECT_THAT(Items(d.cboxSender), ElementsAre("ООО «Трубы»"));
  EXPECT_THAT(Items(d.cboxConsigner), ElementsAre("Склад", "База"));
  EXPECT_EQ(s.cboxStationSend.ListIndex(), -1);
  EXPECT_EQ(s.cboxStationSendCode.ListIndex(), -1);
  const char* const codes[] = {"2", "3", "1", "4"};
  for (int p = 0; p < 4; ++p) {
    ASSERT_TRUE(s.cboxStationSend.UserSelect(p));
    EXPECT_EQ(s.cboxStationSendCode.Text(), codes[p]) << p;
    d.cboxDestinationStation.SetListIndex(p);
    EXPECT_EQ(d.cboxDestinationStationCode.Text(), codes[p]) << p;
  }
}

TEST_F(CataloguesTest, AMissingOrForeignFileLeavesOnlyItsOwnListsEmpty) {
  for (const char* station_file : {"", "<Document-Other/>", "<Document-LocalizationsCatalog/>",
                                   "<Document-LocalizationsCatalog>"}) {
    SCOPED_TRACE(station_file);
    TearDown();
    SetUp();
    WriteParties();
    WriteCatalogues();
    if (*station_file == '\0') {
      std::filesystem::remove(folder_ / kStationCatalogue);
    } else {
      WriteFile(kStationCatalogue, station_file);
    }
    page_.ClearMessages();
    StartOffLine();
    EXPECT_THAT(page_.Messages(), IsEmpty());
    DlgDodaj& d = c().LineDialog();
    for (const forms::ComboBox* list : {&w().cboxStationSend, &w().cboxStationSendCode,
                                        &d.cboxDestinationStation, &d.cboxDestinationStationCode}) {
      EXPECT_EQ(list->ListCount(), 0) << list->Name();
    }
    EXPECT_EQ(w().cboxPipeProducer.ListCount(), 2);
    EXPECT_EQ(d.cboxConsigner.ListCount(), 2);
  }
}

TEST_F(CataloguesTest, OnlyLocalizationElementsAreEntries) {
  WriteParties();
  WriteCatalogues();
  const std::string kOthers =
      "<comment>вручную</comment><localizationX><number>X</number></localizationX>";
  WriteFile(kStationCatalogue, "<Document-LocalizationsCatalog><localizations>" + kOthers +
                                   "<localization><code>1</code><number>b</number></localization>" +
                                   kOthers + "</localizations></Document-LocalizationsCatalog>");
  WriteFile(kConsignerCatalogue, "<Document-LocalizationsCatalog><localizations>" + kOthers +
                                     "<localization><number>Склад</number></localization>"
                                     "</localizations></Document-LocalizationsCatalog>");
  StartOffLine();
  EXPECT_THAT(Items(w().cboxStationSend), ElementsAre("b"));
  EXPECT_THAT(Items(w().cboxStationSendCode), ElementsAre("1"));
  EXPECT_THAT(Items(c().LineDialog().cboxConsigner), ElementsAre("Склад"));
}

TEST_F(CataloguesTest, OfTwoEqualNamesTheLineAndTheReportKeepTheirOwnStation) {
  WriteParties();
  WriteFile(kStationCatalogue, Catalogue({{"100", "Узловая"}, {"200", "Узловая"}}));
  WriteFile(kSenderCatalogue, Catalogue({{"", "ООО «Трубы»"}}));
  WriteFile(kConsignerCatalogue, Catalogue({{"", "Склад"}}));
  StartOffLine();
  AddLine({.station = 1});
  EXPECT_EQ(Cell(1, kColStationDestCode), "200");
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.cboxDestinationStation.ListIndex(), 1);
    EXPECT_EQ(d.cboxDestinationStationCode.Text(), "200");
    d.btnDodaj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  EXPECT_EQ(Cell(1, kColStationDestCode), "200");

  WriteFile("in.xml",
            "<LoadReport><ROW><StationSend>Узловая</StationSend>"
            "<StationSendCode>200</StationSendCode></ROW></LoadReport>");
  ChooseFile(Path("in.xml"));
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_EQ(w().cboxStationSend.ListIndex(), 1);
  EXPECT_EQ(w().cboxStationSendCode.Text(), "200");
}

}  // namespace
}  // namespace kvad::loadreport
