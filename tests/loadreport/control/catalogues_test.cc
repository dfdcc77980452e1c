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

// An entry whose code or name is given empty or "-1" is an entry: listed with what it gives,
// empty when it gives nothing.
TEST_F(CataloguesTest, AnEntryWithAnEmptyOrMinusOneFieldIsListed) {
  struct Case {
    const char* entry;
    const char* name;  // as listed
    const char* code;
  };
  const Case cases[] = {
      {"<localization><code>-1</code><number>-1</number></localization>", "-1", "-1"},
      {"<localization><code/><number></number></localization>", "", ""},
      {"<localization/>", "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.entry);
    TearDown();
    SetUp();
    WriteParties();
    const std::string tail =
        std::string(k.entry) + "</localizations></Document-LocalizationsCatalog>";
    const std::string head = "<Document-LocalizationsCatalog><localizations>";
    WriteFile(kStationCatalogue,
              head + "<localization><code>1</code><number>b</number></localization>" + tail);
    for (const char* file : {kPipeProducerCatalogue, kSenderCatalogue, kConsignerCatalogue}) {
      WriteFile(file, head + "<localization><number>b</number></localization>" + tail);
    }
    page_.ClearMessages();
    StartOffLine();
    EXPECT_THAT(page_.Messages(), IsEmpty());
    DlgDodaj& d = c().LineDialog();
    EXPECT_THAT(Items(w().cboxStationSend), ElementsAre(k.name, "b"));
    EXPECT_THAT(Items(w().cboxStationSendCode), ElementsAre("1", k.code));
    EXPECT_THAT(Items(d.cboxDestinationStation), ElementsAre(k.name, "b"));
    EXPECT_THAT(Items(d.cboxDestinationStationCode), ElementsAre("1", k.code));
    for (const forms::ComboBox* list : {&w().cboxPipeProducer, &d.cboxSender, &d.cboxConsigner}) {
      EXPECT_THAT(Items(*list), ElementsAre("b", k.name)) << list->Name();
    }
  }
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

// Names a writer laid out on lines of their own are the names themselves, and a name pasted
// without the blank an entry carries ("Омск" for "Омск ") is that entry: typed, pasted or
// completed, each becomes its entry, a station with its code, so the save takes the report.
TEST_F(CataloguesTest, LaidOutNamesAndATrailingBlankAreReachedByTypingAndPasting) {
  const std::string laid_out = "\n        Омск-Сортировочный\n      ";
  WriteParties();
  WriteFile(kStationCatalogue,
            Catalogue({{"100", laid_out}, {"200", "Омск "}, {"300", "\r\n\tМосква\r\n"}}));
  WriteFile(kPipeProducerCatalogue, Catalogue({{"", "\n   ЧТПЗ\n  "}}));
  WriteFile(kSenderCatalogue, Catalogue({{"", "\n ООО «Трубы»\n"}}));
  WriteFile(kConsignerCatalogue, Catalogue({{"", "\r\n\tСклад\r\n"}}));
  StartOffLine();
  LoadReportSurface& s = w();
  EXPECT_EQ(Items(s.cboxStationSend).size(), 3u);
  EXPECT_GE(s.cboxStationSend.FindItem("Омск-Сортировочный"), 0);

  struct Case {
    const char* name;
    bool paste;
    const char* input;
    const char* text;  // the name list's text once left
    const char* code;
  };
  const Case cases[] = {
      {"a laid-out name pasted", true, "Омск-Сортировочный", "Омск-Сортировочный", "100"},
      {"a name without the entry's blank", true, "Омск", "Омск ", "200"},
      {"a name pasted with a line break", true, "Москва\r\n", "Москва", "300"},
      {"a laid-out name completed", false, "омск-с", "Омск-Сортировочный", "100"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(page_.Focus(s.cboxStationSend));
    s.cboxStationSend.SetText("");
    if (t.paste) {
      ASSERT_TRUE(page_.PasteText(s.cboxStationSend, t.input));
    } else {
      ASSERT_TRUE(page_.Type(s.cboxStationSend, t.input));
    }
    ASSERT_TRUE(page_.Focus(s.cboxPipeProducer));
    EXPECT_EQ(s.cboxStationSend.Text(), t.text);
    EXPECT_EQ(s.cboxStationSendCode.Text(), t.code);

    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&t, this](DlgDodaj& d) {
      Fill(d, {.station = -1, .pipe = t.name});
      ASSERT_TRUE(page_.Focus(d.cboxDestinationStation));
      if (t.paste) {
        ASSERT_TRUE(page_.PasteText(d.cboxDestinationStation, t.input));
      } else {
        ASSERT_TRUE(page_.Type(d.cboxDestinationStation, t.input));
      }
      d.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(s.btnDodaj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    ASSERT_GE(c().LineCount, 1);
    EXPECT_EQ(Cell(c().LineCount, kColStationDestCode), t.code);
  }
  ASSERT_TRUE(page_.PasteText(s.cboxPipeProducer, "ЧТПЗ"));
  ASSERT_TRUE(page_.Focus(s.cboxStationSend));
  EXPECT_EQ(s.cboxPipeProducer.ListIndex(), 0);
  EXPECT_EQ(c().LineDialog().cboxSender.FindItem("ООО «Трубы»"), 0);
  EXPECT_EQ(c().LineDialog().cboxConsigner.FindItem("Склад"), 0);

  ChooseFile(Path("out.xml"));
  ASSERT_TRUE(page_.Click(s.btnZapisz));
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  const std::string saved = ReadFile(Path("out.xml"));
  EXPECT_NE(saved.find("<StationSend>Омск-Сортировочный</StationSend>"), std::string::npos)
      << saved;
  EXPECT_NE(saved.find("<StationDest>Москва</StationDest>"), std::string::npos) << saved;
  EXPECT_NE(saved.find("<PipeProducer>ЧТПЗ</PipeProducer>"), std::string::npos) << saved;
}

// Of two entries that differ only by a blank around the name, a report's name and a typed one
// reach the entry equal to them; the one equal without white space only when none is equal.
TEST_F(CataloguesTest, AnEqualNameComesBeforeOneEqualWithoutWhiteSpace) {
  WriteParties();
  WriteFile(kStationCatalogue,
            Catalogue({{"100003", " Москва"}, {"100001", "Москва"}, {"100007", "Омск "}}));
  StartOffLine();
  LoadReportSurface& s = w();
  struct Case {
    const char* station;  // the report's StationSend, or the text pasted
    const char* code;
  };
  const Case cases[] = {
      {"Москва", "100001"}, {" Москва", "100003"}, {"Москва ", "100001"}, {"Омск", "100007"}};
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::PrintToString(t.station));
    WriteFile("in.xml", "<LoadReport><ROW><StationSend>" + std::string(t.station) +
                            "</StationSend></ROW></LoadReport>");
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(s.btnWczytaj));
    EXPECT_EQ(s.cboxStationSendCode.Text(), t.code) << "read";

    s.cboxStationSend.SetText("");
    ASSERT_TRUE(page_.PasteText(s.cboxStationSend, t.station));
    ASSERT_TRUE(page_.Focus(s.cboxPipeProducer));
    EXPECT_EQ(s.cboxStationSendCode.Text(), t.code) << "pasted";
  }
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// Of twin stations that differ by a blank, the one chosen keeps its code through save, load and
// save, in the header and in a line: the writer drops the blank from the name, and the code read
// back tells the twins apart.
TEST_F(CataloguesTest, ATwinStationKeepsItsCodeThroughSaveAndLoad) {
  WriteParties();
  WriteFile(kStationCatalogue, Catalogue({{"111111", "Москва"}, {"222222", "Москва "}}));
  WriteFile(kPipeProducerCatalogue, Catalogue({{"", "ЧТПЗ"}}));
  WriteFile(kSenderCatalogue, Catalogue({{"", "ООО «Трубы»"}}));
  WriteFile(kConsignerCatalogue, Catalogue({{"", "Склад"}}));
  StartOffLine();
  LoadReportSurface& s = w();
  const int twin = s.cboxStationSend.FindItem("Москва ");
  ASSERT_GE(twin, 0);
  ASSERT_TRUE(s.cboxStationSend.UserSelect(twin));
  s.cboxPipeProducer.SetListIndex(0);
  AddLine({.station = twin});
  ASSERT_EQ(Cell(1, kColStationDestCode), "222222");

  ChooseFile(Path("first.xml"));
  ASSERT_TRUE(page_.Click(s.btnZapisz));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  const std::string first = ReadFile(Path("first.xml"));
  EXPECT_NE(first.find("<StationSendCode>222222</StationSendCode>"), std::string::npos) << first;

  ASSERT_TRUE(page_.Click(s.btnNowy));
  ChooseFile(Path("first.xml"));
  ASSERT_TRUE(page_.Click(s.btnWczytaj));
  EXPECT_EQ(s.cboxStationSendCode.Text(), "222222");
  // The line accepted as it is keeps its station.
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_EQ(d.cboxDestinationStationCode.Text(), "222222");
    d.btnDodaj.UserClick();
  });
  s.grdPozycje.SetRow(1);
  ASSERT_TRUE(page_.Click(s.btnEdytuj));
  EXPECT_EQ(Cell(1, kColStationDestCode), "222222");
  ChooseFile(Path("second.xml"));
  ASSERT_TRUE(page_.Click(s.btnZapisz));
  EXPECT_EQ(ReadFile(Path("second.xml")), first);
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

// A report's station: among the stations its name names, exactly or without white space, its code
// decides; only without a code, or where none of them carries it, the name decides, as a name
// typed does, and a name twins share once their white space is gone names neither.
TEST_F(CataloguesTest, AReportsCodeDecidesAmongTheStationsItsNameNames) {
  WriteParties();
  WriteFile(
      kStationCatalogue,
      Catalogue(
          {{"111111", "Москва"}, {"222222", "Москва "}, {"333333", " Омск"}, {"444444", "Омск "}}));
  StartOffLine();
  LoadReportSurface& s = w();
  struct Case {
    const char* name;
    const char* code;
    const char* chosen;  // the code chosen; "" when no station is
  };
  const Case cases[] = {
      {"Москва ", "222222", "222222"}, {"Москва", "222222", "222222"},
      {"Москва", "111111", "111111"},  {"Москва ", "111111", "111111"},
      {"Москва", "", "111111"},        {"Москва ", "", "222222"},
      {"Москва", "999999", "111111"},  {"Омск", "444444", "444444"},
      {"Омск", "333333", "333333"},    {"Омск", "", ""},
      {"Омск", "999999", ""},          {" Омск", "", "333333"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(std::string(t.name) + "|" + t.code);
    WriteFile("in.xml", "<LoadReport><ROW><StationSend>" + std::string(t.name) +
                            "</StationSend><StationSendCode>" + t.code +
                            "</StationSendCode></ROW></LoadReport>");
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(s.btnWczytaj));
    EXPECT_EQ(s.cboxStationSendCode.Text(), t.chosen);
    EXPECT_EQ(s.cboxStationSend.ListIndex() < 0, *t.chosen == '\0');
  }
}

// A name typed or pasted that twins share once their white space is gone chooses neither, and
// the report asks for its station as it does for a name no station has.
TEST_F(CataloguesTest, ANameTwinsShareChoosesNoStation) {
  WriteParties();
  WriteFile(kStationCatalogue, Catalogue({{"333333", " Омск"}, {"444444", "Омск "}}));
  WriteFile(kPipeProducerCatalogue, Catalogue({{"", "ЧТПЗ"}}));
  StartOffLine();
  LoadReportSurface& s = w();
  for (const char* typed : {"Омск", "Омск\r\n", "Томск"}) {
    SCOPED_TRACE(typed);
    s.cboxStationSend.SetText("");
    ASSERT_TRUE(page_.Focus(s.cboxStationSend));
    ASSERT_TRUE(page_.PasteText(s.cboxStationSend, typed));
    ASSERT_TRUE(page_.Focus(s.cboxPipeProducer));
    EXPECT_EQ(s.cboxStationSend.ListIndex(), -1);
    EXPECT_EQ(s.cboxStationSendCode.Text(), "");
  }
  ASSERT_TRUE(page_.Focus(s.cboxStationSend));
  ASSERT_TRUE(page_.PasteText(s.cboxStationSend, "Омск "));
  ASSERT_TRUE(page_.Focus(s.cboxPipeProducer));
  EXPECT_EQ(s.cboxStationSendCode.Text(), "444444");
}

}  // namespace
}  // namespace kvad::loadreport
