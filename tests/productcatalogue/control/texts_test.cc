// The translated interface: captions, titles and list items from the portal's answer, empty
// ones where it has no text and off line, and the error boxes titled with MsgBox1.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/shell/document_control_base.h"
#include "tests/productcatalogue/products_fixture.h"

namespace kvad::products {
namespace {

using TextsTest = ProductsTest;

std::string VersionNumber() {
  const shell::LibraryVersion v = shell::Version();
  return std::to_string(v.major) + "." + std::to_string(v.minor) + ".0." +
         std::to_string(v.revision);
}

TEST_F(TextsTest, OnLineTheAnswersTextsStandWhereTheyBelong) {
  WriteParties();
  AnswerPortal();
  // A small answer: a few keys only.
  portal_.Answer(kTranslationPage,
                 TranslationAnswer("<btnDodaj>Add</btnDodaj><lblNrProd>Number</lblNrProd>"
                                   "<lblVersion>Version</lblVersion><grdPozycje2>Name</grdPozycje2>"
                                   "<grdSuma0>Complete</grdSuma0><MsgBox1>Error in</MsgBox1>"));
  Start();
  EXPECT_EQ(w().btnDodaj.Caption(), "Add");
  EXPECT_EQ(w().lblNrProd.Caption(), "Number");
  EXPECT_EQ(w().btnNowy.Caption(), "");  // missing: empty, no fallback
  EXPECT_EQ(w().lblVersion.Caption(), "Version " + VersionNumber());
  EXPECT_EQ(w().grdPozycje.TextMatrix(0, kColName), "Name");
  EXPECT_EQ(w().grdPozycje.TextMatrix(0, kColEan), "");
  EXPECT_EQ(w().grdSuma.TextMatrix(0, kSumTitle), "Complete");
  EXPECT_EQ(w().txtDataProd.TextFont().charset, translation::kCharsetCyrillic);
  EXPECT_TRUE(page_.Messages().empty());
  // The translation request goes without the cookie; the others with it.
  const std::vector<support::RecordedRequest> requests = portal_.Requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests[0].target, "/app/Translation.aspx?format=xml");
  EXPECT_EQ(requests[0].body,
            "<translation-request><document-name>KVADProdukty</document-name>"
            "</translation-request>");
  EXPECT_FALSE(requests[0].HasHeader("Cookie"));
  EXPECT_TRUE(requests[1].HasHeader("Cookie"));

  // A routine's error box: the text of MsgBox1, a blank and the routine.
  w().grdPozycje.SetCols(3);  // the layout broken under the header routine
  c().LineCount = 1;
  c().ZatwierdzPozycje(1);
  ASSERT_FALSE(page_.Messages().empty());
  EXPECT_EQ(page_.Messages().back().title, "Error in ZatwierdzPozycje()");
}

TEST_F(TextsTest, TheFileDialogsListLabelsDoNotFollowTheAnswersLanguage) {
  WriteParties();
  AnswerPortal();
  std::string answer = AllTexts();
  answer.insert(answer.find("<item>"), "<lang>en</lang>");
  portal_.Answer(kTranslationPage, answer);
  Start();
  page_.OnModalAs<dialog::DlgWczytajZapisz>("DlgWczytajZapisz", [](dialog::DlgWczytajZapisz& d) {
    EXPECT_EQ(d.Caption(), T("DlgWczytajZapisz_Title"));
    EXPECT_EQ(d.lblDirList.Caption(), "Папки:");
    EXPECT_EQ(d.lblFileList.Caption(), "Файлы:");
    d.Hide();
  });
  w().btnWczytaj.Face().UserClick();
  EXPECT_EQ(page_.ModalForms(), std::vector<std::string>{"DlgWczytajZapisz"});
}

TEST_F(TextsTest, OffLineEveryCaptionIsEmpty) {
  WriteParties();
  StartOffLine();
  for (forms::CompositeButton* button :
       {&w().btnDodaj.Face(), &w().btnNowy.Face(), &w().btnPrzeslij.Face()}) {
    EXPECT_EQ(button->Caption(), "") << button->Name();
  }
  EXPECT_EQ(w().LabDaneNaglowka.Caption(), "");
  EXPECT_EQ(w().lblILNOdbiorca.Caption(), "");
  EXPECT_EQ(w().lblVersion.Caption(), " " + VersionNumber());
  for (int col = 0; col < kColUnused; ++col) EXPECT_EQ(w().grdPozycje.TextMatrix(0, col), "");
  EXPECT_EQ(w().lblOnLineStatus.Caption(), "Off-Line");
  EXPECT_FALSE(w().btnPrzeslij.Face().Visible());
  EXPECT_EQ(portal_.RequestCount(), 0u);
  // The header holds the parties, and the line dialog has not been made.
  EXPECT_EQ(w().lblILNNadawcaWart.Caption(), kOwnIln);
  EXPECT_EQ(w().lblILNOdbiorcaWart.Caption(), kPartnerIln);
  EXPECT_FALSE(c().IsLineDialogLoaded());
}

TEST_F(TextsTest, AnAnswerThatIsNoXmlLeavesEveryTextEmptyAndSaysNothing) {
  WriteParties();
  AnswerPortal();
  portal_.Answer(kTranslationPage, "<html>Server error</html");
  Start();
  EXPECT_EQ(w().btnDodaj.Caption(), "");
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_TRUE(w().Enabled());
}

TEST_F(TextsTest, AnUnreachablePortalIsBoxedUnderEachRequestsOwnTitle) {
  WriteParties();
  page_.SetPageUrl("http://127.0.0.1:9/app/Products/Catalogue.aspx");
  Start();
  // The translation request, then the partners request; every caption stays empty, and the
  // start-up's stop is said in the control's own words.
  ASSERT_EQ(page_.Messages().size(), 3u);
  EXPECT_EQ(page_.Messages()[0].title, "Viga tekkis SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[1].title, "Viga tekkis w SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[2].text, "Неправильный XML формат файла партнера.");
  EXPECT_EQ(w().btnDodaj.Caption(), "");
  EXPECT_FALSE(w().Enabled());
}

// The translation answer in the portal's old code page without a declaration puts the same texts
// in place as its UTF-8 twin, whatever the user's language.
TEST_F(TextsTest, ATranslationInTheOldCodePageGivesTheTextsOfItsUtf8Twin) {
  const auto start = [&](const std::optional<std::string>& code_page) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    WriteParties();
    AnswerPortal();
    portal_.AnswerInCodePage(code_page);
    portal_.Answer(kTranslationPage,
                   TranslationAnswer("<lang>ru</lang><btnDodaj>Добавить</btnDodaj>"
                                     "<lblNrProd>Номер каталога</lblNrProd><lblVersion>Версия"
                                     "</lblVersion><grdPozycje2>Наименование</grdPozycje2>"
                                     "<grdSuma0>Полных «строк»</grdSuma0>"));
    page_.ClearMessages();
    Start();
    portal_.AnswerInCodePage(std::nullopt);
    std::vector<std::string> outcome = page_.MessageTexts();
    for (const std::string& text :
         {w().btnDodaj.Caption(), w().lblNrProd.Caption(), w().lblVersion.Caption(),
          w().grdPozycje.TextMatrix(0, kColName), w().grdSuma.TextMatrix(0, kSumTitle)}) {
      outcome.push_back(text);
    }
    return outcome;
  };
  for (const char* language : {"", "ru", "pl"}) {
    SCOPED_TRACE(std::string("language '") + language + "'");
    const support::ScopedLanguage user_language(language);
    const std::vector<std::string> utf8 = start(std::nullopt);
    EXPECT_EQ(utf8,
              (std::vector<std::string>{"Добавить", "Номер каталога", "Версия " + VersionNumber(),
                                        "Наименование", "Полных «строк»"}));
    EXPECT_EQ(start("windows-1251"), utf8);
  }
}

}  // namespace
}  // namespace kvad::products
