// Sending to the portal and saving to a file: the packing question, the send questions, the
// upload and its verdicts; the offered file name and the file written.

#include <gmock/gmock.h>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/portal/xml_helpers.h"
#include "tests/despatchadvice/control/despatch_fixture.h"

namespace kvad::despatch {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both the send and the save buttons show this question when a line is packed short, as
// PutPackedLine(false) arranges. The texts are compared whole, so the \r\n here and the lone \r in
// kSameNumber must stay exactly as they are.
constexpr char kPackingQuestion[] =
    "Отгруженный товар упакован не полностью.\r\nВы уверены, что хотите отправить документ в "
    "таком виде?";
constexpr char kSendQuestion[] = "Выслать составленный документ подтверждения отгрузки?";
// This question is asked instead of the send question when the number typed equals LastSentNumber,
// which only an accepted upload sets.
constexpr char kSameNumber[] =
    "Вы пытаетесь отослать документ с уже существующим номером.\rПродолжить?";

// Every test starts from a running control with a header that passes the check and an upload page
// that answers OK.
class SendSaveTest : public DespatchTest {
 protected:
  void SetUp() override {
    DespatchTest::SetUp();
    // The parties are written before Start because the start-up tests show it refuses without the
    // user and partner files.
    WriteParties();
    Start();
    DespatchSurface& s = w();
    s.txtNrAwiza.SetText("WZ/1");
    s.txtEstimatedDeliveryDate.SetValue(forms::DateTime::Date(2024, 3, 20));
    s.txtNrZam.SetText("З-77");
    // This is the default verdict; a test that wants another answers the upload page again before
    // it clicks.
    portal_.Answer(kUploadPage,
                   "<send-document-response><submission-status>OK</submission-status>"
                   "</send-document-response>");
    // Dropping the start-up's boxes and its four portal requests leaves only what the test's own
    // clicks cause, so a RequestCount() of 1 means exactly one upload.
    page_.ClearMessages();
    portal_.ClearRequests();
  }
  // One line, packed fully or not, and one package.
  void PutPackedLine(bool fully) {
    // The cells are EAN, ordered, despatched, packed and the package references. Fully packed
    // writes 5,00 against 5,000 despatched on purpose; otherwise 2,000 of 5,000 is packed. The
    // reference gives package 2 the same quantity.
    PutLines({{"4607000001001", "5,000", "5,000", fully ? "5,00" : "2,000",
               fully ? "2@P@1@5,00" : "2@P@1@2,000"}});
    forms::Grid& g = w().grdOpakowania;
    // Package 2 hangs under parent 1. Package 1 is no grid row: the writer adds it as the first
    // Packing-Sequence on its own.
    g.SetTextMatrix(1, kPackId, "2");
    g.SetTextMatrix(1, kPackParentId, "1");
    g.SetTextMatrix(1, kPackDescription, "P");
    // This serial passes the check; the refusal tests show the same number ending in 9 is refused,
    // with 8 asked for.
    g.SetTextMatrix(1, kPackSerial, "346012340000000018");
    // The count is kept equal to the number of filled package rows, as PutPackage in the writer
    // tests also does.
    c().IloscPozycjiOpak = 1;
  }
  // The advice of the fully packed line, as sent and saved.
  static std::string FullyPackedAdvice(const std::string& number) {
    // The advice date 2024-03-15 is the fixture's current date and is not set here. The Quantity
    // 5.00 keeps the two decimals of the packed cell, while the line quantities keep three, and
    // commas become points. There is no DespatchAdviceTime because the start-up leaves the time
    // empty.
    return "<Document-DespatchAdvice><DespatchAdvice-Header><DespatchAdviceNumber>" + number +
           "</DespatchAdviceNumber><DespatchAdviceDate>2024-03-15</DespatchAdviceDate>"
           "<EstimatedDeliveryDate>2024-03-20</EstimatedDeliveryDate>"
           "<BuyerOrderNumber>З-77</BuyerOrderNumber><Currency>RUR</Currency>"
           "</DespatchAdvice-Header><DespatchAdvice-Parties><Buyer><ILN>4607000000001</ILN>"
           "</Buyer><Seller><ILN>4607000000002</ILN></Seller></DespatchAdvice-Parties>"
           "<DespatchAdvice-Consignment><Packing-Sequence><PackageId>1</PackageId>"
           "</Packing-Sequence><Packing-Sequence><PackageId>2</PackageId><ParentId>1</ParentId>"
           "<SerialNumber>346012340000000018</SerialNumber></Packing-Sequence>"
           "</DespatchAdvice-Consignment><DespatchAdvice-Lines><Line>"
           "<Line-Item><LineNumber>1</LineNumber><EAN>4607000001001</EAN>"
           "<DespatchedQuantity>5.000</DespatchedQuantity><OrderedQuantity>5.000"
           "</OrderedQuantity><ItemDescription><![CDATA[Товар 1]]></ItemDescription></Line-Item>"
           "<Package-Reference><PackageId>2</PackageId><Quantity>5.00</Quantity>"
           "</Package-Reference></Line></DespatchAdvice-Lines><DespatchAdvice-Summary>"
           "<TotalAmount>0.00</TotalAmount><TotalQuantity>5.000</TotalQuantity>"
           "</DespatchAdvice-Summary></Document-DespatchAdvice>";
  }
  std::vector<std::string> Texts() const { return page_.MessageTexts(); }
};

TEST_F(SendSaveTest, AFullyPackedAdviceIsAskedForOnceAndUploaded) {
  PutPackedLine(true);
  // Answers are queued before the click that asks; this Yes answers the send question.
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(Texts(), ElementsAre(kSendQuestion, "Документ отправлен."));
  EXPECT_TRUE(c().AllPacked) << "5,000 and 5,00 are the same quantity";
  ASSERT_EQ(portal_.RequestCount(), 1u);
  const support::RecordedRequest sent = portal_.LastRequest();
  EXPECT_EQ(sent.target, "/app/Partner1/Upload.aspx");
  EXPECT_THAT(sent.HeaderValues("Cookie"), ElementsAre(kCookie));
  EXPECT_EQ(sent.body, FullyPackedAdvice("WZ/1"));
  EXPECT_EQ(c().LastSentNumber, "WZ/1");
  // After the upload the control is enabled again, and every wait cursor taken has been given
  // back.
  EXPECT_TRUE(c().Surface().Enabled());
  EXPECT_EQ(page_.WaitCursorDepth(), 0);

  // The same number again: the same-number question only.
  page_.ClearMessages();
  // A No to the same-number question ends the send: no upload happens, and the send question is
  // never asked.
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(Texts(), ElementsAre(kSameNumber));
  EXPECT_EQ(portal_.RequestCount(), 1u);
  EXPECT_TRUE(c().Surface().Enabled());
}

TEST_F(SendSaveTest, AYesToThePackingQuestionSkipsTheOrdinaryOne) {
  PutPackedLine(false);
  page_.QueueAnswer(forms::MsgAnswer::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(Texts(), ElementsAre(kPackingQuestion, "Документ отправлен."));
  // The packing question carries no icon, unlike the refusals, which show an exclamation mark.
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kNone);
  EXPECT_EQ(portal_.RequestCount(), 1u);

  page_.ClearMessages();
  // A No to the packing question stops the send at once, so the count stays at the earlier upload.
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(Texts(), ElementsAre(kPackingQuestion));
  EXPECT_EQ(portal_.RequestCount(), 1u);
}

TEST_F(SendSaveTest, TheUploadsVerdictIsShown) {
  PutPackedLine(true);
  // Each case pairs an answer of the upload page with the box it leads to. A status other than OK
  // follows the error text, and a missing status shows as -1.
  const struct {
    const char* answer;
    const char* message;
  } cases[] = {
      {"<send-document-response><submission-status>DUPLICATE</submission-status>"
       "</send-document-response>",
       "Произошла ошибка:DUPLICATE"},
      {"<send-document-response/>", "Произошла ошибка:-1"},
  };
  for (const auto& k : cases) {
    portal_.Answer(kUploadPage, k.answer);
    page_.ClearMessages();
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    ASSERT_TRUE(page_.Click(w().btnPrzeslij));
    EXPECT_THAT(Texts(), ElementsAre(kSendQuestion, k.message));
    // The verdict is the second box, after the send question, and is shown as critical.
    EXPECT_EQ(page_.Messages()[1].icon, forms::MsgIcon::kCritical);
    // A refused upload leaves LastSentNumber empty.
    EXPECT_EQ(c().LastSentNumber, "");
  }
}

TEST_F(SendSaveTest, NothingIsSentWithoutLinesOrWithABadHeader) {
  // With no lines the send is refused before any question; the text, including its space before
  // the point, is matched whole.
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(Texts(), ElementsAre("Нет позиции в документе ."));
  page_.ClearMessages();
  // An empty number with a line present is refused by the header check instead.
  w().txtNrAwiza.SetText("");
  PutPackedLine(true);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(Texts(),
              ElementsAre("В поле Номер Документа вводите номер распечатанной товарной накладной"));
  EXPECT_EQ(portal_.RequestCount(), 0u);
}

TEST_F(SendSaveTest, SaveOffersTheNumberAsFileNameAndWritesUtf8) {
  PutPackedLine(true);
  // Both slashes are kept inside the document but replaced by underscores in the offered file
  // name.
  w().txtNrAwiza.SetText("A/B\\1");
  std::string offered;
  // The handler must be in place before the click. It records the offered name, checks the name
  // box and the caption, points the dialog at a file in the test folder and confirms.
  page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [&](dialog::DlgWczytajZapisz& d) {
    offered = d.NameBox.Text();
    EXPECT_EQ(d.NameBox.Name(), "txtAwizoPlik");
    EXPECT_EQ(d.Caption(), "Записать подтверждение отгрузки");
    d.NameBox.SetText(Path("advice.xml"));
    d.OK();
  });
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  // A fully packed save asks nothing; the send question belongs to sending only.
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_EQ(offered, "Подтверждение_отгрузки_A_B_1.xml");
  const std::string saved = ReadFile(Path("advice.xml"));
  // The file holds the very advice that would be sent, followed by one line break.
  EXPECT_EQ(saved, FullyPackedAdvice("A/B\\1") + "\n");
  xml::Document back;
  // Loading the file back and reading the order number shows that the Cyrillic text survived the
  // write.
  EXPECT_TRUE(back.Load(Path("advice.xml")));
  EXPECT_EQ(portal::GetNodeValue(back, "//BuyerOrderNumber", true), "З-77");
  EXPECT_TRUE(c().Surface().Enabled());
}

TEST_F(SendSaveTest, SaveAsksWhenNotFullyPackedAndNoSavesNothing) {
  PutPackedLine(false);
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_THAT(Texts(), ElementsAre(kPackingQuestion));
  // The No came before the file dialog, so no modal form was ever opened.
  EXPECT_THAT(page_.ModalForms(), IsEmpty());
  EXPECT_TRUE(c().Surface().Enabled());
}

// What the save and the send refuse before anything is asked, uploaded or written: the first
// incomplete line, and a package whose serial number the package dialog would refuse.
class RefusedAdviceTest : public SendSaveTest {
 protected:
  // The same expectations run on both buttons. Messages are cleared before each click, so
  // Messages()[0] is that button's own refusal.
  void ExpectRefusedBoth(const std::string& message) {
    for (forms::Widget* button : std::vector<forms::Widget*>{&w().btnPrzeslij, &w().btnZapisz}) {
      SCOPED_TRACE(button->Name());
      page_.ClearMessages();
      ASSERT_TRUE(page_.Click(*button));
      EXPECT_THAT(Texts(), ElementsAre(message));
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kExclamation);
      EXPECT_THAT(page_.ModalForms(), IsEmpty()) << "no file is asked for";
      EXPECT_EQ(portal_.RequestCount(), 0u);
      EXPECT_TRUE(c().Surface().Enabled());
    }
  }
};

TEST_F(RefusedAdviceTest, AnIncompleteLineIsNamedAndNothingLeaves) {
  PutPackedLine(true);
  PutLines({{"4607000001001", "NaN", "5,000"}, {"", "2,000", "2,000"}});
  ExpectRefusedBoth(
      "Не все товарные позиции заполнены правильно.\rПозиция номер 1, поле 'OrderedQuantity'.");
  w().grdPozycje.SetTextMatrix(1, kColOrdered, "5,000");
  ExpectRefusedBoth("Не все товарные позиции заполнены правильно.\rПозиция номер 2, поле 'EAN'.");
  // A number another line has too, or none, names the line's row as well.
  w().grdPozycje.SetTextMatrix(2, kColLineNumber, "1");
  ExpectRefusedBoth(
      "Не все товарные позиции заполнены правильно.\rПозиция номер 1 в строке 2, поле 'EAN'.");
  w().grdPozycje.SetTextMatrix(2, kColLineNumber, "");
  ExpectRefusedBoth(
      "Не все товарные позиции заполнены правильно.\rПозиция в строке 2, поле 'EAN'.");
}

TEST_F(RefusedAdviceTest, APackageWhoseSerialNumberTheDialogWouldRefuseIsNamed) {
  const struct {
    const char* serial;
    const char* fault;
  } cases[] = {
      {"346012340000000019",
       "Неправильный номер палеты. Последней- контрольной цифре должно быть задано значение 8"},
      {"34601234ABC", "Неправильный номер палеты"},
      {"34601234000000001A", "Неправильный номер палеты"},
      {"", "Не заполнено поле 'серийный номер'"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.serial);
    // Each round refills the line and the package, so only the serial differs from the valid one.
    PutPackedLine(true);
    w().grdOpakowania.SetTextMatrix(1, kPackSerial, k.serial);
    // The refusal names the package by its description 'P' before the package dialog's own text.
    ExpectRefusedBoth(std::string("Упаковка 'P':\r") + k.fault);
  }
}

}  // namespace
}  // namespace kvad::despatch
