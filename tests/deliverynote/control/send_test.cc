// The send: the header and line checks with their texts, the confirmation form with its warning
// every time, the upload and the repeat question.

#include <gmock/gmock.h>

#include "tests/deliverynote/control/note_fixture.h"

namespace kvad::deliverynote {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kUploadPage[] = "/app/Partner1/Upload.aspx";
constexpr char kAccepted[] =
    "<send-document-response><submission-status>OK</submission-status><submission-handle>H-9"
    "</submission-handle></send-document-response>";

class SendTest : public NoteTest {
 protected:
  void SetUp() override {
    NoteTest::SetUp();
    WriteParties();
    Bag("DebugLevel", "4");
    Start();
    page_.ClearMessages();
    portal_.ClearRequests();
    portal_.Answer(kUploadPage, kAccepted);
    w().txtNrFakt.SetText("Н-1");
    w().txtNrZamow.SetText("З-77");
    w().txtILNDeliveryPoint.SetCaption("4607000000019");
  }
  int Uploads() const {
    int n = 0;
    for (const support::RecordedRequest& r : portal_.Requests()) n += r.Path() == kUploadPage;
    return n;
  }
};

TEST_F(SendTest, TheWarningAsksAndYesSends) {
  AddLine({"2", "10.5", "18,00"});
  // A load's message left in the form does not replace the warning.
  c().MessageForm().lbltext1.SetCaption("Документ не был введен. Не указан номер заказа");
  std::vector<std::string> texts;
  AnswerForms(texts, 1, Press::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(texts, ElementsAre(DlgKomunikat::kWarning));
  EXPECT_FALSE(c().MessageForm().OKButton2.Visible());
  EXPECT_EQ(c().MessageForm().OKButton.Caption(), "ДА");
  EXPECT_EQ(c().MessageForm().CancelButton.Caption(), "НЕТ");
  EXPECT_EQ(Uploads(), 1);
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Документ отправлен.\rSubmission handle: \rH-9"));
  EXPECT_EQ(c().LastSentNumber, "Н-1");

  // The same number again: the repeat question instead of the form.
  page_.ClearMessages();
  page_.QueueAnswer(forms::MsgAnswer::kNo);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Необходимо переслать накладную с тем же номером еще раз.\rПродолжить?"));
  EXPECT_EQ(Uploads(), 1);
  EXPECT_TRUE(c().Surface().Enabled());
}

TEST_F(SendTest, NoSendsNothing) {
  AddLine({"2", "10.5", "18,00"});
  std::vector<std::string> texts;
  AnswerForms(texts, 1, Press::kNo);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_EQ(texts.size(), 1u);
  EXPECT_EQ(Uploads(), 0);
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(c().LastSentNumber.empty());
}

TEST_F(SendTest, AnIncompleteLineBlocksTheSendShadedAndReported) {
  AddLine({"2", "10.5", "18,00"});
  PutRow(w().grdPozycje, 2, {{kColNumber, "2"}, {kColEan, "4600000000024"}});
  c().LineCount = 2;
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Не все обязательные поля заполнены в позициях продуктов.\r\n"
                          "Документ не может быть отправлен."));
  EXPECT_EQ(BackColor(2, 23), kIncompleteLine);
  EXPECT_EQ(BackColor(1, 23), forms::kWhite);
  EXPECT_EQ(Uploads(), 0);
  EXPECT_NE(ReadFile(Path("ACMEFaktura.log")).find("Pozycja nr 2: Nie wypelnione pole"),
            std::string::npos);
}

TEST_F(SendTest, NoLinesNoSend) {
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Нет товарных позиции в высланной накладной."));
  EXPECT_EQ(Uploads(), 0);
}

TEST_F(SendTest, ARefusedUploadShowsTheStatus) {
  AddLine({"2", "10.5", "18,00"});
  portal_.Answer(kUploadPage, "<send-document-response/>");
  std::vector<std::string> texts;
  AnswerForms(texts, 1, Press::kYes);
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Произошла ошибка:-1"));
  EXPECT_TRUE(c().LastSentNumber.empty());
}

}  // namespace
}  // namespace kvad::deliverynote
