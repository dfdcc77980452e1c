/*
 * Drives AskTranslatedFile over DlgWczytajZapisz, whose title, button texts and overwrite question
 * come from the Translations by key. Each scenario installs an OnModal handler that acts while the
 * dialog is shown; answers for the nested question box are queued before the click that raises it.
 * In save mode an existing name needs a yes before it is returned, and in load mode the name box
 * is hidden and a file must be selected. A closed or declined dialog returns an empty string.
 */
#include "order/translation/translated_file_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/headless_container.h"
#include "tests/support/scoped_env.h"

namespace kvad::translation {
namespace {

namespace fs = std::filesystem;

// The name box's name, the close button's caption key and the overwrite question's key, each of
// which the tests check.
constexpr FileDialogKeys kKeys{"txtZamowieniePlik", "DlgWczytajZapisz.btmZamknij",
                               "DlgwWczytajZapisz.MsgBox1", ""};

int IndexOf(const forms::FileList& list, const std::string& name) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i) == name) return i;
  return -1;
}

class TranslatedFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One home per process, holding a.xml as the file that already exists.
    home_ = fs::temp_directory_path() / ("kvad_tfd_" + std::to_string(::getpid()));
    fs::create_directories(home_);
    std::ofstream(home_ / "a.xml") << "<Document-Order/>";
    // The profile points at this home, so the chosen paths come back as home_ joined with the file
    // name.
    profile_.emplace("USERPROFILE", home_.string());
    xml::Document answer;
    ASSERT_TRUE(answer.LoadXml(
        "<translation-response><lang>pl</lang><item><DlgWczytajZapisz.zapisz>Zapisz zamówienie"
        "</DlgWczytajZapisz.zapisz><DlgWczytajZapisz.btnZapisz>Zapisz</DlgWczytajZapisz.btnZapisz>"
        "<DlgWczytajZapisz.wczytaj>Wczytaj zamówienie</DlgWczytajZapisz.wczytaj>"
        "<DlgWczytajZapisz.btnWczytaj>Wczytaj</DlgWczytajZapisz.btnWczytaj>"
        "<DlgWczytajZapisz.btmZamknij>Zamknij</DlgWczytajZapisz.btmZamknij>"
        "<DlgwWczytajZapisz.MsgBox1>Plik istnieje. Nadpisać?</DlgwWczytajZapisz.MsgBox1>"
        "</item></translation-response>"));
    translations_.Replace(std::move(answer));
  }
  void TearDown() override { fs::remove_all(home_); }
  // Save mode, with the save title and button keys; the offered name is put into the name box.
  std::string Save(dialog::DlgWczytajZapisz& d, const std::string& offered) {
    return AskTranslatedFile(d, nullptr, translations_, dialog::Mode::kSave,
                             "DlgWczytajZapisz.zapisz", "DlgWczytajZapisz.btnZapisz", offered);
  }

  headless::HeadlessContainer page_;
  Translations translations_;
  fs::path home_;
  std::optional<support::ScopedEnv> profile_;
};

TEST_F(TranslatedFileDialogTest, SavingOverAnExistingFileAsksFirst) {
  dialog::DlgWczytajZapisz d(&page_, TranslatedFileDialogOptions(translations_, kKeys));
  // Declined, then closed: nothing is chosen.
  page_.OnModal("DlgWczytajZapisz", [this, &d](forms::Form&) {
    EXPECT_EQ(d.Caption(), "Zapisz zamówienie");
    EXPECT_EQ(d.btnWczytaj.Caption(), "Zapisz");
    ASSERT_NE(d.btmZamknij, nullptr);
    EXPECT_EQ(d.btmZamknij->Caption(), "Zamknij");
    EXPECT_EQ(d.NameBox.Name(), "txtZamowieniePlik");
    // The folder and file labels have no keys here and keep their fixed texts.
    EXPECT_EQ(d.lblDirList.Caption(), "Foldery:");
    EXPECT_EQ(d.lblFileList.Caption(), "Pliki:");
    EXPECT_EQ(d.NameBox.Text(), "order7.xml");
    d.NameBox.SetText("a.xml");
    // The answer is queued before the click, because the question box is modal and takes the next
    // queued answer.
    page_.QueueAnswer(forms::MsgAnswer::kNo);
    page_.Click(d.btnWczytaj);
    EXPECT_TRUE(d.Visible()) << "a declined file keeps the dialog open";
    page_.Click(*d.btmZamknij);
  });
  // After a declined question and the close button, nothing is chosen.
  EXPECT_EQ(Save(d, "order7.xml"), "");
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Plik istnieje. Nadpisać?");
  EXPECT_EQ(page_.Messages()[0].title, "KVAD");
  EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kQuestion);
  EXPECT_EQ(page_.Messages()[0].buttons, forms::MsgButtons::kYesNo);

  // Accepted: the existing file is chosen.
  page_.OnModal("DlgWczytajZapisz", [this, &d](forms::Form&) {
    d.NameBox.SetText("a.xml");
    page_.QueueAnswer(forms::MsgAnswer::kYes);
    page_.Click(d.btnWczytaj);
  });
  EXPECT_EQ(Save(d, "order7.xml"), (home_ / "a.xml").string());

  // Esc closes it as its close button does.
  page_.OnModal("DlgWczytajZapisz", [this, &d](forms::Form&) {
    // Escape in the name box hides the dialog as the close button does, so again nothing is
    // chosen.
    page_.PressKey(d.NameBox, forms::kKeyEscape);
    EXPECT_FALSE(d.Visible());
  });
  EXPECT_EQ(Save(d, "order7.xml"), "");

  // A new name asks nothing.
  page_.ClearMessages();
  page_.OnModal("DlgWczytajZapisz", [this, &d](forms::Form&) {
    d.NameBox.SetText("b.xml");
    page_.Click(d.btnWczytaj);
  });
  EXPECT_EQ(Save(d, "order7.xml"), (home_ / "b.xml").string());
  EXPECT_TRUE(page_.Messages().empty());
  EXPECT_TRUE(page_.Problems().empty());
}

TEST_F(TranslatedFileDialogTest, LoadingHidesTheNameBoxAndNeedsASelectedFile) {
  dialog::DlgWczytajZapisz d(&page_, TranslatedFileDialogOptions(translations_, kKeys));
  auto load = [&] {
    return AskTranslatedFile(d, nullptr, translations_, dialog::Mode::kLoad,
                             "DlgWczytajZapisz.wczytaj", "DlgWczytajZapisz.btnWczytaj");
  };
  page_.OnModal("DlgWczytajZapisz", [this, &d](forms::Form&) {
    EXPECT_EQ(d.Caption(), "Wczytaj zamówienie");
    EXPECT_EQ(d.btnWczytaj.Caption(), "Wczytaj");
    EXPECT_FALSE(d.NameBox.Visible());
    page_.Click(d.btnWczytaj);
  });
  // With no file selected, the click in load mode chooses nothing.
  EXPECT_EQ(load(), "");
  page_.OnModal("DlgWczytajZapisz", [this, &d](forms::Form&) {
    d.FileList.UserSelect(IndexOf(d.FileList, "a.xml"));
    page_.Click(d.btnWczytaj);
  });
  EXPECT_EQ(load(), (home_ / "a.xml").string());
  EXPECT_TRUE(page_.Problems().empty());
}

// Even with no translations at all, the overwrite question is still asked, exactly once.
TEST_F(TranslatedFileDialogTest, TheQuestionIsAskedAlsoWithoutItsText) {
  translations_.Replace(xml::Document());
  dialog::DlgWczytajZapisz d(&page_, TranslatedFileDialogOptions(translations_, kKeys));
  page_.OnModal("DlgWczytajZapisz", [this, &d](forms::Form&) {
    d.NameBox.SetText("a.xml");
    page_.QueueAnswer(forms::MsgAnswer::kNo);
    page_.Click(d.btnWczytaj);
    page_.Click(*d.btmZamknij);
  });
  EXPECT_EQ(Save(d, ""), "");
  EXPECT_EQ(page_.Messages().size(), 1u);
}

}  // namespace
}  // namespace kvad::translation
