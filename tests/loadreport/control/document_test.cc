// The LoadReport document and its roads: the builder against an expected document, a report
// saved and loaded back, files refused before the form changes, and sending to the fake portal.

#include <gmock/gmock.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/numbers/picker_dates.h"
#include "tests/loadreport/control/loadreport_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/laid_out.h"

namespace kvad::loadreport {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DocumentTest : public LoadReportTest {
 protected:
  void SetUp() override {
    LoadReportTest::SetUp();
    WriteParties();
    portal_.Answer(kUploadPage, kUploadOk);
  }
  void StartWithLists(bool on_line) {
    Bag("OnLine", on_line ? "" : "Off");
    Start();
    FillLists();
    LoadReportSurface& s = w();
    s.cboxStationSendCode.SetItems({"800001"});
    s.cboxStationSend.SetItems({"Челябинск"});
    c().Stations.name_order.order = {0};
    s.cboxPipeProducer.SetItems({"ЧТПЗ"});
    s.cboxStationSendCode.SetListIndex(0);
    s.cboxStationSend.SetListIndex(0);
    s.cboxPipeProducer.SetListIndex(0);
    page_.ClearMessages();
    portal_.ClearRequests();
  }
  std::string Made() {
    std::optional<xml::Document> doc = c().MakeLoadReport();
    return doc ? doc->Xml() : "(none)";
  }
};

constexpr char kRoot[] =
    "<LoadReport dtype=\"LoadRept\" dformat=\"LRStand1\" SenderGLN=\"4607000000002\" "
    "ConsignerGLN=\"4607000000001\" GeneratedDate=\"2024-03-15\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"LoadReport.xsd\"";

TEST_F(DocumentTest, AReportWithoutLinesIsTheRootAlone) {
  StartWithLists(false);
  EXPECT_EQ(Made(), std::string(kRoot) + "/>");
}

TEST_F(DocumentTest, TheBuilderWritesEachRowInTheDocumentsOrder) {
  StartWithLists(false);
  AddLine({.pipe = "T1", .certificate = ""});
  AddLine({.bill = "A&B <1>", .pipe = "T2"});
  w().grdPozycje.SetTextMatrix(1, kColSender, "");  // a line read from a file without shipper
  w().grdPozycje.SetTextMatrix(2, kColWeight, "-1");
  EXPECT_EQ(Made(),
            std::string(kRoot) +
                "><ROW><WagonOld>00000000</WagonOld><Wagon>52047321</Wagon>"
                "<PipeProducer>ЧТПЗ</PipeProducer><pipeNum>T1</pipeNum>"
                "<StationSend>Челябинск</StationSend><StationSendCode>800001</StationSendCode>"
                "<StationDest>Москва</StationDest><StationDestCode>181607</StationDestCode>"
                "<Sender/><Consigner>АО «Получатель»</Consigner><DateLoad>2024-03-15</DateLoad>"
                "<Weight>1250.500</Weight><DateCustom>2024-03-15</DateCustom>"
                "<RwBillNo>ЭХ-1</RwBillNo><RwTariff>1000.00</RwTariff></ROW>"
                "<ROW><WagonOld>00000000</WagonOld><Wagon>52047321</Wagon>"
                "<PipeProducer>ЧТПЗ</PipeProducer><pipeNum>T2</pipeNum>"
                "<QualityPipeSertificateNo>C-7</QualityPipeSertificateNo>"
                "<StationSend>Челябинск</StationSend><StationSendCode>800001</StationSendCode>"
                "<StationDest>Москва</StationDest><StationDestCode>181607</StationDestCode>"
                "<Sender>ООО «Трубы»</Sender><Consigner>АО «Получатель»</Consigner>"
                "<DateLoad>2024-03-15</DateLoad><DateCustom>2024-03-15</DateCustom>"
                "<RwBillNo>A&amp;B &lt;1&gt;</RwBillNo><RwTariff>1000.00</RwTariff></ROW>"
                "</LoadReport>");
}

TEST_F(DocumentTest, ALineDateThatIsNoDateIsWrittenAsItStandsAGeneratedOneFailsTheBuild) {
  StartWithLists(false);
  AddLine({});
  w().grdPozycje.SetTextMatrix(1, kColDateLoad, "");
  EXPECT_NE(Made().find("<DateLoad/>"), std::string::npos);
  w().grdPozycje.SetTextMatrix(1, kColDateCustom, "вчера");
  EXPECT_NE(Made().find("<DateCustom>вчера</DateCustom>"), std::string::npos);
  EXPECT_THAT(page_.Messages(), IsEmpty());
  w().txtGeneratedDate.SetCaption("вчера");
  EXPECT_EQ(Made(), "(none)");
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в  MakeLoadReport()");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
}

TEST_F(DocumentTest, ASavedReportLoadsBackWithTheSameCells) {
  StartWithLists(false);
  AddLine({.pipe = "T1", .weight = "12,5"});
  AddLine({.sender = 1, .pipe = "T2", .certificate = "", .tariff = "0,5"});
  const std::string path = Path("report.xml");
  ChooseFile(path);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  std::vector<std::vector<std::string>> saved;
  for (int r = 1; r <= 2; ++r) {
    saved.emplace_back();
    for (int col = 0; col < kLineCols; ++col) saved.back().push_back(Cell(r, col));
    saved.back()[kColDateLoad] = "2024-03-15";
    saved.back()[kColDateCustom] = "2024-03-15";
  }
  ASSERT_TRUE(page_.Click(w().btnNowy));
  EXPECT_EQ(c().LineCount, 0);
  ChooseFile(path);
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  ASSERT_EQ(c().LineCount, 2);
  for (int r = 1; r <= 2; ++r) {
    for (int col = 0; col < kLineCols; ++col) {
      EXPECT_EQ(Cell(r, col), saved[r - 1][col]) << r << "," << col;
    }
  }
  EXPECT_EQ(c().CompleteLineCount, 2);
  EXPECT_EQ(w().cboxStationSend.Text(), "Челябинск");
  EXPECT_EQ(w().cboxPipeProducer.Text(), "ЧТПЗ");
}

// A report whose wagon, pipe, certificate, bill and station codes and the names of its stations,
// producer and parties stand on lines of their own, as a pretty-printing writer leaves them,
// loads as the compact one (each name chosen from its catalogue) and is saved as it.
TEST_F(DocumentTest, CodesAndNamesOnLinesOfTheirOwnLoadAndSaveAsTheCompactReport) {
  StartWithLists(false);
  AddLine({.pipe = "T1", .weight = "12,5"});
  AddLine({.sender = 1, .pipe = "T2", .tariff = "0,5"});
  const std::string path = Path("report.xml");
  ChooseFile(path);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  const std::string compact = ReadFile(path);
  WriteFile(
      "laid_out.xml",
      support::LaidOut(compact, {"WagonOld", "Wagon", "pipeNum", "QualityPipeSertificateNo",
                                 "StationDestCode", "RwBillNo", "StationSendCode", "StationSend",
                                 "StationDest", "PipeProducer", "Sender", "Consigner"}));
  ASSERT_TRUE(page_.Click(w().btnNowy));
  ChooseFile(Path("laid_out.xml"));
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(c().CompleteLineCount, 2);
  EXPECT_EQ(Cell(2, kColPipeNumber), "T2");
  EXPECT_EQ(w().cboxStationSend.ListIndex(), 0);
  EXPECT_EQ(w().cboxPipeProducer.ListIndex(), 0);
  w().grdPozycje.SetRow(2);
  page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
    EXPECT_GE(d.cboxDestinationStation.ListIndex(), 0);
    EXPECT_GE(d.cboxSender.ListIndex(), 0);
    d.btnDodaj.UserClick();
  });
  ASSERT_TRUE(page_.Click(w().btnEdytuj));
  const std::string again = Path("again.xml");
  ChooseFile(again);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_EQ(ReadFile(again), compact);
}

// A value the writers leave out as "-1" (however laid out) reads as the report without its
// element: the same form, and the same document built, or the same refusal.
TEST_F(DocumentTest, AValueLeftOutAsMinusOneReadsAsTheReportWithoutIt) {
  StartWithLists(false);
  AddLine({.pipe = "T1", .weight = "12,5"});
  const std::string path = Path("report.xml");
  ChooseFile(path);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  const std::string compact = ReadFile(path);
  auto outcome = [&](const std::string& file) {
    EXPECT_TRUE(page_.Click(w().btnNowy));
    page_.ClearMessages();
    WriteFile("in.xml", file);
    ChooseFile(Path("in.xml"));
    EXPECT_TRUE(page_.Click(w().btnWczytaj));
    std::vector<std::string> seen = page_.MessageTexts();
    seen.push_back(w().cboxPipeProducer.Text());
    seen.push_back(std::to_string(w().cboxStationSend.ListIndex()));
    for (int col = kColNumber; col < kColUnused; ++col) seen.push_back(Cell(1, col));
    seen.push_back(std::to_string(c().CompleteLineCount));
    page_.ClearMessages();
    seen.push_back(Made());
    for (const std::string& text : page_.MessageTexts()) seen.push_back(text);
    return seen;
  };
  for (const char* element : {"pipeNum", "StationDest", "StationDestCode", "Consigner", "RwBillNo",
                              "PipeProducer", "Weight", "RwTariff", "WagonOld"}) {
    SCOPED_TRACE(element);
    const std::string without = support::WithElement(compact, element, nullptr);
    ASSERT_NE(without, compact);
    const std::vector<std::string> expected = outcome(without);
    EXPECT_EQ(outcome(support::WithElement(compact, element, "-1")), expected);
    EXPECT_EQ(outcome(support::WithElement(compact, element, "\n    -1\n  ")), expected);
  }
}

// A producer the catalogue does not list (typed beside it, or the catalogue changed since) goes
// through save, load and save again as its text; one it lists is chosen from it.
TEST_F(DocumentTest, AProducerTheCatalogueDoesNotListIsKeptAsItsText) {
  struct Case {
    const char* typed;
    int chosen;  // the list position after the load
  };
  const Case cases[] = {{"ЧТПЗ филиал", -1}, {"чтпз", -1}, {"ЧТПЗ", 0}};
  StartWithLists(false);
  AddLine({.pipe = "T1"});
  AddLine({.pipe = "T2"});
  std::string path;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.typed);
    path = Path(std::string("report-") + std::to_string(&k - cases) + ".xml");
    w().cboxPipeProducer.SetText(k.typed);
    ChooseFile(path);
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    ChooseFile(path);
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(w().cboxPipeProducer.Text(), k.typed);
    EXPECT_EQ(w().cboxPipeProducer.ListIndex(), k.chosen);
    const std::string element = std::string("<PipeProducer>") + k.typed + "</PipeProducer>";
    const std::string made = Made();
    const std::size_t first = made.find(element);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(made.find(element, first + 1), std::string::npos) << "in every ROW";
  }
  // Without a producer catalogue at all.
  w().cboxPipeProducer.Clear();
  ChooseFile(Path("report-0.xml"));
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_EQ(w().cboxPipeProducer.Text(), "ЧТПЗ филиал");
}

// A line read from a file names parties the catalogues do not list (or list in another case):
// opening it in the line dialog and accepting it unchanged keeps them, and saving again writes
// the report as it was read.
TEST_F(DocumentTest, PartiesTheCataloguesDoNotListSurviveALineAcceptedUnchanged) {
  struct Case {
    const char* consigner;
    const char* sender;
    int chosen;  // the consignee list's position in the dialog
  };
  const Case cases[] = {
      {"ООО «Новый получатель»", "ИП Петров & сыновья", -1},
      {"ао «получатель»", "ооо «трубы»", -1},
      {"АО «Получатель»", "ООО «Трубы»", 0},
  };
  StartWithLists(false);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.consigner);
    const std::string n = std::to_string(&k - cases);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    w().cboxStationSend.SetListIndex(0);
    w().cboxPipeProducer.SetListIndex(0);
    AddLine({});
    w().grdPozycje.SetTextMatrix(1, kColConsigner, k.consigner);
    w().grdPozycje.SetTextMatrix(1, kColSender, k.sender);
    const std::string read = Path("read-" + n + ".xml");
    ChooseFile(read);
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    ASSERT_TRUE(page_.Click(w().btnNowy));
    ChooseFile(read);
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    ASSERT_EQ(c().LineCount, 1);
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&k](DlgDodaj& d) {
      EXPECT_EQ(d.cboxConsigner.Text(), k.consigner);
      EXPECT_EQ(d.cboxConsigner.ListIndex(), k.chosen);
      EXPECT_EQ(d.cboxSender.Text(), k.sender);
      EXPECT_EQ(d.cboxDestinationStationCode.Text(), "181607");
      d.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(c().LineDialogState().bOK, 2);
    EXPECT_EQ(Cell(1, kColConsigner), k.consigner);
    EXPECT_EQ(Cell(1, kColSender), k.sender);
    const std::string saved = Path("saved-" + n + ".xml");
    ChooseFile(saved);
    ASSERT_TRUE(page_.Click(w().btnZapisz));
    EXPECT_EQ(ReadFile(saved), ReadFile(read));
  }
}

TEST_F(DocumentTest, LoadingTakesOnlyAReportAndReadsWhatItHolds) {
  const std::string kRow =
      "<ROW><WagonOld>00000000</WagonOld><Wagon>52047321</Wagon><pipeNum>T9</pipeNum>"
      "<StationSend>Омск</StationSend><StationDest>Москва</StationDest>"
      "<StationDestCode>181607</StationDestCode><Consigner>X</Consigner>"
      "<DateLoad>2024-01-02</DateLoad><DateCustom>2024-01-03</DateCustom>"
      "<RwBillNo>B</RwBillNo><RwTariff>10.5</RwTariff></ROW>";
  struct Case {
    const char* name;
    std::string file;
    const char* message;  // nullptr: none
    bool kept;            // the report before the load is still there
    int lines;
    const char* date;
  };
  const Case cases[] = {
      {"no XML", "<LoadReport>", "Некорректный XML формат файла", true, 1, "2024-03-15"},
      {"another root", "<Document-Invoice/>", ".", true, 1, "2024-03-15"},
      {"no GeneratedDate, one ROW without weight", "<LoadReport>" + kRow + "</LoadReport>", nullptr,
       false, 1, "2024-03-15"},
      {"no ROW", "<LoadReport GeneratedDate=\"2010-05-04\"/>", nullptr, false, 0, "2010-05-04"},
  };
  StartWithLists(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    AddLine({.pipe = "mine"});
    page_.ClearMessages();
    WriteFile("in.xml", c.file);
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    if (c.message != nullptr) {
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text, c.message);
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
    } else {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    }
    EXPECT_EQ(control_->LineCount, c.lines);
    EXPECT_EQ(Cell(1, kColPipeNumber) == "mine", c.kept);
    EXPECT_EQ(w().txtGeneratedDate.Caption(), c.date);
  }
  // The last ROW read: no weight, so an incomplete line, shaded; a station not in the list.
  ASSERT_TRUE(page_.Click(w().btnNowy));
  WriteFile("in.xml", "<LoadReport>" + kRow + "</LoadReport>");
  ChooseFile(Path("in.xml"));
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_EQ(Cell(1, kColWeight), "");
  EXPECT_EQ(Cell(1, kColTariff), "10,50");
  EXPECT_EQ(Cell(1, kColDateLoad), "2024-01-02");
  EXPECT_EQ(control_->CompleteLineCount, 0);
  EXPECT_EQ(w().cboxStationSend.ListIndex(), -1);
  forms::Grid& g = w().grdPozycje;
  g.SetRow(1);
  g.SetCol(kColWagon);
  EXPECT_EQ(g.CellBackColor(), forms::Rgb(255, 192, 192));
}

// A partner's system may give a line's dates with a time of day or a zone: the line is read by
// those days, so it is complete, its dialog offers them, and the report is written back with
// the days alone.
TEST_F(DocumentTest, ALineDateWithATimeOrAZoneIsReadByItsDay) {
  struct Case {
    const char* load;
    const char* custom;
    bool complete;
    const char* date_form = "%d.%m.%Y";  // the user's
  };
  const Case cases[] = {
      {"2024-01-02+03:00", "2024-01-03Z", true},
      {"2024-01-02T10:30:00", "2024-01-03 10:30", true},
      {"2024-01-02T10:30:00.25-0500", "2024-01-03T23:59:59Z", true},
      {"2024-01-02 10:30:00 +03:00", "2024-01-03 10:30:00.0000000 +03:00", true},
      {"2024-01-02T10:30:00 +0300", "2024-01-03 10:30:00 Z", true},
      // A day that is none stays a line to mend.
      {"2024-01-02T10:30:00", "2024-01-32T10:30:00", false},
      // A two-digit year in the documents' order is read in that order, as the generation
      // date is, where no day-first reading names a day too: "24-01-02" is 2024-01-02 or
      // 24 January 2002, "15-03-24" from a desktop that writes the day first 2015-03-24 or
      // 15 March 2024, and nobody can tell which; such a line is one to mend.
      {"24-01-02", "24-01-03T10:30:00", false},
      {"24-01-02", "24-1-3", false, "%d-%m-%y"},
      {"2024-01-02", "15-03-24", false, "%d-%m-%y"},
      // A file's text that names no day is none in every user's form, also where that form
      // would read it as a day of its own.
      {"24-02-30", "24-01-03", false, "%d-%m-%y"},
      {"01-02-29", "24-01-03", false, "%d-%m-%y"},
      {"4-3-24", "24-01-03", false, "%d-%m-%y"},
      {"24-01-02", "01-02-29", false, "%m-%d-%y"},
  };
  StartWithLists(false);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.load) + " " + k.custom + " " + k.date_form);
    locale::Override({",", k.date_form, "%H:%M:%S"});
    ASSERT_TRUE(page_.Click(w().btnNowy));
    w().cboxStationSend.SetListIndex(0);
    page_.ClearMessages();
    WriteFile("in.xml",
              std::string("<LoadReport GeneratedDate=\"2024-01-04\"><ROW><WagonOld>00000000"
                          "</WagonOld><Wagon>52047321</Wagon><pipeNum>T9</pipeNum>"
                          "<StationSend>Челябинск</StationSend><StationDest>Москва</StationDest>"
                          "<StationDestCode>181607</StationDestCode><Sender>ООО «Трубы»</Sender>"
                          "<Consigner>АО «Получатель»</Consigner><DateLoad>") +
                  k.load + "</DateLoad><Weight>1250.5</Weight><DateCustom>" + k.custom +
                  "</DateCustom><RwBillNo>B</RwBillNo><RwTariff>10.5</RwTariff></ROW>"
                  "</LoadReport>");
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    // A date that names no day is named as the report comes in.
    EXPECT_EQ(page_.MessageTexts().size(), k.complete ? 0U : 1U);
    ASSERT_EQ(c().LineCount, 1);
    EXPECT_EQ(c().CompleteLineCount, k.complete ? 1 : 0);
    forms::Grid& g = w().grdPozycje;
    g.SetRow(1);
    g.SetCol(kColWagon);
    EXPECT_EQ(g.CellBackColor() == forms::Rgb(255, 192, 192), !k.complete);
    if (!k.complete) continue;
    EXPECT_THAT(Made(), testing::HasSubstr("<DateLoad>2024-01-02</DateLoad>"));
    EXPECT_THAT(Made(), testing::HasSubstr("<DateCustom>2024-01-03</DateCustom>"));

    // The dialog offers the line's own days, and accepting it keeps them.
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
      EXPECT_EQ(numbers::PickerXmlDate(*d.txtLoadDate.Value()), "2024-01-02");
      EXPECT_EQ(numbers::PickerXmlDate(*d.txtDateCustom.Value()), "2024-01-03");
      d.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    EXPECT_EQ(c().LineDialogState().bOK, 2);
    EXPECT_THAT(Made(), testing::HasSubstr("<DateLoad>2024-01-02</DateLoad>"));
    EXPECT_THAT(Made(), testing::HasSubstr("<DateCustom>2024-01-03</DateCustom>"));
  }
}

// A weight or tariff that its column's decimals carry past the reach of a number, or a text that
// is no number, is shown as the report gave it, never as a number or a text it is not, and
// without the white space of its element; the line is shaded, and a saved report keeps the text
// as it came.
TEST_F(DocumentTest, ANumberPastReachIsShownAndKeptAsTheReportGaveIt) {
  const std::string nines = std::string(38, '9');
  struct Case {
    const char* element;
    int col;
    std::string given;
    std::string shown = given;
  };
  const Case cases[] = {
      {"Weight", kColWeight, nines + ".9996"},
      {"Weight", kColWeight, "1e38"},
      {"RwTariff", kColTariff, nines + ".996"},
      {"RwTariff", kColTariff, "1E38"},
      // A text that is no number, with both separators, is kept as it came too.
      {"Weight", kColWeight, "12,500.5"},
      {"Weight", kColWeight, "12.500,5"},
      {"RwTariff", kColTariff, "1,250.50"},
      // The element's white space is no part of the value.
      {"Weight", kColWeight, "\n      12,500.5\n    ", "12,500.5"},
      {"Weight", kColWeight, "\t12,500.5\t", "12,500.5"},
      {"RwTariff", kColTariff, "\r\n  1E38\r\n", "1E38"},
  };
  StartWithLists(false);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.element) + " " + k.given);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    w().cboxStationSend.SetListIndex(0);
    page_.ClearMessages();
    std::string weight = "1250.5";
    std::string tariff = "10.5";
    (k.col == kColWeight ? weight : tariff) = k.given;
    WriteFile("in.xml",
              "<LoadReport GeneratedDate=\"2024-01-04\"><ROW><WagonOld>00000000</WagonOld>"
              "<Wagon>52047321</Wagon><pipeNum>T9</pipeNum><StationSend>Челябинск</StationSend>"
              "<StationDest>Москва</StationDest><StationDestCode>181607</StationDestCode>"
              "<Sender>ООО «Трубы»</Sender><Consigner>АО «Получатель»</Consigner>"
              "<DateLoad>2024-01-02</DateLoad><Weight>" +
                  weight +
                  "</Weight><DateCustom>2024-01-03</DateCustom><RwBillNo>B</RwBillNo>"
                  "<RwTariff>" +
                  tariff + "</RwTariff></ROW></LoadReport>");
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    ASSERT_EQ(c().LineCount, 1);
    EXPECT_EQ(Cell(1, k.col), k.shown);
    EXPECT_EQ(c().CompleteLineCount, 0);
    forms::Grid& g = w().grdPozycje;
    g.SetRow(1);
    g.SetCol(kColWagon);
    EXPECT_EQ(g.CellBackColor(), forms::Rgb(255, 192, 192));
    EXPECT_THAT(Made(), testing::HasSubstr("<" + std::string(k.element) + ">" + k.shown + "</"));
    // The line dialog shows it so too.
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [&k](DlgDodaj& d) {
      EXPECT_EQ((k.col == kColWeight ? d.txtPipeWeight : d.txtRwTariff).Text(), k.shown);
      d.btnZamknij.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
  }
}

// A report of two lines that carry these pipe numbers.
std::string TwoPipes(const std::string& first, const std::string& second) {
  const auto row = [](const std::string& pipe) {
    return "<ROW><WagonOld>00000000</WagonOld><Wagon>52047321</Wagon><pipeNum>" + pipe +
           "</pipeNum><StationSend>Челябинск</StationSend><StationDest>Москва</StationDest>"
           "<StationDestCode>181607</StationDestCode><Sender>ООО «Трубы»</Sender>"
           "<Consigner>АО «Получатель»</Consigner><DateLoad>2024-01-02</DateLoad><Weight>1250.5"
           "</Weight><DateCustom>2024-01-03</DateCustom><RwBillNo>B</RwBillNo><RwTariff>10.5"
           "</RwTariff></ROW>";
  };
  return "<LoadReport GeneratedDate=\"2024-01-04\">" + row(first) + row(second) + "</LoadReport>";
}

// A pipe is loaded once: a file that gives one pipe number on two lines (letter case aside) has
// both shaded and is not sent, as the line dialog would take neither unchanged.
TEST_F(DocumentTest, APipeNumberTwoLinesGiveLeavesBothIncomplete) {
  const struct {
    const char* second;
    int complete;
  } cases[] = {{"T9", 0}, {"t9", 0}, {"T10", 2}};
  StartWithLists(true);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.second);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    w().cboxStationSend.SetListIndex(0);
    WriteFile("in.xml", TwoPipes("T9", k.second));
    ChooseFile(Path("in.xml"));
    page_.ClearMessages();
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    ASSERT_EQ(c().LineCount, 2);
    EXPECT_EQ(c().CompleteLineCount, k.complete);
    if (k.complete == 2) continue;
    forms::Grid& g = w().grdPozycje;
    for (int r : {1, 2}) {
      g.SetRow(r);
      g.SetCol(kColWagon);
      EXPECT_EQ(g.CellBackColor(), forms::Rgb(255, 192, 192));
    }
    portal_.ClearRequests();
    page_.ClearMessages();
    ASSERT_TRUE(page_.Click(w().btnPrzeslij));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("Не все товарные позиции отгружены целиком."));
    EXPECT_THAT(portal_.Requests(), IsEmpty());
  }
}

// Of two lines shaded for one pipe number, the other is whole once one of them takes another
// number or goes: it is shown so, counted and sent.
TEST_F(DocumentTest, ALineThatNoLongerSharesItsPipeNumberIsWhole) {
  const struct {
    const char* name;
    bool remove;  // else the second line's number is changed
    int lines;
  } cases[] = {{"the other changed", false, 2}, {"the other deleted", true, 1}};
  StartWithLists(true);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    w().cboxStationSend.SetListIndex(0);
    WriteFile("in.xml", TwoPipes("T9", "T9"));
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    forms::Grid& g = w().grdPozycje;
    g.SetRow(2);
    if (k.remove) {
      ASSERT_TRUE(page_.Click(w().btnUsun));
    } else {
      page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
        d.txtPipeNumber.SetText("T10");
        d.btnDodaj.UserClick();
      });
      ASSERT_TRUE(page_.Click(w().btnEdytuj));
    }
    EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    ASSERT_EQ(c().LineCount, k.lines);
    EXPECT_EQ(c().CompleteLineCount, k.lines);
    for (int r = 1; r <= k.lines; ++r) {
      g.SetRow(r);
      g.SetCol(kColWagon);
      EXPECT_EQ(g.CellBackColor(), forms::kWhite) << r;
    }
  }
}

// Under a day-first dash form the dialog writes 2030-02-24 as "24-02-30", the very text of a
// report's date that names no day: a line the dialog wrote reads as the day it gave, a line read
// from the file as none, also once a deleted line above moved it up.
TEST_F(DocumentTest, TheDialogsDayAndAFilesTextThatNamesNoneAreToldApart) {
  struct Case {
    int changed_row;  // the line the dialog writes 2030-02-24 into
    int deleted_row;
    bool left_complete;  // the line left
  };
  const Case cases[] = {
      {2, 1, true},
      {1, 1, false},
  };
  StartWithLists(false);
  locale::Override({",", "%d-%m-%y", "%H:%M:%S"});
  const auto row = [](const char* pipe, const char* day) {
    return std::string("<ROW><WagonOld>00000000</WagonOld><Wagon>52047321</Wagon><pipeNum>") +
           pipe +
           "</pipeNum><StationSend>Челябинск</StationSend><StationDest>Москва</StationDest>"
           "<StationDestCode>181607</StationDestCode><Sender>ООО «Трубы»</Sender>"
           "<Consigner>АО «Получатель»</Consigner><DateLoad>" +
           day +
           "</DateLoad><Weight>1250.5</Weight><DateCustom>2024-01-03</DateCustom>"
           "<RwBillNo>B</RwBillNo><RwTariff>10.5</RwTariff></ROW>";
  };
  forms::Grid& g = w().grdPozycje;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.changed_row) + " / " + std::to_string(k.deleted_row));
    ASSERT_TRUE(page_.Click(w().btnNowy));
    w().cboxStationSend.SetListIndex(0);
    page_.ClearMessages();
    WriteFile("in.xml", "<LoadReport GeneratedDate=\"2024-01-04\">" + row("T1", "2024-01-02") +
                            row("T2", "24-02-30") + "</LoadReport>");
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    EXPECT_THAT(page_.MessageTexts(),
                ElementsAre("Не удалось прочитать поле 'Дата отгрузки' в строке 2: \"24-02-30\".\r"
                            "Проверьте эти поля перед сохранением и отправкой документа."));
    ASSERT_EQ(c().LineCount, 2);
    EXPECT_EQ(c().CompleteLineCount, 1);
    EXPECT_THAT(Made(), testing::HasSubstr("<DateLoad>24-02-30</DateLoad>"));

    page_.OnModalAs<DlgDodaj>("DlgDodaj", [](DlgDodaj& d) {
      d.txtLoadDate.SetValue(forms::DateTime::Date(2030, 2, 24));
      d.btnDodaj.UserClick();
    });
    g.SetRow(k.changed_row);
    ASSERT_TRUE(page_.Click(w().btnEdytuj));
    EXPECT_EQ(c().LineDialogState().bOK, 2);
    EXPECT_EQ(Cell(k.changed_row, kColDateLoad), "24-02-30");
    EXPECT_EQ(c().CompleteLineCount, k.changed_row == 2 ? 2 : 1);

    g.SetRow(k.deleted_row);
    ASSERT_TRUE(page_.Click(w().btnUsun));
    ASSERT_EQ(c().LineCount, 1);
    EXPECT_EQ(Cell(1, kColDateLoad), "24-02-30");
    EXPECT_EQ(c().CompleteLineCount, k.left_complete ? 1 : 0);
    EXPECT_THAT(Made(), testing::HasSubstr(k.left_complete ? "<DateLoad>2030-02-24</DateLoad>"
                                                           : "<DateLoad>24-02-30</DateLoad>"));
  }
}

// A line's date that names no day is kept as the report gives it, the line left to mend, and
// named with its line as the report comes in, before anything is saved or sent.
TEST_F(DocumentTest, ALineDateThatNamesNoDayIsNamedAtLoad) {
  struct Case {
    const char* load;
    const char* custom;
    std::string word;
  };
  const std::string check = "Проверьте эти поля перед сохранением и отправкой документа.";
  const Case cases[] = {
      {"2024-02-30", "2024-01-03",
       "Не удалось прочитать поле 'Дата отгрузки' в строке 2: \"2024-02-30\".\r" + check},
      {"20240102", "2024-01",
       "Не удалось прочитать поле 'Дата отгрузки' в строке 2: \"20240102\".\r"
       "Не удалось прочитать поле 'Дата на штампе выпуск разрешен' в строке 2: \"2024-01\".\r" +
           check},
      // A missing date is the line check's to name.
      {"", "2024-01-03", ""},
  };
  StartWithLists(false);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.load) + " " + k.custom);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    w().cboxStationSend.SetListIndex(0);
    page_.ClearMessages();
    const auto row = [](const std::string& pipe, const std::string& load,
                        const std::string& custom) {
      return "<ROW><WagonOld>00000000</WagonOld><Wagon>52047321</Wagon><pipeNum>" + pipe +
             "</pipeNum>"
             "<StationSend>Челябинск</StationSend><StationDest>Москва</StationDest>"
             "<StationDestCode>181607</StationDestCode><Sender>ООО «Трубы»</Sender>"
             "<Consigner>АО «Получатель»</Consigner><DateLoad>" +
             load + "</DateLoad><Weight>1250.5</Weight><DateCustom>" + custom +
             "</DateCustom><RwBillNo>B</RwBillNo><RwTariff>10.5</RwTariff></ROW>";
    };
    WriteFile("in.xml", "<LoadReport GeneratedDate=\"2024-01-04\">" +
                            row("T1", "2024-01-02", "2024-01-03") + row("T2", k.load, k.custom) +
                            "</LoadReport>");
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    if (k.word.empty()) {
      EXPECT_THAT(page_.MessageTexts(), IsEmpty());
    } else {
      EXPECT_THAT(page_.MessageTexts(), ElementsAre(k.word));
    }
    ASSERT_EQ(c().LineCount, 2);
    EXPECT_EQ(c().CompleteLineCount, 1);
    if (k.word.empty()) continue;
    EXPECT_THAT(Made(), testing::HasSubstr("<DateLoad>" + std::string(k.load) + "</DateLoad>"));
  }
}

TEST_F(DocumentTest, AGeneratedDateThatIsNoDateIsRefusedBeforeTheFormChanges) {
  struct Case {
    const char* attribute;  // the root's GeneratedDate; nullptr: none
    bool refused;
    const char* shown;  // the label after the load
  };
  const Case cases[] = {
      {"2027-02-30", true, "2024-03-15"},
      {"0000-00-00", true, "2024-03-15"},
      {"вчера", true, "2024-03-15"},
      {"2024-03-14T25:00:00", true, "2024-03-15"},
      {"2010-05-04", false, "2010-05-04"},
      // A time of day or a zone says nothing more about the day.
      {"2024-03-14T10:30:00", false, "2024-03-14"},
      {"2024-03-14T10:30:00.5+03:00", false, "2024-03-14"},
      {"2024-03-14Z", false, "2024-03-14"},
      {"04.05.2010", false, "2010-05-04"},
      // A zone after a blank, as databases write it.
      {"2024-03-14 10:00:00 +03:00", false, "2024-03-14"},
      {"2024-03-14 10:00:00.0000000 +03:00", false, "2024-03-14"},
      {"2024-03-14T10:00:00 +0300", false, "2024-03-14"},
      {"2024-03-14 10:00:00 Z", false, "2024-03-14"},
      // A two-digit year in the documents' order is that order's, never a day first; one that
      // names a day read day first too names none.
      {"32-03-01", false, "2032-03-01"},
      {"24-03-01", true, "2024-03-15"},
      {"15-03-24", true, "2024-03-15"},
      {"24-3-1T10:30:00", false, "2024-03-01"},
      {"4-3-24", true, "2024-03-15"},
      // Blank is none, as a missing date is.
      {"", false, "2024-03-15"},
      {nullptr, false, "2024-03-15"},
  };
  StartWithLists(false);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.attribute == nullptr ? "(none)" : k.attribute);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    AddLine({.pipe = "mine"});
    w().cboxStationSend.SetListIndex(0);
    page_.ClearMessages();
    const std::string date =
        k.attribute == nullptr ? "" : std::string(" GeneratedDate=\"") + k.attribute + "\"";
    WriteFile("in.xml", "<LoadReport" + date +
                            "><ROW><StationSend>Омск</StationSend><pipeNum>T9</pipeNum></ROW>"
                            "</LoadReport>");
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
    if (k.refused) {
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text,
                "Загруженный рапорт по погрузке неправилен, либо не содержит всех необходимых "
                "полей.");
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    } else {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    }
    EXPECT_EQ(Cell(1, kColPipeNumber), k.refused ? "mine" : "T9");
    EXPECT_EQ(w().cboxStationSend.Text(), k.refused ? "Челябинск" : "");
    EXPECT_EQ(w().txtGeneratedDate.Caption(), k.shown);
    // What is on screen can be written, with the day shown.
    EXPECT_THAT(Made(), testing::HasSubstr(std::string("GeneratedDate=\"") + k.shown + "\""));
  }
}

TEST_F(DocumentTest, TheHeaderIsCheckedBeforeASaveOrASend) {
  StartWithLists(true);
  // A name emptied or typed beside the list takes its code with it.
  w().cboxStationSend.SetListIndex(-1);
  w().cboxStationSend.SetText("");
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Не задано поле  'Код Станции Отправления'");
  w().cboxStationSend.SetText("Омск-П");
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Не задано поле  'Код Станции Отправления'");
  EXPECT_THAT(page_.ModalForms(), IsEmpty());
}

TEST_F(DocumentTest, SendingRefusesWhatIsNotReadyAndPostsTheBuiltReport) {
  StartWithLists(true);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Нет товарных позиции в высланной рапортe по погрузке.");

  AddLine({});
  w().grdPozycje.SetTextMatrix(1, kColWeight, "");
  c().CountCompleteLines();
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Не все товарные позиции отгружены целиком.");

  w().grdPozycje.SetTextMatrix(1, kColWeight, "5,000");
  c().CountCompleteLines();
  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Выслать измененный документ ?");
  EXPECT_THAT(portal_.Requests(), IsEmpty());

  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[1].text, "Документ отправлен.");
  EXPECT_EQ(page_.Messages()[1].icon, forms::MsgIcon::kInformation);
  ASSERT_EQ(portal_.Requests().size(), 1u);
  EXPECT_EQ(portal_.Requests()[0].target, kUploadPage);
  EXPECT_EQ(portal_.Requests()[0].body, c().MakeLoadReport()->Xml());
  EXPECT_EQ(c().LineCount, 1);
}

TEST_F(DocumentTest, APortalWithoutAStatusShowsMinusOne) {
  portal_.Answer(kUploadPage, "<html>down</html>");
  StartWithLists(true);
  AddLine({});
  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[1].text, "Произошла ошибка:-1");
  EXPECT_EQ(page_.Messages()[1].icon, forms::MsgIcon::kCritical);
}

}  // namespace
}  // namespace kvad::loadreport
