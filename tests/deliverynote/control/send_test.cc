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

// A line whose number the arithmetic cannot take, as a loaded note holds it (with its amounts).
struct UnusableCase {
  const char* name;
  const char* quantity;
  const char* price;
  const char* rate;
  const char* field;  // the field the line check names
};

class UnusableNumberTest : public SendTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableNumberTest, TheLineIsIncompleteAndNothingIsSavedOrSent) {
  const UnusableCase& k = GetParam();
  PutRow(w().grdPozycje, 1,
         {{kColNumber, "1"},
          {kColEan, "4600000000017"},
          {kColQuantity, k.quantity},
          {kColNetPrice, k.price},
          {kColRate, k.rate},
          {kColTaxAmount, "3,780"},
          {kColNetAmount, "21,000"}});
  c().LineCount = 1;
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  EXPECT_FALSE(c().FirstEmptyLineField(1));
  EXPECT_EQ(c().EmptyLineFieldName, k.field);
  EXPECT_EQ(BackColor(1, kColRate), kIncompleteLine);
  const std::string lines = "Не все обязательные поля заполнены в позициях продуктов.";
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnZapisz));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(lines));
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre(lines + "\r\nДокумент не может быть отправлен."));
  EXPECT_THAT(page_.ModalForms(), IsEmpty());
  EXPECT_EQ(Uploads(), 0);
  EXPECT_TRUE(c().Surface().Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableNumberTest,
    ::testing::Values(
        // A rate is a percentage, from 0 to 100.
        UnusableCase{"RatePastAWhole", "2", "10,5", "99999999999999999999", "Stawka VAT"},
        UnusableCase{"RateJustPastAWhole", "2", "10,5", "100,01", "Stawka VAT"},
        UnusableCase{"RateNaN", "2", "10,5", "NaN", "Stawka VAT"},
        UnusableCase{"RateBeyondDouble", "2", "10,5", "1e309", "Stawka VAT"},
        UnusableCase{"RateNegative", "2", "10,5", "-1,00", "Stawka VAT"},
        UnusableCase{"PriceBeyondDouble", "2", "1e309", "18", "Cena netto"},
        // Past the 38 whole digits a number reaches: the price, or the amounts it makes, which
        // the recalculation writes exactly and the check names from the tax on.
        UnusableCase{"PricePastTheReach", "2", "100000000000000000000000000000000000000", "18",
                     "Cena netto"},
        UnusableCase{"AmountPastTheReach", "1000", "999999999999999999999999999999999999", "18",
                     "Wartosc VAT"},
        UnusableCase{"QuantityNaN", "NaN", "10,5", "18", "Zafakturowana ilosc"}),
    [](const ::testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

// Lines whose sums reach the last digits a number holds are sent with those sums exact; a line
// that takes the gross total past the reach is refused by its net, and nothing is sent.
TEST_F(SendTest, SumsAtTheReachAreSentExactAndALineTakingThemPastIsRefused) {
  const std::string quarter = "24" + std::string(36, '9');  // a quarter of the reach, less 1
  const char* prices[] = {quarter.c_str(), quarter.c_str(), "2"};
  for (int r = 1; r <= 3; ++r) {
    PutRow(w().grdPozycje, r,
           {{kColNumber, std::to_string(r)},
            {kColEan, "4600000000017"},
            {kColQuantity, "1,000"},
            {kColNetPrice, prices[r - 1]},
            {kColRate, "100"}});
  }
  c().LineCount = 2;
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  EXPECT_TRUE(c().FirstEmptyLineField(2));
  std::vector<std::string> texts;
  AnswerForms(texts, 1, Press::kYes);
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(), ElementsAre("Документ отправлен.\rSubmission handle: \rH-9"));
  ASSERT_EQ(Uploads(), 1);
  const std::string body = portal_.Requests().back().body;
  const std::string net_sum = "4" + std::string(36, '9') + "8.000";
  const std::string gross_sum = std::string(37, '9') + "6.000";
  EXPECT_NE(body.find("<TotalNetAmount>" + net_sum + "</TotalNetAmount>"), std::string::npos)
      << body;
  EXPECT_NE(body.find("<TotalGrossAmount>" + gross_sum + "</TotalGrossAmount>"), std::string::npos)
      << body;

  // A third line of 2 at 100 % takes the gross total to 10^38.
  c().LineCount = 3;
  w().grdPozycje.SetRows(4);
  ASSERT_TRUE(page_.Click(w().btnPrzelicz));
  EXPECT_FALSE(c().FirstEmptyLineField(3));
  EXPECT_EQ(c().EmptyLineFieldName, "Wartosc Netto");
  page_.ClearMessages();
  ASSERT_TRUE(page_.Click(w().btnPrzeslij));
  EXPECT_THAT(page_.MessageTexts(),
              ElementsAre("Не все обязательные поля заполнены в позициях продуктов.\r\n"
                          "Документ не может быть отправлен."));
  EXPECT_EQ(Uploads(), 1);
}

}  // namespace
}  // namespace kvad::deliverynote
