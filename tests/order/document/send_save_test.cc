// Sending, saving and loading orders: the checks and questions of each road, the messages, the
// file dialog, the upload against the fake portal and the reader's mapping.

#include <gmock/gmock.h>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/numbers/picker_dates.h"
#include "platform/text/text.h"
#include "tests/order/order_fixture.h"
#include "tests/support/fixed_locale.h"
#include "tests/support/laid_out.h"

namespace kvad::order {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kSentLocations[] =
    "<Document-LocalizationsCatalog><localizations>"
    "<localization><iln>5900000000101</iln><number>Magazyn 1</number><address>Polna 1</address>"
    "</localization><localization><iln>5900000000102</iln><number>Magazyn 2</number>"
    "<address>Leśna 2</address></localization><localization><iln>5900000000103</iln>"
    "<number>Sklep 3</number><address>Kraków</address></localization>"
    "</localizations></Document-LocalizationsCatalog>";
// A location the dictionary gives no GLN, listed first, and one with its GLN.
constexpr char kLocationsWithoutGln[] =
    "<Document-LocalizationsCatalog><localizations>"
    "<localization><number>Brama bez GLN</number><address>Polna 1</address></localization>"
    "<localization><iln>5900000000101</iln><number>Magazyn 1</number><address>Leśna 2</address>"
    "</localization></localizations></Document-LocalizationsCatalog>";
constexpr char kUploadPage[] = "/app/vorne/Upload.aspx";

// An order file as another buyer's control might have written it; each case changes a part.
constexpr char kOrderFile[] =
    "<Document-Order><Order-Header><OrderNumber>ZAM/9</OrderNumber>"
    "<OrderDate>2024-03-10</OrderDate><ExpectedDeliveryDate>2024-03-20</ExpectedDeliveryDate>"
    "<ExpectedDeliveryTime>08:30</ExpectedDeliveryTime><PromotionReference/>"
    "<DocumentFunctionCode>O</DocumentFunctionCode><Remarks><![CDATA[Uwaga]]></Remarks>"
    "</Order-Header><Order-Parties><Buyer><ILN>5900000000999</ILN></Buyer><Seller>"
    "<ILN>5907777777777</ILN></Seller><DeliveryPoint><ILN>5900000000102</ILN></DeliveryPoint>"
    "<ShipFrom><ILN>5907777777770</ILN></ShipFrom></Order-Parties><Order-Lines><Line><Line-Item>"
    "<LineNumber>1</LineNumber><EAN>5901234123457</EAN><BuyerItemCode>K-1</BuyerItemCode>"
    "<SupplierItemCode/><ItemDescription><![CDATA[Kawa]]></ItemDescription><ItemType>CU</ItemType>"
    "<OrderedQuantity>2.5</OrderedQuantity><OrderedUnitPacksize>6</OrderedUnitPacksize>"
    "<UnitOfMeasure>KGM</UnitOfMeasure><OrderedUnitNetPrice>10</OrderedUnitNetPrice></Line-Item>"
    "</Line></Order-Lines><Order-Summary><TotalLines>1</TotalLines>"
    "<TotalOrderedAmount>2.500</TotalOrderedAmount></Order-Summary></Document-Order>";

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

int IndexOf(const forms::ListControl& list, const std::string& name) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == name) return i;
  return -1;
}

class OrderSendLoadTest : public OrderControlTest {
 protected:
  // A started control with three delivery points, showing a new order.
  KVADZamowienieV& StartWithLocations() {
    portal_.Enqueue(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
    portal_.Enqueue(kDictionaryPage, DictionaryAnswer("CHANGED", kSentLocations));
    return Start();
  }
  // The order ZAM/7 with two complete lines.
  KVADZamowienieV& Ready() {
    KVADZamowienieV& c = StartWithLocations();
    c.Widgets().txtNrZam.SetText("ZAM/7");
    AddLine(
        {.ean = "5901234123457", .name = "Kawa & <mielona>", .pack = "6,000", .buyer_code = "K-1"});
    AddLine({.ean = "5901234123464",
             .name = "Butelka",
             .quantity = "10",
             .price = "0,5",
             .returnable = true,
             .unit = 1});
    return c;
  }
  std::filesystem::path Home() const { return root_ / "home"; }

  // The user saves under a name in the dialog's folder (the home folder); the offered name is
  // kept in offered.
  void SaveAs(const std::string& name, std::string* offered = nullptr) {
    page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz",
                                              [this, name, offered](dialog::DlgWczytajZapisz& d) {
                                                if (offered != nullptr) *offered = d.NameBox.Text();
                                                d.NameBox.SetText(name);
                                                page_.Click(d.btnWczytaj);
                                              });
    ASSERT_TRUE(page_.Click(control_->Widgets().btnZapisz.Face()));
  }
  // The user loads a file of the dialog's folder.
  void LoadFile(const std::string& name) {
    page_.OnModalAs<dialog::DlgWczytajZapisz>(
        "DlgWczytajZapisz", [this, name](dialog::DlgWczytajZapisz& d) {
          EXPECT_EQ(d.Caption(), "DlgWczytajZapisz.wczytaj");
          EXPECT_EQ(d.btnWczytaj.Caption(), "DlgWczytajZapisz.btnWczytaj");
          EXPECT_FALSE(d.NameBox.Visible());
          d.FileList.Refresh();
          d.FileList.UserSelect(IndexOf(d.FileList, name));
          page_.Click(d.btnWczytaj);
        });
    ASSERT_TRUE(page_.Click(control_->Widgets().btnWczytaj.Face()));
  }
  void WriteHome(const std::string& name, std::string_view bytes) {
    std::ofstream(Home() / name, std::ios::binary) << bytes;
  }
  // Every cell of the lines grid, columns 0 to 10.
  std::vector<std::vector<std::string>> Lines() const {
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r <= control_->LineCount; ++r) {
      std::vector<std::string> row;
      for (int c = 0; c <= kColValue; ++c) row.push_back(Cell(r, c));
      rows.push_back(row);
    }
    return rows;
  }
  std::vector<std::string> UploadBodies() const {
    std::vector<std::string> bodies;
    for (const support::RecordedRequest& r : portal_.Requests())
      if (r.Path() == kUploadPage) bodies.push_back(r.body);
    return bodies;
  }
};

TEST_F(OrderSendLoadTest, SavedOrderLoadsBackAndIsSentAsSaved) {
  KVADZamowienieV& c = Ready();
  OrderSurface& f = c.Widgets();
  f.txtDataDost.SetValueText("2024-03-20");
  f.txtCzasDost.SetValueText("14:05");
  f.txtUwagi.SetText("Rano\r\nbrama 2");
  f.cboxDPILN.UserSelect(1);
  const std::vector<std::vector<std::string>> lines = Lines();
  const std::vector<std::string> totals = {Total(0), Total(1), Total(2)};

  std::string offered;
  SaveAs("zam7.xml", &offered);
  EXPECT_EQ(offered, "orderZAM_7.xml") << "separators of the number never reach the file name";
  EXPECT_EQ(f.txtNrZam.Text(), "ZAM/7");
  const std::string saved = ReadFile(Home() / "zam7.xml");
  EXPECT_THAT(saved, ::testing::HasSubstr("<Remarks><![CDATA[Rano\nbrama 2]]></Remarks>"));
  EXPECT_THAT(saved, ::testing::HasSubstr("<DeliveryPoint><ILN>5900000000102</ILN>"));
  EXPECT_TRUE(c.Surface().Enabled());

  page_.Click(f.btnNoweZam.Face());
  ASSERT_EQ(c.LineCount, 0);
  ASSERT_EQ(f.txtNrZam.Text(), "");

  LoadFile("zam7.xml");
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(f.txtNrZam.Text(), "ZAM/7");
  EXPECT_EQ(f.txtDataZam.Value(), forms::DateTime::Date(2024, 3, 15));
  EXPECT_EQ(f.txtDataDost.Value(), forms::DateTime::Date(2024, 3, 20));
  EXPECT_EQ(numbers::FormatTime(*f.txtCzasDost.Value()), "14:05");
  EXPECT_EQ(f.txtUwagi.Text(), "Rano\r\nbrama 2");
  EXPECT_EQ(f.cboxDPILN.Text(), "5900000000102");
  EXPECT_EQ(f.cboxDPName.Text(), "Magazyn 2");
  EXPECT_EQ(f.cboxDPAddress.Text(), "Leśna 2");
  EXPECT_EQ(Lines(), lines);
  EXPECT_EQ(c.CompleteLineCount, 2);
  EXPECT_EQ((std::vector<std::string>{Total(0), Total(1), Total(2)}), totals);
  EXPECT_EQ(f.grdPozycje.Row(), 1);
  EXPECT_EQ(f.grdPozycje.Col(), kColEan);
  EXPECT_TRUE(c.Surface().Enabled());

  // Sent: the question, the upload with the page's cookie, the portal's handle.
  portal_.Answer(kUploadPage,
                 "<send-document-response><submission-status>OK</submission-status>"
                 "<submission-handle>H-42</submission-handle></send-document-response>");
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  page_.Click(f.btnPrzeslij.Face());
  EXPECT_THAT(UploadBodies(), ElementsAre(saved.substr(0, saved.size() - 1)))
      << "the portal gets what the file holds";
  EXPECT_THAT(portal_.LastRequest().HeaderValues("Cookie"), ElementsAre(kCookie));
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[0].text, "MsgBox6");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kQuestion);
  EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);
  EXPECT_EQ(page_.Messages()[1].text, "MsgBox7\rSubmission handle: \rH-42");
  EXPECT_EQ(page_.Messages()[1].icon, forms::MsgIcon::kInformation);
  EXPECT_EQ(c.LastSentNumber, "ZAM/7");
  EXPECT_EQ(page_.WaitCursorDepth(), 0);

  // The same number again asks the other question; No sends nothing.
  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  page_.Click(f.btnPrzeslij.Face());
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox5\rCzy kontynuowaж?"));
  EXPECT_EQ(UploadBodies().size(), 1u);
  EXPECT_TRUE(c.Surface().Enabled());
  EXPECT_THAT(page_.Problems(), IsEmpty());
}

// An order file whose codes stand on lines of their own, as a pretty-printing writer leaves
// them, loads complete as the compact file does and is saved as it.
TEST_F(OrderSendLoadTest, CodesOnLinesOfTheirOwnLoadAndSaveAsTheCompactFile) {
  KVADZamowienieV& c = Ready();
  OrderSurface& f = c.Widgets();
  f.txtDataDost.SetValueText("2024-03-20");
  f.cboxDPILN.UserSelect(1);
  const std::vector<std::vector<std::string>> lines = Lines();
  SaveAs("compact.xml");
  const std::string compact = ReadFile(Home() / "compact.xml");
  WriteHome("laid_out.xml",
            support::LaidOut(compact,
                             {"OrderNumber", "DocumentFunctionCode", "ILN", "LineNumber", "EAN",
                              "BuyerItemCode", "SupplierItemCode", "ItemType", "UnitOfMeasure"}));
  page_.Click(f.btnNoweZam.Face());
  LoadFile("laid_out.xml");
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Lines(), lines);
  EXPECT_EQ(c.CompleteLineCount, 2);
  EXPECT_EQ(f.cboxDPILN.Text(), "5900000000102");
  SaveAs("again.xml");
  EXPECT_EQ(ReadFile(Home() / "again.xml"), compact);
}

TEST_F(OrderSendLoadTest, SendIsRefusedOrFailsWithItsBox) {
  struct Case {
    const char* name;
    std::function<void(KVADZamowienieV&)> prepare;
    std::string upload;                 // the portal's answer; "" leaves the page unanswered
    std::vector<std::string> messages;  // texts of the boxes, in order
    forms::MsgIcon last_icon;
    size_t uploads;
  };
  const std::string refused =
      "<send-document-response><submission-status>ERR</submission-status>"
      "</send-document-response>";
  const Case cases[] = {
      {"no number",
       [](KVADZamowienieV& c) { c.Widgets().txtNrZam.SetText(""); },
       refused,
       {"MsgBox27"},
       forms::MsgIcon::kExclamation,
       0},
      {"no lines",
       [this](KVADZamowienieV& c) {
         c.btnNoweZam_Click();
         c.Widgets().txtNrZam.SetText("1");
       },
       refused,
       {"MsgBox3"},
       forms::MsgIcon::kExclamation,
       0},
      {"an incomplete line",
       [this](KVADZamowienieV&) { AddLine({.ean = "59012A"}); },
       refused,
       {"MsgBox4"},
       forms::MsgIcon::kExclamation,
       0},
      {"refused by the portal",
       [](KVADZamowienieV&) {},
       refused,
       {"MsgBox6", "MsgBox8ERR"},
       forms::MsgIcon::kCritical,
       1},
      {"no answer",
       [](KVADZamowienieV&) {},
       "",
       {"MsgBox6", "MsgBox8-1"},
       forms::MsgIcon::kCritical,
       1},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    control_.reset();
    portal_.ClearRequests();
    if (cs.upload.empty()) {
      portal_.Answer(kUploadPage, "<html>Not found</html>", 404);
    } else {
      portal_.Answer(kUploadPage, cs.upload);
    }
    KVADZamowienieV& c = Ready();
    cs.prepare(c);
    page_.ClearMessages();
    page_.Click(c.Widgets().btnPrzeslij.Face());
    EXPECT_EQ(page_.MessageTexts(), cs.messages);
    if (!page_.Messages().empty()) {
      EXPECT_EQ(page_.Messages().back().icon, cs.last_icon);
      EXPECT_EQ(page_.Messages().back().title, "KVAD");
    }
    EXPECT_EQ(UploadBodies().size(), cs.uploads);
    EXPECT_EQ(c.LastSentNumber, "");
    EXPECT_TRUE(c.Surface().Enabled());
  }
}

TEST_F(OrderSendLoadTest, SavingChecksFirstAndWritesOnlyAChosenFile) {
  KVADZamowienieV& c = Ready();
  // A line that fails its check: refused before the dialog opens.
  AddLine({.ean = "", .name = "bez EAN"});
  page_.ClearMessages();
  page_.Click(c.Widgets().btnZapisz.Face());
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox12"));
  EXPECT_THAT(page_.ModalForms(), ::testing::Each(::testing::Ne("DlgWczytajZapisz")));

  // An order without lines is saved with empty lines and summary; closing the dialog writes
  // nothing.
  c.btnNoweZam_Click();
  c.Widgets().txtNrZam.SetText("PUSTE");
  page_.ClearMessages();
  page_.OnModal("DlgWczytajZapisz", [this](forms::Form& d) { page_.CloseByFrame(d); });
  page_.Click(c.Widgets().btnZapisz.Face());
  EXPECT_FALSE(std::filesystem::exists(Home() / "orderPUSTE.xml"));
  SaveAs("orderPUSTE.xml");
  const std::string saved = ReadFile(Home() / "orderPUSTE.xml");
  EXPECT_THAT(saved, ::testing::HasSubstr(
                         "<Order-Lines/><Order-Summary><TotalLines/><TotalOrderedAmount/>"));
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(c.Surface().Enabled());
}

// What the save leaves empty (the summary of an order without lines, a delivery time the user
// cleared) reads back as it was written: no "-1" in the totals, no made-up time, and the next
// save writes the same file.
TEST_F(OrderSendLoadTest, AnOrderSavedWithoutLinesOrTimeReadsBackAsSaved) {
  KVADZamowienieV& c = StartWithLocations();
  OrderSurface& f = c.Widgets();
  f.txtNrZam.SetText("PUSTE");
  f.txtCzasDost.SetValue(std::nullopt);
  f.cboxDPILN.UserSelect(1);
  SaveAs("puste.xml");
  const std::string saved = ReadFile(Home() / "puste.xml");
  ASSERT_THAT(saved, ::testing::HasSubstr("<ExpectedDeliveryTime/>"));
  page_.Click(f.btnNoweZam.Face());
  page_.ClearMessages();
  LoadFile("puste.xml");
  EXPECT_THAT(page_.MessageTexts(), IsEmpty());
  EXPECT_EQ((std::vector<std::string>{Total(0), Total(1), Total(2)}),
            (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(f.txtCzasDost.Value(), std::nullopt);
  SaveAs("again.xml");
  EXPECT_EQ(ReadFile(Home() / "again.xml"), saved);
}

// A location without a GLN shows as "-1" and may stand chosen from the start; it names no place
// to deliver to, so sending and saving ask for a delivery point as when none is chosen.
TEST_F(OrderSendLoadTest, ADeliveryPointWithoutAGlnIsNeitherSentNorSaved) {
  portal_.Enqueue(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
  portal_.Enqueue(kDictionaryPage, DictionaryAnswer("CHANGED", kLocationsWithoutGln));
  KVADZamowienieV& c = Start();
  OrderSurface& f = c.Widgets();
  ASSERT_EQ(f.cboxDPILN.Text(), "-1");
  f.txtNrZam.SetText("ZAM/7");
  AddLine({});
  page_.ClearMessages();
  page_.Click(f.btnPrzeslij.Face());
  page_.Click(f.btnZapisz.Face());
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox29", "MsgBox29"));
  EXPECT_EQ(c.Surface().ActiveControl(), &f.cboxDPILN);
  EXPECT_THAT(UploadBodies(), IsEmpty());
  EXPECT_THAT(page_.ModalForms(), ::testing::Each(::testing::Ne("DlgWczytajZapisz")));

  // A listed point chosen, the order is saved to it.
  f.cboxDPName.SetListIndex(IndexOf(f.cboxDPName, "Magazyn 1"));
  ASSERT_EQ(f.cboxDPILN.Text(), "5900000000101");
  page_.ClearMessages();
  SaveAs("z.xml");
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_THAT(ReadFile(Home() / "z.xml"),
              ::testing::HasSubstr("<DeliveryPoint><ILN>5900000000101</ILN></DeliveryPoint>"));
}

TEST_F(OrderSendLoadTest, LoadingMapsTheFileAndReportsWhatIsMissing) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> messages;
    forms::MsgIcon icon;  // of the box, when there is one
    const char* number;   // txtNrZam afterwards
    int lines;
    int complete_lines;
  };
  const std::string good = kOrderFile;
  const Case cases[] = {
      {"complete", good, {}, forms::MsgIcon::kNone, "ZAM/9", 1, 1},
      {"not XML",
       "<Document-Order><OrderNumber>",
       {"MsgBox9"},
       forms::MsgIcon::kExclamation,
       "STARE",
       1,
       1},
      {"not an order",
       "<Document-Invoice/>",
       {"MsgBox10"},
       forms::MsgIcon::kExclamation,
       "STARE",
       1,
       1},
      {"an order in a namespace",
       Replaced(good, "<Document-Order>", "<Document-Order xmlns=\"urn:x\">"),
       {"MsgBox10"},
       forms::MsgIcon::kExclamation,
       "STARE",
       1,
       1},
      {"no delivery date",
       Replaced(good, "<ExpectedDeliveryDate>2024-03-20</ExpectedDeliveryDate>", ""),
       {"MsgBox10bis"},
       forms::MsgIcon::kInformation,
       "ZAM/9",
       1,
       1},
      {"no delivery time",
       Replaced(good, "<ExpectedDeliveryTime>08:30</ExpectedDeliveryTime>", ""),
       {},
       forms::MsgIcon::kNone,
       "ZAM/9",
       1,
       1},
      {"no number",
       Replaced(good, "<OrderNumber>ZAM/9</OrderNumber>", "<OrderNumber/>"),
       {"MsgBox11"},
       forms::MsgIcon::kCritical,
       "",
       1,
       1},
      {"another function code",
       Replaced(good, "<DocumentFunctionCode>O</DocumentFunctionCode>",
                "<DocumentFunctionCode>R</DocumentFunctionCode>"),
       {"MsgBox11"},
       forms::MsgIcon::kCritical,
       "ZAM/9",
       1,
       1},
      // A date that names no day is named with the text the file gave, never called missing:
      // the rest of the file still comes in.
      {"an impossible date",
       Replaced(good, "<OrderDate>2024-03-10</OrderDate>", "<OrderDate>2024-13-45</OrderDate>"),
       {"Не удалось прочитать поле 'lblDataZam': \"2024-13-45\"; поле оставлено пустым.\r"
        "Проверьте эти поля перед сохранением и отправкой документа."},
       forms::MsgIcon::kExclamation,
       "ZAM/9",
       1,
       1},
      {"a quantity that is no number",
       Replaced(good, "<OrderedQuantity>2.5</OrderedQuantity>",
                "<OrderedQuantity>dwa</OrderedQuantity>"),
       {},
       forms::MsgIcon::kNone,
       "ZAM/9",
       1,
       0},
      // A line the line dialog or the quantity cell would refuse is shaded and not counted.
      {"a negative quantity",
       Replaced(good, "<OrderedQuantity>2.5</OrderedQuantity>",
                "<OrderedQuantity>-7.5</OrderedQuantity>"),
       {},
       forms::MsgIcon::kNone,
       "ZAM/9",
       1,
       0},
      {"a negative price",
       Replaced(good, "<OrderedUnitNetPrice>10</OrderedUnitNetPrice>",
                "<OrderedUnitNetPrice>-5</OrderedUnitNetPrice>"),
       {},
       forms::MsgIcon::kNone,
       "ZAM/9",
       1,
       0},
      {"a line without price",
       Replaced(good, "<OrderedUnitNetPrice>10</OrderedUnitNetPrice>", ""),
       {"MsgBox11"},
       forms::MsgIcon::kCritical,
       "ZAM/9",
       1,
       0},
      // A line element of another name, or in a namespace, is a line without values.
      {"a line of another name",
       Replaced(Replaced(good, "<Line><Line-Item>", "<Wiersz><Line-Item>"), "</Line-Item></Line>",
                "</Line-Item></Wiersz>"),
       {"MsgBox11"},
       forms::MsgIcon::kCritical,
       "ZAM/9",
       1,
       0},
      {"a line in a namespace",
       Replaced(good, "<Line><Line-Item>", "<Line xmlns=\"urn:y\"><Line-Item>"),
       {"MsgBox11"},
       forms::MsgIcon::kCritical,
       "ZAM/9",
       1,
       0},
      {"a prefixed line",
       Replaced(Replaced(good, "<Line><Line-Item>", "<p:Line xmlns:p=\"urn:y\"><Line-Item>"),
                "</Line-Item></Line>", "</Line-Item></p:Line>"),
       {"MsgBox11"},
       forms::MsgIcon::kCritical,
       "ZAM/9",
       1,
       0},
      {"a second line after one of another name",
       Replaced(good, "<Order-Lines>",
                "<Order-Lines><Wiersz><Line-Item><EAN>5901234123457</EAN></Line-Item></Wiersz>"),
       {"MsgBox11"},
       forms::MsgIcon::kCritical,
       "ZAM/9",
       2,
       1},
      // An empty element among the lines holds no value: the order without it.
      {"an empty element among the lines",
       Replaced(good, "<Order-Lines>", "<Order-Lines><Wiersz/>"),
       {},
       forms::MsgIcon::kNone,
       "ZAM/9",
       1,
       1},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    control_.reset();
    KVADZamowienieV& c = StartWithLocations();
    c.Widgets().txtNrZam.SetText("STARE");
    AddLine({});
    WriteHome("plik.xml", cs.file);
    page_.ClearMessages();
    LoadFile("plik.xml");
    EXPECT_EQ(page_.MessageTexts(), cs.messages);
    if (!page_.Messages().empty()) {
      EXPECT_EQ(page_.Messages()[0].icon, cs.icon);
    }
    EXPECT_EQ(c.Widgets().txtNrZam.Text(), cs.number);
    EXPECT_EQ(c.LineCount, cs.lines);
    EXPECT_EQ(c.CompleteLineCount, cs.complete_lines);
    EXPECT_TRUE(c.Surface().Enabled());
    EXPECT_THAT(page_.Problems(), IsEmpty());
  }
}

// A delivery point no location lists, or none at all, leaves none chosen: the box names what
// the file gives (nothing for one left out, "-1" too), and sending and saving wait for the
// user's choice.
TEST_F(OrderSendLoadTest, AnUnknownOrMissingDeliveryPointMustBeChosenBeforeSending) {
  const std::string point = "<DeliveryPoint><ILN>5900000000102</ILN></DeliveryPoint>";
  const std::pair<std::string, std::string> cases[] = {
      {"<DeliveryPoint><ILN>5900000000555</ILN></DeliveryPoint>", "5900000000555"},
      {"<DeliveryPoint><ILN/></DeliveryPoint>", ""},
      {"<DeliveryPoint/>", ""},
      {"", ""},
      {"<DeliveryPoint><ILN>-1</ILN></DeliveryPoint>", ""},
      {"<DeliveryPoint><ILN>\n  -1\n</ILN></DeliveryPoint>", ""},
  };
  for (const auto& [written, named] : cases) {
    SCOPED_TRACE(written);
    control_.reset();
    KVADZamowienieV& c = StartWithLocations();
    const OrderSurface& f = c.Widgets();
    WriteHome("obcy.xml", Replaced(kOrderFile, point, written));
    page_.ClearMessages();
    LoadFile("obcy.xml");
    EXPECT_THAT(page_.MessageTexts(),
                ElementsAre("MsgBox11\rDeliveryPoint ILN: " + named + "\rMsgBox29"));
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    for (const forms::ComboBox* combo : {&f.cboxDPILN, &f.cboxDPName, &f.cboxDPAddress}) {
      EXPECT_EQ(combo->ListIndex(), -1) << combo->Name();
      EXPECT_EQ(combo->Text(), "") << combo->Name();
    }
    EXPECT_EQ(c.CompleteLineCount, 1) << "the lines themselves are complete";
    page_.ClearMessages();
    portal_.ClearRequests();
    const size_t dialogs = page_.ModalForms().size();
    page_.Click(f.btnPrzeslij.Face());
    page_.Click(f.btnZapisz.Face());
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox29", "MsgBox29"));
    EXPECT_THAT(portal_.Requests(), IsEmpty());
    EXPECT_EQ(page_.ModalForms().size(), dialogs) << "no file dialog for the save";
  }
}

// A date with a time of day or a zone is read by its day; a time that is no time, or an empty
// one, is no time. Nothing of it stops the load: the delivery point and the lines come in.
TEST_F(OrderSendLoadTest, DatesAndTimesAreReadByTheirDayAndNeverStopTheLoad) {
  struct Case {
    std::string from;
    std::string to;
    std::vector<std::string> messages;
    std::optional<forms::DateTime> order_date;
    std::optional<forms::DateTime> delivery_date;
    std::optional<forms::DateTime> delivery_time;
  };
  const forms::DateTime ordered = forms::DateTime::Date(2024, 3, 10);
  const forms::DateTime delivered = forms::DateTime::Date(2024, 3, 20);
  const forms::DateTime today = forms::DateTime::Date(2024, 3, 15);
  auto time = [](int hour, int minute) {
    forms::DateTime t;
    t.hour = hour;
    t.minute = minute;
    return t;
  };
  const std::string order_date = "<OrderDate>2024-03-10</OrderDate>";
  const std::string delivery_date = "<ExpectedDeliveryDate>2024-03-20</ExpectedDeliveryDate>";
  const std::string delivery_time = "<ExpectedDeliveryTime>08:30</ExpectedDeliveryTime>";
  const std::string check = "Проверьте эти поля перед сохранением и отправкой документа.";
  auto unread = [](const std::string& field, const std::string& text, const std::string& instead) {
    return "Не удалось прочитать поле '" + field + "': \"" + text + "\"; " + instead + ".\r";
  };
  auto unread_time = [&](const std::string& text) {
    return unread("lblCzasDost", text, "поле оставлено пустым") + check;
  };
  auto unread_order_date = [&](const std::string& text) {
    return unread("lblDataZam", text, "поле оставлено пустым") + check;
  };
  auto unread_delivery_date = [&](const std::string& text) {
    return unread("lblDataDost", text, "поле заполнено сегодняшней датой") + check;
  };
  const Case cases[] = {
      {order_date, "<OrderDate>2024-03-10+03:00</OrderDate>", {}, ordered, delivered, time(8, 30)},
      {order_date,
       "<OrderDate>2024-03-10T09:00:00Z</OrderDate>",
       {},
       ordered,
       delivered,
       time(8, 30)},
      {delivery_date,
       "<ExpectedDeliveryDate>2024-03-22T08:00:00Z</ExpectedDeliveryDate>",
       {},
       ordered,
       forms::DateTime::Date(2024, 3, 22),
       time(8, 30)},
      {delivery_time,
       "<ExpectedDeliveryTime>09:30+03:00</ExpectedDeliveryTime>",
       {},
       ordered,
       delivered,
       time(9, 30)},
      // A time that names no time of day leaves the picker empty, and the user is told so.
      {delivery_time,
       "<ExpectedDeliveryTime>25:30</ExpectedDeliveryTime>",
       {unread_time("25:30")},
       ordered,
       delivered,
       std::nullopt},
      {delivery_time,
       "<ExpectedDeliveryTime>1000</ExpectedDeliveryTime>",
       {unread_time("1000")},
       ordered,
       delivered,
       std::nullopt},
      // A time the user cleared is saved empty and reads back as no time, never as 00:00.
      {delivery_time, "<ExpectedDeliveryTime/>", {}, ordered, delivered, std::nullopt},
      // A date the file holds that names no day is named with its text, never called missing
      // nor replaced by today unseen: the order date is left for the user to give.
      {order_date,
       "<OrderDate>2024-02-30</OrderDate>",
       {unread_order_date("2024-02-30")},
       std::nullopt,
       delivered,
       time(8, 30)},
      {order_date,
       "<OrderDate>24-03-14</OrderDate>",
       {unread_order_date("24-03-14")},
       std::nullopt,
       delivered,
       time(8, 30)},
      {order_date,
       "<OrderDate>20240310</OrderDate>",
       {unread_order_date("20240310")},
       std::nullopt,
       delivered,
       time(8, 30)},
      {order_date,
       "<OrderDate>\n\t\t\t2024-02-30\n\t\t</OrderDate>",
       {unread_order_date("2024-02-30")},
       std::nullopt,
       delivered,
       time(8, 30)},
      {delivery_date,
       "<ExpectedDeliveryDate>2024-02-30</ExpectedDeliveryDate>",
       {unread_delivery_date("2024-02-30")},
       ordered,
       today,
       time(8, 30)},
      {delivery_date,
       "<ExpectedDeliveryDate>20240320</ExpectedDeliveryDate>",
       {unread_delivery_date("20240320")},
       ordered,
       today,
       time(8, 30)},
      {order_date + delivery_date + delivery_time,
       "<OrderDate>24-03-14</OrderDate><ExpectedDeliveryDate>2024-02-30</ExpectedDeliveryDate>"
       "<ExpectedDeliveryTime>25:30</ExpectedDeliveryTime>",
       {unread("lblDataZam", "24-03-14", "поле оставлено пустым") +
        unread("lblDataDost", "2024-02-30", "поле заполнено сегодняшней датой") +
        unread("lblCzasDost", "25:30", "поле оставлено пустым") + check},
       std::nullopt,
       today,
       std::nullopt},
      // A date left out, with or without white space about its mark, keeps the words for one
      // the file lacks.
      {order_date, "<OrderDate>\n  -1\n</OrderDate>", {"MsgBox11"}, today, delivered, time(8, 30)},
      {order_date, "<OrderDate> </OrderDate>", {"MsgBox11"}, today, delivered, time(8, 30)},
      {delivery_date,
       "<ExpectedDeliveryDate>\t-1\t</ExpectedDeliveryDate>",
       {"MsgBox10bis"},
       ordered,
       today,
       time(8, 30)},
      // The whole moment in a time element is read by its time of day.
      {delivery_time,
       "<ExpectedDeliveryTime>2024-03-20T09:30:00</ExpectedDeliveryTime>",
       {},
       ordered,
       delivered,
       time(9, 30)},
      {delivery_time,
       "<ExpectedDeliveryTime>09:30 +03</ExpectedDeliveryTime>",
       {},
       ordered,
       delivered,
       time(9, 30)},
      {order_date,
       "<OrderDate>2024-03-10 09:00:00.0000000 +03:00</OrderDate>",
       {},
       ordered,
       delivered,
       time(8, 30)},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.to);
    control_.reset();
    KVADZamowienieV& c = StartWithLocations();
    const OrderSurface& f = c.Widgets();
    WriteHome("daty.xml", Replaced(kOrderFile, cs.from, cs.to));
    page_.ClearMessages();
    LoadFile("daty.xml");
    EXPECT_EQ(page_.MessageTexts(), cs.messages);
    EXPECT_EQ(f.txtDataZam.Value(), cs.order_date);
    EXPECT_EQ(f.txtDataDost.Value(), cs.delivery_date);
    EXPECT_EQ(f.txtCzasDost.Value(), cs.delivery_time);
    EXPECT_EQ(f.txtNrZam.Text(), "ZAM/9");
    EXPECT_EQ(f.cboxDPILN.Text(), "5900000000102");
    EXPECT_EQ(c.LineCount, 1);
    EXPECT_EQ(c.CompleteLineCount, 1);
    EXPECT_EQ(Cell(1, kColEan), "5901234123457");
    EXPECT_THAT(page_.Problems(), IsEmpty());
    // An order date left for the user keeps the order from being saved until one is given.
    if (!cs.order_date) {
      page_.ClearMessages();
      const std::size_t shown = page_.ModalForms().size();
      ASSERT_TRUE(page_.Click(c.Widgets().btnZapisz.Face()));
      EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{"MsgBox28"});
      EXPECT_EQ(page_.ModalForms().size(), shown) << "no save dialog";
    }
  }

  // No time at all is written empty, and sent so.
  control_.reset();
  KVADZamowienieV& c = StartWithLocations();
  WriteHome("bez.xml", Replaced(kOrderFile, delivery_time, "<ExpectedDeliveryTime/>"));
  LoadFile("bez.xml");
  const std::optional<xml::Document> again = c.MakeOrder();
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->SelectSingleNode("/Document-Order/Order-Header/ExpectedDeliveryTime").Text(),
            "");
}

// Another seller's file: its ship-from is that seller's, so the partner's own takes its place,
// and the user is told. The seller's own file keeps any ship-from it names.
TEST_F(OrderSendLoadTest, AnotherSellersShipFromGivesWayToThePartnersOwn) {
  const std::string parties =
      "<Seller><ILN>5907777777777</ILN></Seller><DeliveryPoint><ILN>5900000000102</ILN>"
      "</DeliveryPoint><ShipFrom><ILN>5907777777770</ILN></ShipFrom>";
  auto with = [&](std::string_view seller, std::string_view ship_from) {
    return Replaced(kOrderFile, parties,
                    std::string(seller) +
                        "<DeliveryPoint><ILN>5900000000102</ILN></DeliveryPoint><ShipFrom><ILN>" +
                        std::string(ship_from) + "</ILN></ShipFrom>");
  };
  struct Case {
    std::string file;
    std::vector<std::string> messages;
    const char* ship_from;
  };
  const Case cases[] = {
      {with("<Seller><ILN>4600000000088</ILN></Seller>", "4600000000088"),
       {"Заказ другого продавца (ILN 4600000000088): ILN пункта отгрузки 4600000000088 "
        "заменён на ILN продавца 5907777777777."},
       kPartnerIln},
      {with("<Seller><ILN>4600000000088</ILN></Seller>", kPartnerIln), {}, kPartnerIln},
      {with("<Seller><ILN>5907777777777</ILN></Seller>", "5907777777770"), {}, "5907777777770"},
      {with("", "5907777777770"), {}, "5907777777770"},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.file);
    control_.reset();
    KVADZamowienieV& c = StartWithLocations();
    WriteHome("obcy.xml", cs.file);
    page_.ClearMessages();
    LoadFile("obcy.xml");
    EXPECT_EQ(page_.MessageTexts(), cs.messages);
    EXPECT_EQ(c.Widgets().txtILNPunktuWys.Text(), cs.ship_from);
    EXPECT_EQ(c.CompleteLineCount, 1);
    const std::optional<xml::Document> order = c.MakeOrder();
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(order->SelectSingleNode("/Document-Order/Order-Parties/Seller/ILN").Text(),
              kPartnerIln);
    EXPECT_EQ(order->SelectSingleNode("/Document-Order/Order-Parties/ShipFrom/ILN").Text(),
              cs.ship_from);
  }
}

// A price with more than two decimals keeps them, in the line, its value and the document.
TEST_F(OrderSendLoadTest, ALoadedPriceKeepsItsOwnDecimals) {
  KVADZamowienieV& c = StartWithLocations();
  WriteHome("cena.xml",
            Replaced(kOrderFile, "<OrderedUnitNetPrice>10<", "<OrderedUnitNetPrice>54.2049<"));
  LoadFile("cena.xml");
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(Cell(1, kColPrice), "54,2049");
  EXPECT_EQ(Cell(1, kColValue), "135,51");
  EXPECT_EQ(Total(2), "135,51");
  const std::optional<xml::Document> again = c.MakeOrder();
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(
      again->SelectSingleNode("/Document-Order/Order-Lines/Line/Line-Item/OrderedUnitNetPrice")
          .Text(),
      "54.2049");
}

// A file's quantity or pack size that its 3 decimals carry past the reach of a number, as the
// line dialog refuses it, and a line whose quantity takes the order's total quantity, or whose
// value (quantity x price) takes the order's value past it: the line is kept as the file gave it,
// shaded and refused, so neither such a quantity nor such a total is saved or sent.
TEST_F(OrderSendLoadTest, AQuantityOrATotalPastTheReachRefusesItsLine) {
  const std::string b = std::string(38, '9') + ".9996";
  const std::string nines = std::string(38, '9') + ".999";
  const std::string second_line =
      "<Line><Line-Item><LineNumber>2</LineNumber><EAN>5901234123464</EAN>"
      "<OrderedQuantity>1</OrderedQuantity><OrderedUnitNetPrice>1</OrderedUnitNetPrice>"
      "</Line-Item></Line></Order-Lines>";
  const struct {
    std::string name;
    std::string file;
    int refused_row;
  } cases[] = {
      {"quantity", Replaced(kOrderFile, ">2.5<", ">" + b + "<"), 1},
      {"pack size",
       Replaced(kOrderFile, "<OrderedUnitPacksize>6<", "<OrderedUnitPacksize>" + b + "<"), 1},
      {"total",
       Replaced(Replaced(Replaced(kOrderFile, ">2.5<", ">" + nines + "<"),
                         "<OrderedUnitNetPrice>10<", "<OrderedUnitNetPrice>0<"),
                "</Order-Lines>", second_line),
       2},
      {"value",
       Replaced(Replaced(kOrderFile, ">2.5<", ">1" + std::string(20, '0') + "<"),
                "<OrderedUnitNetPrice>10<", "<OrderedUnitNetPrice>1" + std::string(20, '0') + "<"),
       1},
      {"total value",
       Replaced(Replaced(Replaced(kOrderFile, ">2.5<", ">1<"), "<OrderedUnitNetPrice>10<",
                         "<OrderedUnitNetPrice>" + std::string(38, '9') + ".99<"),
                "</Order-Lines>", second_line),
       2},
  };
  KVADZamowienieV& c = StartWithLocations();
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    WriteHome("duzo.xml", k.file);
    page_.ClearMessages();
    LoadFile("duzo.xml");
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(c.CompleteLineCount, c.LineCount - 1);
    EXPECT_EQ(control_->Widgets().grdPozycje.FormatAt(k.refused_row, kColEan).back_color,
              kLineIncomplete);
    if (k.name == "quantity") {
      EXPECT_EQ(Cell(1, kColQuantity), b);
    }
    page_.ClearMessages();
    ASSERT_TRUE(page_.Click(control_->Widgets().btnZapisz.Face()));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox12"));
    page_.ClearMessages();
    ASSERT_TRUE(page_.Click(control_->Widgets().btnPrzeslij.Face()));
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox4"));
  }
}

// An order file without a declaration is in the code page of the user's language where that
// names one of the documents' code pages, else in that of the language the translation answer
// names, the Cyrillic one when it names none or one of no such code page.
TEST_F(OrderSendLoadTest, AFileWithoutDeclarationIsReadInTheOrdersLanguage) {
  const struct {
    const char* user_language;
    const char* lang;
    const char* code_page;
    const char* remark;
  } cases[] = {
      {"", "pl", "windows-1250", "Łódź"},        {"en", "pl", "windows-1250", "Łódź"},
      {"en", "et", "windows-1257", "Pärnu õlu"}, {"", "ru", "windows-1251", "Чай зелёный"},
      {"", "", "windows-1251", "Чай зелёный"},   {"en", "en", "windows-1251", "Чай зелёный"},
      {"de", "", "windows-1251", "Чай зелёный"}, {"ru", "pl", "windows-1251", "Чай зелёный"},
      {"pl", "ru", "windows-1250", "Łódź"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.user_language) + ", lang '" + k.lang + "'");
    const support::ScopedLanguage user_language(k.user_language);
    portal_.Enqueue(kDictionaryPage, DictionaryAnswer("UNCHANGED"));
    portal_.Enqueue(kDictionaryPage, DictionaryAnswer("CHANGED", kSentLocations));
    const OrderSurface& f = Start(IdentityAnswer(k.lang)).Widgets();
    WriteHome("stare.xml", Replaced(kOrderFile, "<![CDATA[Uwaga]]>",
                                    "<![CDATA[" + text::FromUtf8(k.remark, k.code_page) + "]]>"));
    LoadFile("stare.xml");
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(f.txtUwagi.Text(), k.remark);
  }
}

TEST_F(OrderSendLoadTest, ALoadedFileFillsTheHeaderAndTheLines) {
  const support::ScopedLanguage polish("pl");  // the old remark is in the Polish code page
  KVADZamowienieV& c = StartWithLocations();
  const OrderSurface& f = c.Widgets();
  // No delivery time; an old code-page remark.
  std::string file = Replaced(kOrderFile, "<ExpectedDeliveryTime>08:30</ExpectedDeliveryTime>", "");
  file = Replaced(file, "<![CDATA[Uwaga]]>",
                  "<![CDATA[\xA3\xF3"
                  "d\x9F\nPolna]]>");
  WriteHome("stare.xml", file);
  LoadFile("stare.xml");
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(f.txtDataZam.Value(), forms::DateTime::Date(2024, 3, 10));
  EXPECT_EQ(f.txtCzasDost.Value(), forms::DateTime{});
  EXPECT_EQ(f.txtUwagi.Text(), "Łódź\r\nPolna");
  EXPECT_EQ(f.cboxDPILN.Text(), "5900000000102");
  EXPECT_EQ(f.txtILNPunktuWys.Text(), "5907777777770");
  EXPECT_EQ(f.lblILNKupWart.Caption(), kOwnIln) << "the file's buyer is not read";
  EXPECT_THAT(Lines(), ElementsAre(ElementsAre("1", "5901234123457", "Kawa", "2,500", "10,00", "CU",
                                               "K-1", "", "KGM", "6,000", "25,00")));
  EXPECT_EQ(Total(0), "1");
  EXPECT_EQ(Total(1), "2,500");
  EXPECT_EQ(Total(2), "25,00");

  // A line that fails its check is shaded and keeps the order from being sent.
  WriteHome("zle.xml", Replaced(kOrderFile, "<EAN>5901234123457</EAN>", "<EAN>59012A</EAN>"));
  LoadFile("zle.xml");
  const forms::Grid& grid = f.grdPozycje;
  EXPECT_EQ(grid.FormatAt(1, kColEan).back_color, std::optional<forms::Color>(kLineIncomplete));
  EXPECT_EQ(grid.FormatAt(1, kColValue).back_color, std::optional<forms::Color>(kLineIncomplete));
  EXPECT_EQ(Total(0), "0");
  page_.Click(f.btnPrzeslij.Face());
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox4"));
}

// An order file in the Polish code page whose only letters beyond ASCII are "PÓŁKA": every byte
// of it happens to be well-formed UTF-8 ("ÓŁ" reads as U+04E3), yet it is shown, saved and sent
// as the Polish text it is, whether the user's language names the code page or the
// translation's does.
TEST_F(OrderSendLoadTest, AFileOfTheCodePageThatIsWellFormedUtf8IsReadInItsCodePage) {
  for (const char* language : {"", "pl"}) {
    SCOPED_TRACE(std::string("language '") + language + "'");
    const support::ScopedLanguage user_language(language);
    KVADZamowienieV& c = StartWithLocations();
    const OrderSurface& f = c.Widgets();
    page_.ClearMessages();
    WriteHome("polka.xml",
              text::FromUtf8(Replaced(kOrderFile, "<![CDATA[Kawa]]>", "<![CDATA[PÓŁKA]]>"),
                             "windows-1250"));
    LoadFile("polka.xml");
    EXPECT_THAT(page_.Messages(), IsEmpty());
    EXPECT_EQ(Cell(1, kColDescription), "PÓŁKA");

    SaveAs("polka2.xml");
    xml::Document saved;
    ASSERT_TRUE(saved.LoadBytes(ReadFile(Home() / "polka2.xml")));
    const std::string name = "/Document-Order/Order-Lines/Line/Line-Item/ItemDescription";
    EXPECT_EQ(saved.SelectSingleNode(name).Text(), "PÓŁKA");

    page_.ClearMessages();
    portal_.Answer(kUploadPage,
                   "<send-document-response><submission-status>OK</submission-status>"
                   "<submission-handle>H-7</submission-handle></send-document-response>");
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    page_.Click(f.btnPrzeslij.Face());
    ASSERT_FALSE(UploadBodies().empty());
    xml::Document sent;
    ASSERT_TRUE(sent.LoadBytes(UploadBodies().back()));
    EXPECT_EQ(sent.SelectSingleNode(name).Text(), "PÓŁKA");
    EXPECT_THAT(page_.MessageTexts(), ElementsAre("MsgBox6", "MsgBox7\rSubmission handle: \rH-7"));
  }
}

}  // namespace
}  // namespace kvad::order
