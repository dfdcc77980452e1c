// The certificate document and its roads: the builder against an expected document, a
// certificate saved and loaded back, files refused before the form changes, and sending to the
// fake portal.

#include <gmock/gmock.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/numbers/picker_dates.h"
#include "tests/qualitycert/control/qualitycert_fixture.h"
#include "tests/support/document_value_forms.h"
#include "tests/support/laid_out.h"

namespace kvad::qualitycert {
namespace {

using ::testing::IsEmpty;

// Adds helpers for building, loading and dating a certificate on top of QualityCertTest. Each test
// starts with the upload page answered.
class DocumentTest : public QualityCertTest {
 protected:
  void SetUp() override {
    QualityCertTest::SetUp();
    // Answering the upload page up front lets any test that sends find it without setting it up.
    portal_.Answer(kUploadPage, kUploadOk);
  }
  // The "OnLine" bag value is empty on line and "Off" otherwise. Messages and requests are cleared
  // after FillHeader, so a test sees only what its own steps cause.
  void StartWithHeader(bool on_line) {
    Bag("OnLine", on_line ? "" : "Off");
    Start();
    FillHeader();
    page_.ClearMessages();
    portal_.ClearRequests();
  }
  // "(none)" stands for a refused build, so an EXPECT_EQ on the text reports the refusal readably.
  std::string Made() {
    std::optional<xml::Document> doc = c().MakeQualityPipeCoatingSertificates();
    return doc ? doc->Xml() : "(none)";
  }
  // Writes the text to in.xml, chooses it and clicks the load button. The ASSERT inside this void
  // helper ends only the helper, not the calling test.
  void Load(const std::string& file) {
    WriteFile("in.xml", file);
    ChooseFile(Path("in.xml"));
    ASSERT_TRUE(page_.Click(w().btnWczytaj));
  }
  // Dereferences the picker's value, so the picker must hold a date when this is called.
  std::string Date(const forms::DatePicker& picker) {
    return numbers::PickerXmlDate(*picker.Value());
  }
  // A certificate of one complete pipe whose `element` holds `given`.
  static std::string CertificateWith(const std::string& element, const std::string& given) {
    // One pipe line with every field filled, so changing one element leaves a line that differs
    // only there.
    std::string line =
        "<PipeCoatingDetails><pipeNum>T9</pipeNum><Length>12.5</Length><Weight>1000</Weight>"
        "<CoatingThickness>2.46</CoatingThickness><Adhesive>70.4</Adhesive>"
        "<ImpactStrength>5</ImpactStrength><DielectricalSolidity>20</DielectricalSolidity>"
        "<LotCoatingNo>B</LotCoatingNo></PipeCoatingDetails>";
    const std::string open = "<" + element + ">";
    // `at` is the first character after the opening tag. For "Length", "<Length>" is followed by
    // "12.5", and find('<', at) stops at "</Length>", so exactly "12.5" is replaced by `given`.
    const size_t at = line.find(open) + open.size();
    line.replace(at, line.find('<', at) - at, given);
    return "<QualityPipeCoatingSertificates><ROW>" + line +
           "</ROW></QualityPipeCoatingSertificates>";
  }
};

// The root tag that every built certificate begins with, carrying its type, its format and the two
// GLN attributes.
constexpr char kRoot[] =
    "<QualityPipeCoatingSertificates dtype=\"QPCSerti\" dformat=\"qpcsDUSR\" "
    "SenderGLN=\"4607000000002\" ConsignerGLN=\"4607000000001\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:noNamespaceSchemaLocation=\"QualityPipeCoatingSertificates.xsd\">";
// The ROW's header elements as FillHeader fills them, with the producer set by the builder test.
// The "<", ">" and "&" in the producer are written as entities, and the diameter and thickness are
// written with a point and two decimals.
constexpr char kHeader[] =
    "<ROW><QualityPipeCoatingSertificateNo>С-15</QualityPipeCoatingSertificateNo>"
    "<RwBillNo>ЭХ-1</RwBillNo><RWBillDate>2024-03-15</RWBillDate>"
    "<PipeCoatingProduser>ЗАО &lt;Покрытие&gt; &amp; Ко</PipeCoatingProduser>"
    "<Consigner>АО «Получатель»</Consigner><Client>ООО «Заказчик»</Client>"
    "<PipeProducer>ЧТПЗ</PipeProducer><Vendor>ООО «Трубы»</Vendor><Wagon>52047321</Wagon>"
    "<ProductDenomination>Труба 1020</ProductDenomination><Diameter>1020.00</Diameter>"
    "<Thickness>12.50</Thickness><CoatingStandard>ТУ 1390</CoatingStandard>";
// The closing part of the ROW: the materials, the certificate date and the function code, after
// the lines.
constexpr char kTrailer[] =
    "<BasicLayerMaterial>ПЭ</BasicLayerMaterial>"
    "<BasicAdhesiveMaterial>Адгезив</BasicAdhesiveMaterial>"
    "<BasicPrimerMaterial>Грунт</BasicPrimerMaterial>"
    "<QualityPipeCoatingSertificatesDate>2024-03-15</QualityPipeCoatingSertificatesDate>"
    "<DocumentFunctionCode>O</DocumentFunctionCode></ROW></QualityPipeCoatingSertificates>";

// The first line keeps AddLine's defaults except an empty certificate number, and its
// QualityPipeSertificateNo element is left out. The second line's pipe and batch are escaped as
// entities, and "]]>" becomes "]]&gt;" with no CDATA. Its "9,00" length is written as 9.00.
TEST_F(DocumentTest, TheBuilderWritesTheHeaderTheLinesAndTheTrailer) {
  StartWithHeader(false);
  w().txtPipeCoatingProduser.SetText("ЗАО <Покрытие> & Ко");
  AddLine({.certificate = ""});
  AddLine({.pipe = "T&2", .length = "9,00", .batch = "П<8]]>"});
  EXPECT_EQ(Made(),
            std::string(kRoot) + kHeader +
                "<PipeCoatingDetails><pipeNum>T1</pipeNum><Length>12.50</Length>"
                "<Weight>1250.500</Weight><CoatingThickness>2.5</CoatingThickness>"
                "<Adhesive>70</Adhesive><ImpactStrength>5</ImpactStrength>"
                "<DielectricalSolidity>20</DielectricalSolidity><LotCoatingNo>П-7</LotCoatingNo>"
                "</PipeCoatingDetails>"
                "<PipeCoatingDetails><QualityPipeSertificateNo>QC-1</QualityPipeSertificateNo>"
                "<pipeNum>T&amp;2</pipeNum><Length>9.00</Length><Weight>1250.500</Weight>"
                "<CoatingThickness>2.5</CoatingThickness><Adhesive>70</Adhesive>"
                "<ImpactStrength>5</ImpactStrength><DielectricalSolidity>20</DielectricalSolidity>"
                "<LotCoatingNo>П&lt;8]]&gt;</LotCoatingNo></PipeCoatingDetails>" +
                kTrailer);
}

// A save with no lines writes root, header and trailer, followed by a newline. Loading it back
// into a cleared form restores the header, the materials and the date, and the diameter is shown
// with a comma.
TEST_F(DocumentTest, ACertificateWithoutLinesKeepsItsMaterialsAndDate) {
  StartWithHeader(false);
  w().txtPipeCoatingProduser.SetText("ЗАО <Покрытие> & Ко");
  w().txtQualityPipeCoatingSertificatesDate.SetValueText("2024-02-01");
  const std::string path = Path("empty.xml");
  ChooseFile(path);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  std::string trailer = kTrailer;
  // Swaps the 10-character date in the trailer for the date typed into the certificate-date
  // picker.
  trailer.replace(trailer.find("2024-03-15"), 10, "2024-02-01");
  EXPECT_EQ(ReadFile(path), std::string(kRoot) + kHeader + trailer + "\n");

  // btnNowy empties the material box, so the values checked after loading come from the file and
  // not from what was left in the form.
  ASSERT_TRUE(page_.Click(w().btnNowy));
  EXPECT_EQ(w().txtBasicLayerMaterial.Text(), "");
  ChooseFile(path);
  ASSERT_TRUE(page_.Click(w().btnWczytaj));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(c().LineCount, 0);
  EXPECT_EQ(w().txtPipeCoatingProduser.Text(), "ЗАО <Покрытие> & Ко");
  EXPECT_EQ(w().txtBasicLayerMaterial.Text(), "ПЭ");
  EXPECT_EQ(w().txtBasicPrimerMaterial.Text(), "Грунт");
  EXPECT_EQ(Date(w().txtQualityPipeCoatingSertificatesDate), "2024-02-01");
  EXPECT_EQ(w().txtDiameter.Text(), "1020,00");
}

// A firm without a tax number or a bank account is given them empty, in the user file, the
// partner file or the portal's answer: they are there, as the start-up asks, and the certificate
// names its sender.
TEST_F(DocumentTest, AnEmptyTaxNumberOrAccountStartsTheCertificateAndNamesItsSender) {
  using support::WithElement;
  struct Case {
    const char* name;
    const char* file;  // the file or page given the empty field
    const char* field;
    const char* text;
  };
  // Each case blanks one field in one source: a newline and two spaces count as empty, just like
  // "".
  const Case cases[] = {
      {"the user's tax number", "userinfo.xml", "nip", ""},
      {"the user's account laid out", "userinfo.xml", "account", "\n  "},
      {"the partner's tax number", "partner", "nip", ""},
      {"the portal's account", "answer", "account", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // TearDown then SetUp gives each case a fresh page and off-line folder, so files written by
    // the previous case are gone.
    TearDown();
    SetUp();
    page_.ClearMessages();
    const std::string file = k.file;
    if (file == "userinfo.xml") {
      WriteFile("userinfo.xml", WithElement(Firm(kOwnIln), k.field, k.text));
    } else if (file == "partner") {
      WriteFile(PartnerFileName(), WithElement(Firm(kPartnerIln), k.field, k.text));
    } else {
      portal_.Answer(kPartnersPage, WithElement(Firm(kPartnerIln), k.field, k.text));
    }
    // Only the "answer" case runs on line, where the partner comes from the portal. The others
    // read the written files off line.
    Bag("OnLine", file == "answer" ? "" : "Off");
    Start();
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_TRUE(c().Surface().Enabled());
    FillHeader();
    // rfind(kRoot, 0) is 0 only when the built text starts with the root, sender attributes
    // included. The streamed Made() shows the actual text on failure.
    EXPECT_EQ(Made().rfind(kRoot, 0), 0u) << Made();
  }
}

// A diameter or thickness that its two decimals carry past the reach of a number is shown as the
// file gave it, never as a number made from it.
TEST_F(DocumentTest, AHeaderNumberPastReachIsShownAsTheFileGaveIt) {
  // With 38 nines before ".996", rounding to two decimals carries the value to a 1 followed by 38
  // zeros. "1e38" is the same reach written with an exponent. Both must be shown as typed.
  const std::string nines = std::string(38, '9') + ".996";
  StartWithHeader(false);
  for (const std::string& given : {nines, std::string("1e38")}) {
    SCOPED_TRACE(given);
    std::string header = kHeader;
    // Replaces the 7 characters of the diameter and then the 5 of the thickness, in that order, in
    // the header copy.
    header.replace(header.find("1020.00"), 7, given);
    header.replace(header.find("12.50"), 5, given);
    Load(std::string(kRoot) + header + kTrailer);
    EXPECT_EQ(w().txtDiameter.Text(), given);
    EXPECT_EQ(w().txtThickness.Text(), given);
  }
}

// Every cell of both lines is recorded after the save, then compared after btnNowy and a load. So
// a column that the writer drops or reformats shows up as a mismatched cell.
TEST_F(DocumentTest, ASavedCertificateLoadsBackWithTheSameCells) {
  StartWithHeader(false);
  AddLine({.certificate = "", .length = "12,50"});
  AddLine({.pipe = "T2", .batch = "П&<8"});
  const std::string path = Path("cert.xml");
  ChooseFile(path);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  std::vector<std::vector<std::string>> saved;
  // The snapshot covers columns 0 to kLineCols-1 of rows 1 and 2, taken before the form is
  // cleared.
  for (int r = 1; r <= 2; ++r) {
    saved.emplace_back();
    for (int col = 0; col < kLineCols; ++col) saved.back().push_back(Cell(r, col));
  }
  ASSERT_TRUE(page_.Click(w().btnNowy));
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
  // The summary grid's cell (0, 1) must show the recounted number of complete lines after the
  // load.
  EXPECT_EQ(w().grdSuma.TextMatrix(0, 1), "2");
}

// A certificate whose numbers (certificate, bill, wagon, pipe, coating lot) and names (the
// parties, the product, the standard, the materials) stand on lines of their own, as a
// pretty-printing writer leaves them, loads as the compact one and is saved and sent as it.
TEST_F(DocumentTest, CodesAndNamesOnLinesOfTheirOwnLoadAndSaveAsTheCompactCertificate) {
  // The saved file is rewritten with the listed elements' text on lines of their own. It must load
  // silently and with trimmed values, and it must save byte-equal to the first file.
  StartWithHeader(false);
  AddLine({.length = "12,50"});
  AddLine({.pipe = "T2", .batch = "П-8"});
  const std::string path = Path("cert.xml");
  ChooseFile(path);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  const std::string compact = ReadFile(path);
  ASSERT_TRUE(page_.Click(w().btnNowy));
  // LaidOut is given every code and name element, header and line, that the certificate holds.
  Load(support::LaidOut(
      compact, {"QualityPipeCoatingSertificateNo", "RwBillNo", "Wagon", "QualityPipeSertificateNo",
                "pipeNum", "LotCoatingNo", "PipeCoatingProduser", "Consigner", "Client",
                "PipeProducer", "Vendor", "ProductDenomination", "CoatingStandard",
                "BasicLayerMaterial", "BasicAdhesiveMaterial", "BasicPrimerMaterial"}));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(c().CompleteLineCount, 2);
  EXPECT_EQ(w().txtWagon.Text(), "52047321");
  const std::string again = Path("again.xml");
  ChooseFile(again);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_EQ(ReadFile(again), compact);
  const std::optional<xml::Document> sent = c().MakeQualityPipeCoatingSertificates();
  ASSERT_TRUE(sent);
  // Building twice from the same form must give the same text, and Consigner must read back
  // without the surrounding white space.
  EXPECT_EQ(sent->Xml(), Made());
  EXPECT_EQ(sent->SelectSingleNode("//ROW/Consigner").Text(), "АО «Получатель»");
}

// A value the writers leave out as "-1" (however laid out) reads as the certificate without its
// element: the same form, and the same document built, or the same refusal.
TEST_F(DocumentTest, AValueLeftOutAsMinusOneReadsAsTheCertificateWithoutIt) {
  // One complete line is saved, and that file is the base that each element removal or "-1"
  // replacement starts from.
  StartWithHeader(false);
  AddLine({});
  const std::string path = Path("cert.xml");
  ChooseFile(path);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  const std::string compact = ReadFile(path);
  const QualityCertSurface& s = w();
  // Gathers everything a load can change into one vector: the load's messages, eight header boxes,
  // row 1's cells from kColNumber up to kColUnused, the complete-line count, the built text and
  // the build's messages.
  auto outcome = [&](const std::string& file) {
    // btnNowy before each load keeps one outcome's form from leaking into the next.
    EXPECT_TRUE(page_.Click(w().btnNowy));
    page_.ClearMessages();
    Load(file);
    std::vector<std::string> seen = page_.MessageTexts();
    for (const forms::TextBox* box :
         {&s.txtRwBillNo, &s.txtConsigner, &s.txtClient, &s.txtVendor, &s.txtWagon, &s.txtDiameter,
          &s.txtThickness, &s.txtPipeProducer}) {
      seen.push_back(box->Text());
    }
    for (int col = kColNumber; col < kColUnused; ++col) seen.push_back(Cell(1, col));
    seen.push_back(std::to_string(c().CompleteLineCount));
    page_.ClearMessages();
    seen.push_back(Made());
    for (const std::string& text : page_.MessageTexts()) seen.push_back(text);
    return seen;
  };
  for (const char* element : {"Client", "Consigner", "Vendor", "RwBillNo", "Wagon", "Diameter",
                              "pipeNum", "Length", "Weight", "CoatingThickness", "Adhesive",
                              "ImpactStrength", "DielectricalSolidity", "LotCoatingNo"}) {
    SCOPED_TRACE(element);
    // A null text removes the element. The ASSERT_NE makes sure the element was in the saved file,
    // so the case is not comparing two identical inputs.
    const std::string without = support::WithElement(compact, element, nullptr);
    ASSERT_NE(without, compact);
    const std::vector<std::string> expected = outcome(without);
    EXPECT_EQ(outcome(support::WithElement(compact, element, "-1")), expected);
    // The same "-1" with a newline and indentation around it must read as the compact "-1" and as
    // a missing element.
    EXPECT_EQ(outcome(support::WithElement(compact, element, "\n    -1\n  ")), expected);
  }
}

TEST_F(DocumentTest, AHeaderDateThatIsNoDateIsRefusedBeforeTheFormChanges) {
  struct Case {
    const char* element;
    const char* text;
    bool refused;
  };
  // "2027-02-30" and "0000-00-00" name no real day and are refused. An empty value, "-1" with
  // blanks, or a lone space and tab are taken as a date left out.
  const Case cases[] = {
      {"RWBillDate", "2027-02-30", true},
      {"RWBillDate", "0000-00-00", true},
      // A date left out, however laid out, is one the certificate has not: today.
      {"RWBillDate", "", false},
      {"RWBillDate", "\n  -1\n", false},
      {"QualityPipeCoatingSertificatesDate", " \t", false},
      {"RWBillDate", "2023-12-31", false},
      {"QualityPipeCoatingSertificatesDate", "2027-02-30", true},
      {"QualityPipeCoatingSertificatesDate", "0000-00-00", true},
      {"QualityPipeCoatingSertificatesDate", "2023-12-31", false},
      // 2023-12-31, or 23 December 2031 read day first: nobody can tell which. There is no
      // 31 February: the year comes first.
      {"QualityPipeCoatingSertificatesDate", "23-12-31", true},
      {"RWBillDate", "31-02-23", false},
  };
  StartWithHeader(false);
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.element) + " " + k.text);
    // Every case starts from a filled header and one line named "mine". After a refusal, those
    // must still be there.
    ASSERT_TRUE(page_.Click(w().btnNowy));
    FillHeader();
    AddLine({.pipe = "mine"});
    page_.ClearMessages();
    Load(std::string("<QualityPipeCoatingSertificates><ROW><Wagon>18</Wagon><") + k.element + ">" +
         k.text + "</" + k.element + "></ROW></QualityPipeCoatingSertificates>");
    if (k.refused) {
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text,
                "Загруженный рапорт по погрузке неправилен, либо не содержит всех необходимых "
                "полей.");
      EXPECT_EQ(page_.Messages()[0].title, "KVAD");
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    } else {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    }
    // A refused load leaves the one line and FillHeader's wagon. An accepted one replaces the
    // form: no lines and wagon 18. Either way a certificate can still be built.
    EXPECT_EQ(c().LineCount, k.refused ? 1 : 0);
    EXPECT_EQ(w().txtWagon.Text(), k.refused ? "52047321" : "18");
    EXPECT_NE(Made(), "(none)");
  }
}

// A partner's system may give a header date with a time of day, a zone or white space around it:
// the certificate is read by that day, and written back with the day alone.
TEST_F(DocumentTest, AHeaderDateWithATimeOrAZoneIsReadByItsDay) {
  // Dates carrying a zone, a time with or without fractions, a space or "T" separator, or
  // surrounding white space, all on 31 December 2023.
  const char* const forms[] = {"2023-12-31+03:00",
                               "2023-12-31Z",
                               "2023-12-31T10:30:00",
                               "2023-12-31 10:30",
                               "2023-12-31T23:59:59.5-05:00",
                               "\r\n\t2023-12-31\r\n",
                               " 2023-12-31T10:30:00\n",
                               "2023-12-31 10:30:00 +03:00",
                               "2023-12-31 10:30:00.0000000 +03:00",
                               "2023-12-31T10:30:00 +0300",
                               "2023-12-31 10:30:00 Z"};
  StartWithHeader(false);
  for (const char* element : {"RWBillDate", "QualityPipeCoatingSertificatesDate"}) {
    for (const char* form : forms) {
      SCOPED_TRACE(std::string(element) + " " + form);
      ASSERT_TRUE(page_.Click(w().btnNowy));
      page_.ClearMessages();
      Load(std::string("<QualityPipeCoatingSertificates><ROW><Wagon>18</Wagon><") + element + ">" +
           form + "</" + element + "><PipeCoatingDetails><pipeNum>T9</pipeNum>" +
           "</PipeCoatingDetails></ROW></QualityPipeCoatingSertificates>");
      EXPECT_THAT(page_.MessageTexts(), IsEmpty());
      EXPECT_EQ(w().txtWagon.Text(), "18");
      // The picker checked is the one that the element under test fills.
      const forms::DatePicker& picker = std::string(element) == "RWBillDate"
                                            ? w().txtRWBillDate
                                            : w().txtQualityPipeCoatingSertificatesDate;
      EXPECT_EQ(Date(picker), "2023-12-31");
      // The built text must carry the day alone, with the time and zone dropped.
      EXPECT_THAT(Made(),
                  testing::HasSubstr(std::string("<") + element + ">2023-12-31</" + element + ">"));
    }
  }
}

TEST_F(DocumentTest, LoadingTakesOnlyACertificateAndReadsWhatItHolds) {
  const std::string kLine =
      "<PipeCoatingDetails><pipeNum>T9</pipeNum><Length>12.5</Length><Weight>1000</Weight>"
      "<CoatingThickness>2.46</CoatingThickness><Adhesive>70.4</Adhesive>"
      "<ImpactStrength>5</ImpactStrength><DielectricalSolidity>20</DielectricalSolidity>"
      "<LotCoatingNo>B</LotCoatingNo></PipeCoatingDetails>";
  struct Case {
    const char* name;
    std::string file;
    const char* message;  // nullptr: none
    forms::MsgIcon icon;
    bool kept;  // the certificate before the load is still there
    int lines;
    const char* bill_date;
    const char* wagon;
  };
  // The cases are an unclosed root, a different root, an unreadable date, two ROWs whose lines are
  // both read while the wagon comes from the first, a date alone, and a date left out as "-1". The
  // first three must leave the form as it was.
  const Case cases[] = {
      {"no XML", "<QualityPipeCoatingSertificates>", "Некорректный XML формат файла",
       forms::MsgIcon::kExclamation, true, 1, "2024-03-15", "52047321"},
      {"another root", "<LoadReport/>", ".", forms::MsgIcon::kExclamation, true, 1, "2024-03-15",
       "52047321"},
      {"a date that is no date",
       "<QualityPipeCoatingSertificates><ROW><RWBillDate>вчера</RWBillDate><Wagon>1</Wagon>" +
           kLine + "</ROW></QualityPipeCoatingSertificates>",
       "Загруженный рапорт по погрузке неправилен, либо не содержит всех необходимых полей.",
       forms::MsgIcon::kCritical, true, 1, "2024-03-15", "52047321"},
      {"two ROWs, no dates",
       "<QualityPipeCoatingSertificates><ROW><Wagon>18</Wagon>" + kLine + "</ROW><ROW>" + kLine +
           "<Wagon>26</Wagon></ROW></QualityPipeCoatingSertificates>",
       nullptr, forms::MsgIcon::kNone, false, 2, "2024-03-15", "18"},
      {"dates",
       "<QualityPipeCoatingSertificates><ROW><RWBillDate>2023-12-31</RWBillDate>"
       "</ROW></QualityPipeCoatingSertificates>",
       nullptr, forms::MsgIcon::kNone, false, 0, "2023-12-31", ""},
      {"a date left out as -1 on a line of its own",
       "<QualityPipeCoatingSertificates><ROW><RWBillDate>\n  -1\n</RWBillDate>"
       "</ROW></QualityPipeCoatingSertificates>",
       nullptr, forms::MsgIcon::kNone, false, 0, "2024-03-15", ""},
  };
  StartWithHeader(false);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(page_.Click(w().btnNowy));
    FillHeader();
    // The line named "mine" marks the form from before the load. `kept` is checked by finding that
    // name in row 1.
    AddLine({.pipe = "mine"});
    page_.ClearMessages();
    Load(k.file);
    if (k.message != nullptr) {
      ASSERT_FALSE(page_.Messages().empty());
      EXPECT_EQ(page_.Messages().back().text, k.message);
      EXPECT_EQ(page_.Messages().back().icon, k.icon);
    } else {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    }
    EXPECT_EQ(c().LineCount, k.lines);
    EXPECT_EQ(Cell(1, kColPipeNumber) == "mine", k.kept);
    EXPECT_EQ(Date(w().txtRWBillDate), k.bill_date);
    EXPECT_EQ(w().txtWagon.Text(), k.wagon);
  }
  // Numbers take the columns' decimals; a line without its coating values is shaded pink.
  page_.ClearMessages();
  // One complete line and one holding only its pipe number.
  Load("<QualityPipeCoatingSertificates><ROW>" + kLine +
       "<PipeCoatingDetails><pipeNum>T10</pipeNum></PipeCoatingDetails>"
       "</ROW></QualityPipeCoatingSertificates>");
  // Each column rounds to its own decimals and shows a comma: 12.5 becomes "12,50", 1000 becomes
  // "1000,000", 2.46 becomes "2,5" and 70.4 becomes "70".
  EXPECT_EQ(Cell(1, kColLength), "12,50");
  EXPECT_EQ(Cell(1, kColWeight), "1000,000");
  EXPECT_EQ(Cell(1, kColCoatingThickness), "2,5");
  EXPECT_EQ(Cell(1, kColAdhesive), "70");
  EXPECT_EQ(Cell(2, kColLength), "");
  EXPECT_EQ(c().CompleteLineCount, 1);
  forms::Grid& g = w().grdPozycje;
  // Selects row 2's lot-coating cell, so CellBackColor reads the shade of the incomplete line.
  g.SetRow(2);
  g.SetCol(kColLotCoating);
  EXPECT_EQ(g.CellBackColor(), forms::Rgb(255, 192, 192));
}

// A line's weight or length that is no number as a file wrote it, with both separators, is kept
// as it came: shown so, its line shaded, and written back as it came, never as a text nobody
// wrote ("12.500.5").
TEST_F(DocumentTest, ALineNumberWithBothSeparatorsIsKeptAsTheFileGaveIt) {
  StartWithHeader(false);
  // "12,500.5" and "12.500,5" each hold both separators, and each is tried in the weight and the
  // length.
  for (const std::string& given : {std::string("12,500.5"), std::string("12.500,5")}) {
    for (const char* element : {"Weight", "Length"}) {
      SCOPED_TRACE(std::string(element) + " " + given);
      page_.ClearMessages();
      const std::string open = std::string("<") + element + ">";
      Load(CertificateWith(element, given));
      EXPECT_THAT(page_.Messages(), IsEmpty());
      EXPECT_EQ(Cell(1, std::string(element) == "Weight" ? kColWeight : kColLength), given);
      // The kept text does not count as a number, so the line is not complete.
      EXPECT_EQ(c().CompleteLineCount, 0);
      // The build must carry the text exactly as loaded, closed by its end tag.
      EXPECT_THAT(Made(), testing::HasSubstr(open + given + "</"));
    }
  }
}

// A coating value its column would write without decimals as "-1" (-0.5 to -1.49), the
// documents' mark of no value, stays as the file gave it, its line shaded, and is written back
// so: never saved as "-1" and lost at the next load. One that rounds past it takes its form.
TEST_F(DocumentTest, ACoatingValueWrittenAsMinusOneIsKeptAsTheFileGaveIt) {
  StartWithHeader(false);
  const struct {
    const char* given;
    const char* shown;
    int complete;
  } cases[] = {{"-0.5", "-0.5", 0}, {"-1.49", "-1.49", 0}, {"-1.5", "-2", 1}, {"-0.4", "0", 1}};
  for (const auto& k : cases) {
    for (const char* element : {"Adhesive", "ImpactStrength", "DielectricalSolidity"}) {
      SCOPED_TRACE(std::string(element) + " " + k.given);
      const std::string open = std::string("<") + element + ">";
      Load(CertificateWith(element, k.given));
      // Maps the element to its grid column, so the shown cell is read from the right place.
      const int column = std::string(element) == "Adhesive"         ? kColAdhesive
                         : std::string(element) == "ImpactStrength" ? kColImpactStrength
                                                                    : kColDielectricalSolidity;
      EXPECT_EQ(Cell(1, column), k.shown);
      EXPECT_EQ(c().CompleteLineCount, k.complete);
      EXPECT_THAT(Made(), testing::HasSubstr(open + k.shown + "</"));
    }
  }
}

// Three sends in turn: with no lines, with a line missing its adhesive, and with a complete line
// after a confirmation. Only the last posts anything.
TEST_F(DocumentTest, SendingRefusesWhatIsNotReadyAndPostsTheBuiltCertificate) {
  StartWithHeader(true);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Нет товарных позиции в высланной cертификат качества.");

  AddLine({});
  // The cell is changed directly, so CountCompleteLines is called to bring the count that the send
  // checks in line with the grid.
  w().grdPozycje.SetTextMatrix(1, kColAdhesive, "");
  c().CountCompleteLines();
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Не все товарные позиции отгружены целиком.");

  w().grdPozycje.SetTextMatrix(1, kColAdhesive, "70");
  c().CountCompleteLines();
  page_.ClearMessages();
  // The queued Yes answers the confirmation box, the first of the two messages checked below.
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[0].text, "Выслать измененный документ ?");
  EXPECT_EQ(page_.Messages()[1].text, "Документ отправлен.");
  ASSERT_EQ(portal_.Requests().size(), 1u);
  EXPECT_EQ(portal_.Requests()[0].target, kUploadPage);
  // The posted body is compared with a fresh build from the same form.
  EXPECT_EQ(portal_.Requests()[0].body, c().MakeQualityPipeCoatingSertificates()->Xml());
  EXPECT_TRUE(w().btnPrzeslij.Visible());
}

TEST_F(DocumentTest, OffLineASendSendsAndShowsNothing) {
  StartWithHeader(false);
  AddLine({});
  page_.ClearMessages();
  // The page hides the button off line; the command itself still builds and sends nothing.
  EXPECT_FALSE(w().btnPrzeslij.Visible());
  // The handler is called directly because the hidden button cannot be clicked.
  c().btnPrzeslij_Click();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_THAT(portal_.Requests(), IsEmpty());
}

TEST_F(DocumentTest, AnUnreachablePortalShowsTheRequestsBoxThenMinusOne) {
  StartWithHeader(true);
  AddLine({});
  // UploadUrl points at local port 1, where the test expects no server to answer.
  c().UploadUrl = "http://127.0.0.1:1/Upload.aspx";
  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  // Three messages: the confirmation, a box titled after SendXMLDOMRequest, then a critical box
  // ending in -1.
  ASSERT_EQ(page_.Messages().size(), 3u);
  EXPECT_EQ(page_.Messages()[1].title, "Произошла ошибка в SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[2].text, "Произошла ошибка:-1");
  EXPECT_EQ(page_.Messages()[2].icon, forms::MsgIcon::kCritical);
}

}  // namespace
}  // namespace kvad::qualitycert
