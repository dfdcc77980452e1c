// Sending the catalogue: the questions, the checks of the lines and the portal's verdict.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/productcatalogue/products_fixture.h"

namespace kvad::products {
namespace {

using SendTest = ProductsTest;

// The question before a catalogue without lines goes when the translation has none, in Russian.
constexpr char kNoLinesQuestion[] =
    "Нехватка продуктов в пересылаемом каталоге продуктов.\rПродолжить?";
// The portal's answer to an accepted upload; an accepted send ends with the box MsgBox6 followed
// by its handle, "H-7".
constexpr char kAccepted[] =
    "<send-document-response><submission-status>OK</submission-status>"
    "<submission-handle>H-7</submission-handle></send-document-response>";

// Each case starts a new catalogue numbered K-1, puts its lines, sets the number sent last, queues
// the user's answers and clicks send; then it checks the boxes in order, whether one request went
// out, and the number recorded as sent.
TEST_F(SendTest, EachCaseOfThisControl) {
  StartWithTexts();
  // Name, price and VAT rate make a line complete; a line with only a name, as "Tea" below, stops
  // the send with MsgBox3 before any question is asked.
  const std::vector<std::pair<int, std::string>> complete = {
      {kColName, "Milk"}, {kColPrice, "1,00"}, {kColVatRate, "20"}};
  // lines holds each line as (column, text) cells; answers are taken in the order the question
  // boxes come; boxes are the texts expected in order; sent is whether exactly one request reached
  // the portal.
  struct Case {
    const char* name;
    std::vector<std::vector<std::pair<int, std::string>>> lines;
    std::string last_sent;
    std::vector<forms::MsgAnswer> answers;
    std::string portal;
    std::vector<std::string> boxes;
    bool sent;
  };
  // For "no lines, yes", MsgBox2 (no lines) gets yes, then MsgBox5 (send a new number) gets yes,
  // then MsgBox6 shows "H-7". When the number sent last is also K-1, MsgBox4 is asked instead of
  // MsgBox5. For "<html/>", the request goes out but only MsgBox1 with ": -1" follows.
  const Case cases[] = {
      {"no lines, no", {}, "", {forms::MsgAnswer::kNo}, kAccepted, {T("MsgBox2")}, false},
      {"no lines, yes",
       {},
       "",
       {forms::MsgAnswer::kYes, forms::MsgAnswer::kYes},
       kAccepted,
       {T("MsgBox2"), T("MsgBox5"), T("MsgBox6") + "H-7"},
       true},
      {"an incomplete line",
       {complete, {{kColName, "Tea"}}},
       "",
       {},
       kAccepted,
       {T("MsgBox3")},
       false},
      {"the first number",
       {complete},
       "",
       {},
       kAccepted,
       {T("MsgBox5"), T("MsgBox6") + "H-7"},
       true},
      {"the number sent last",
       {complete},
       "K-1",
       {},
       kAccepted,
       {T("MsgBox4"), T("MsgBox6") + "H-7"},
       true},
      {"the user says no",
       {complete},
       "",
       {forms::MsgAnswer::kNo},
       kAccepted,
       {T("MsgBox5")},
       false},
      {"an answer without status",
       {complete},
       "",
       {},
       "<html/>",
       {T("MsgBox5"), T("MsgBox1") + ": -1"},
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    w().btnNowy.Face().UserClick();
    w().txtNrProd.SetText("K-1");
    if (!k.lines.empty()) PutLines(k.lines);
    // The number sent last is set directly, so it picks the question: "K-1" equals the typed
    // number and gives MsgBox4, while "" gives MsgBox5.
    c().LastSentNumber = k.last_sent;
    portal_.Answer(kUploadPage, k.portal);
    portal_.ClearRequests();
    page_.ClearMessages();
    for (forms::MsgAnswer answer : k.answers) page_.QueueAnswer(answer);
    w().btnPrzeslij.Face().UserClick();
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    EXPECT_EQ(portal_.RequestCount(), k.sent ? 1u : 0u);
    // A catalogue sent without lines still carries an empty TotalLines element.
    if (k.sent && k.lines.empty()) {
      EXPECT_NE(portal_.LastRequest().body.find("<TotalLines/>"), std::string::npos);
    }
    EXPECT_TRUE(w().Enabled());
    // A send counts as accepted only when the last box is MsgBox6 with the handle. Only then does
    // the recorded number become K-1; after "an answer without status" it stays "".
    const bool accepted = !k.boxes.empty() && k.boxes.back() == T("MsgBox6") + "H-7";
    EXPECT_EQ(c().LastSentNumber, accepted ? "K-1" : k.last_sent);
  }
}

// A translation without the questions before a send: the catalogue still goes only once the
// user agreed, asked in the control's own words.
TEST_F(SendTest, AQuestionTheTranslationLacksIsAskedInTheControlsWords) {
  // Asked in Russian, the system's language: a user who cannot read a question cannot answer it.
  constexpr char kSendQuestion[] = "Выслать образованный каталог продуктов?";
  constexpr char kSendAgainQuestion[] =
      "Вы пытаетесь отослать документ с уже существующим номером.\rПродолжить?";
  WriteParties();
  AnswerPortal();
  // The translation lacks both send questions, so the control asks them in its own Russian words.
  portal_.Answer(kTranslationPage, AllTextsBut({"MsgBox4", "MsgBox5"}));
  Start();
  // One complete line, so no question about missing lines comes before the send question. The loop
  // clicks no new catalogue, so this line stays through every case.
  PutLines({{{kColName, "Milk"}, {kColPrice, "1,00"}, {kColVatRate, "20"}}});
  portal_.Answer(kUploadPage, kAccepted);
  struct Case {
    const char* name;
    std::string last_sent;
    forms::MsgAnswer answer;
    std::vector<std::string> boxes;
    bool sent;
  };
  const Case cases[] = {
      {"a new number, no", "", forms::MsgAnswer::kNo, {kSendQuestion}, false},
      {"the number sent last, no", "K-1", forms::MsgAnswer::kNo, {kSendAgainQuestion}, false},
      {"a new number, yes",
       "",
       forms::MsgAnswer::kYes,
       {kSendQuestion, T("MsgBox6") + "H-7"},
       true},
      {"the number sent last, yes",
       "K-1",
       forms::MsgAnswer::kYes,
       {kSendAgainQuestion, T("MsgBox6") + "H-7"},
       true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    w().txtNrProd.SetText("K-1");
    c().LastSentNumber = k.last_sent;
    portal_.ClearRequests();
    page_.ClearMessages();
    page_.QueueAnswer(k.answer);
    w().btnPrzeslij.Face().UserClick();
    EXPECT_EQ(page_.MessageTexts(), k.boxes);
    // Whatever the answer, the first box must be a yes/no question titled KVAD.
    ASSERT_FALSE(page_.Messages().empty());
    EXPECT_EQ(page_.Messages()[0].title, "KVAD");
    EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kQuestion);
    EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);
    EXPECT_EQ(portal_.RequestCount(), k.sent ? 1u : 0u);
  }
}

// Without a connection, no translation is fetched and no request is made.
TEST_F(SendTest, OffLineTheCatalogueIsBuiltAndNothingSent) {
  WriteParties();
  StartOffLine();
  w().txtNrProd.SetText("K-1");
  c().btnPrzeslij_Click();
  // The question of a catalogue without lines, in the control's words: off line no translation
  // gives it.
  EXPECT_EQ(page_.MessageTexts(), std::vector<std::string>{kNoLinesQuestion});
  EXPECT_EQ(portal_.RequestCount(), 0u);
}

TEST_F(SendTest, ACatalogueWithoutLinesIsSentOnlyOnYesToItsQuestion) {
  WriteParties();
  AnswerPortal();
  // Only the no-lines question is missing from the translation, so it appears in the control's
  // words.
  portal_.Answer(kTranslationPage, AllTextsBut({"MsgBox2"}));
  Start();
  portal_.Answer(kUploadPage, kAccepted);
  for (const forms::MsgAnswer answer : {forms::MsgAnswer::kNo, forms::MsgAnswer::kYes}) {
    w().txtNrProd.SetText("K-1");
    portal_.ClearRequests();
    page_.ClearMessages();
    page_.QueueAnswer(answer);
    // This second yes answers the send question that follows when the first answer is yes.
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    w().btnPrzeslij.Face().UserClick();
    ASSERT_FALSE(page_.MessageTexts().empty());
    EXPECT_EQ(page_.MessageTexts()[0], kNoLinesQuestion);
    // A no to the no-lines question stops the send; a yes lets exactly one request go out.
    EXPECT_EQ(portal_.RequestCount(), answer == forms::MsgAnswer::kYes ? 1u : 0u);
  }
}

}  // namespace
}  // namespace kvad::products
