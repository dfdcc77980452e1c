// The file dialog on a real folder tree, driven as a user drives it: each modal use is
// answered by a handler that clicks in the lists and on the pictures or buttons.

#include "framework/dialog/dlg_wczytaj_zapisz.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/store/offline_folder.h"
#include "tests/support/headless_container.h"
#include "tests/support/scoped_env.h"

namespace kvad::dialog {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using support::ScopedEnv;

// Gathers every entry of a list control in index order, so a whole list can be compared with
// ElementsAre; an empty control gives an empty vector.
std::vector<std::string> Items(const forms::ListControl& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

// Linear search by exact text. When the item is absent it records a non-fatal failure and returns
// 0, so the test goes on acting on the first entry instead of stopping.
int IndexOf(const forms::ListControl& list, const std::string& item) {
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == item) return i;
  }
  ADD_FAILURE() << item << " is not listed";
  return 0;
}

// Each test gets a throw-away folder tree, with the environment pointed into it, and one dialog
// that is reused by every Ask in that test.
class DlgWczytajZapiszTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps parallel runs apart; remove_all first clears a tree left
    // behind by an aborted run.
    root = fs::temp_directory_path() / ("kvad_dialog_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    home = root / "home";
    // create_directories also makes home and root on the way to docs.
    fs::create_directories(home / "docs");
    fs::create_directories(root / "config");
    // Two .xml files and one .txt file: the tests expect only b.xml and faktura.xml to be listed,
    // so notes.txt checks the filter.
    for (const char* name : {"faktura.xml", "b.xml", "notes.txt"})
      std::ofstream(home / name) << "x";
    std::ofstream(home / "docs" / "c.xml") << "x";
    // The dialog's home folder is taken from USERPROFILE here, and XDG_CONFIG_HOME keeps stored
    // settings inside the tree. Both are optional so a test can undo one early.
    profile.emplace("USERPROFILE", home.string());
    config.emplace("XDG_CONFIG_HOME", (root / "config").string());
  }
  void TearDown() override {
    // The dialog is unloaded before its folders are removed.
    dlg.Unload();
    fs::remove_all(root);
  }

  // One use, answered by handler (none: the user closes the dialog by its frame).
  std::string Ask(FileRequest request, std::function<void(DlgWczytajZapisz&)> handler = nullptr) {
    // The handler is registered before AskForFile because AskForFile shows the dialog modally and
    // only returns once it is hidden again; the host calls the handler while the dialog is up.
    if (handler) host.OnModalAs<DlgWczytajZapisz>("DlgWczytajZapisz", handler);
    // dlg is lazy: the first dereference builds the dialog through the factory with the options as
    // they are then, so a test that sets options must do so before the first use.
    return AskForFile(*dlg, &surface, request);
  }
  std::string Load(std::function<void(DlgWczytajZapisz&)> handler = nullptr) {
    // A load request offers no file name and leaves the fourth field empty, which gives the image
    // style the mode captions.
    return Ask({Mode::kLoad, "Загрузить", "", ""}, std::move(handler));
  }
  std::string Save(const std::string& offered,
                   std::function<void(DlgWczytajZapisz&)> handler = nullptr) {
    return Ask({Mode::kSave, "Сохранить", offered, ""}, std::move(handler));
  }

  fs::path root, home;
  std::optional<ScopedEnv> profile, config;
  headless::HeadlessContainer host;
  // The surface is handed to AskForFile as the owner of each modal use.
  forms::Form surface{"UserControl", &host, forms::FormKind::kSurface};
  DialogOptions options;
  // The factory captures this, so it reads options at the moment of the first dereference, not at
  // construction.
  forms::LazyForm<DlgWczytajZapisz> dlg{
      [this] { return std::make_unique<DlgWczytajZapisz>(&host, options); }};
};

TEST_F(DlgWczytajZapiszTest, FirstUseStartsInTheHomeFolderShowingItsXmlFiles) {
  EXPECT_EQ(Load([&](DlgWczytajZapisz& d) {
              EXPECT_EQ(d.DirList.Path(), home.string());
              EXPECT_EQ(d.FileList.Path(), home.string());
              EXPECT_THAT(Items(d.FileList), ElementsAre("b.xml", "faktura.xml"));
              EXPECT_EQ(d.lblOffLinePath.Text(), home.string());
              EXPECT_EQ(d.lblDirList.Caption(), "Папки:");
              EXPECT_EQ(d.lblFileList.Caption(), "Файлы:");
              EXPECT_EQ(d.Drive.Drive(), "/");
              // Closing by the picture returns an empty string, just as closing by the frame does.
              host.Click(d.ImageZamknij);
            }),
            "");
  // Problems collects errors the headless host noticed during the use; none are expected.
  EXPECT_THAT(host.Problems(), IsEmpty());
}

TEST_F(DlgWczytajZapiszTest, TheNameBoxStartsWithTheDefaultFileName) {
  // Dereferencing dlg builds the dialog without showing it, so the defaults can be read before any
  // use.
  EXPECT_EQ(dlg->NameBox.Name(), "txtFakturaPlik");
  EXPECT_EQ(dlg->NameBox.Text(), "faktura.xml");
}

TEST_F(DlgWczytajZapiszTest, LoadChoosesTheSelectedFileOrNothing) {
  struct Case {
    const char* what;
    std::function<void(headless::HeadlessContainer&, DlgWczytajZapisz&)> user;
    std::string expected;  // relative to home; "" for nothing
  };
  const Case cases[] = {
      {"select, then OK",
       [](auto& h, auto& d) {
         d.FileList.UserSelect(IndexOf(d.FileList, "b.xml"));
         h.Click(d.ImageWczytaj);
       },
       "b.xml"},
      {"double click",
       [](auto&, auto& d) { d.FileList.UserDblClickItem(IndexOf(d.FileList, "faktura.xml")); },
       "faktura.xml"},
      {"OK with nothing selected",
       [](auto& h, auto& d) {
         // This clears the selection directly, not as a user click, so the name box keeps its text
         // and OK has no file to choose.
         d.FileList.SetListIndex(-1);
         h.Click(d.ImageWczytaj);
       },
       ""},
      {"select, then close",
       [](auto& h, auto& d) {
         d.FileList.UserSelect(0);
         h.Click(d.ImageZamknij);
       },
       ""},
      {"select, then close by the frame",
       [](auto& h, auto& d) {
         d.FileList.UserSelect(0);
         h.CloseByFrame(d);
       },
       ""},
  };
  // All cases share one dialog. Each Load shows it again, still in home, so every expected path is
  // joined to home.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string chosen = Load([&](DlgWczytajZapisz& d) { c.user(host, d); });
    EXPECT_EQ(chosen, c.expected.empty() ? "" : (home / c.expected).string());
    // After each use the dialog is only hidden, not unloaded.
    EXPECT_FALSE(dlg->Visible());
  }
  EXPECT_THAT(host.Problems(), IsEmpty());
}

TEST_F(DlgWczytajZapiszTest, ClickedFileNameGoesIntoTheNameBox) {
  Save("faktura.xml", [&](DlgWczytajZapisz& d) {
    EXPECT_EQ(d.NameBox.Text(), "faktura.xml");
    // A user selection in the file list copies the file name into the name box.
    d.FileList.UserSelect(IndexOf(d.FileList, "b.xml"));
    EXPECT_EQ(d.NameBox.Text(), "b.xml");
    host.Click(d.ImageZamknij);
  });
}

TEST_F(DlgWczytajZapiszTest, SaveJoinsTheTypedNameWithTheFolder) {
  struct Case {
    const char* folder;  // "" for home
    const char* typed;
    std::string expected;
  };
  // A plain name is joined to the folder shown. A name holding a separator is taken as typed, even
  // a relative one, and an empty name chooses nothing.
  const Case cases[] = {
      {"", "a.xml", (home / "a.xml").string()},
      {"docs", "a.xml", (home / "docs" / "a.xml").string()},
      {"/", "a.xml", "/a.xml"},
      {"", "a", (home / "a").string()},  // no extension is added
      {"", "x/a.xml", "x/a.xml"},        // a name holding a separator is taken whole
      {"", "/srv/x/a.xml", "/srv/x/a.xml"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " + \"" + c.typed + "\"");
    std::string chosen = Save("faktura.xml", [&](DlgWczytajZapisz& d) {
      // "" picks home, "/" picks the root, anything else is a folder under home.
      std::string folder = *c.folder == '\0'  ? home.string()
                           : *c.folder == '/' ? std::string("/")
                                              : (home / c.folder).string();
      d.DirList.SetPath(folder);
      // ReplaceText edits the box as a user would, so its change handlers run.
      host.ReplaceText(d.NameBox, c.typed);
      host.Click(d.ImageZapisz);
    });
    EXPECT_EQ(chosen, c.expected);
  }
}

TEST_F(DlgWczytajZapiszTest, ThePathBoxShowsTheFolder) {
  Load([&](DlgWczytajZapisz& d) {
    d.DirList.SetPath("/");
    EXPECT_EQ(d.lblOffLinePath.Text(), "/");
    d.DirList.SetPath((home / "docs").string());
    EXPECT_EQ(d.lblOffLinePath.Text(), (home / "docs").string());
    // Moving the folder also moves the file list: only c.xml lies in docs.
    EXPECT_THAT(Items(d.FileList), ElementsAre("c.xml"));
    host.Click(d.ImageZamknij);
  });
}

TEST_F(DlgWczytajZapiszTest, APathTypedIntoThePathBoxChangesTheFolderOnEnter) {
  struct Case {
    const char* what;
    std::string typed;
    std::string folder;  // where the dialog is afterwards
  };
  const std::string docs = (home / "docs").string();
  const Case cases[] = {
      {"a full path", docs, docs},
      {"with a separator at the end", docs + "/", docs},
      {"relative to the folder shown", "docs", docs},
      {"the same folder again", home.string(), home.string()},
      {"no such folder: the box shows the folder again", (home / "nothing").string(),
       home.string()},
      {"a file is no folder", (home / "b.xml").string(), home.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load([&](DlgWczytajZapisz& d) {
      // Every case starts from home, so the relative "docs" resolves against home and a refused
      // path falls back to home.
      d.DirList.SetPath(home.string());
      host.ReplaceText(d.lblOffLinePath, c.typed);
      // Enter in the path box only moves to a folder; the dialog stays up and no file is chosen.
      host.PressKey(d.lblOffLinePath, forms::kKeyReturn);
      EXPECT_TRUE(d.Visible()) << "Enter chooses no file";
      EXPECT_EQ(d.DirList.Path(), c.folder);
      EXPECT_EQ(d.FileList.Path(), c.folder);
      EXPECT_EQ(d.lblOffLinePath.Text(), c.folder);
      host.Click(d.ImageZamknij);
    });
  }
  // Even refused paths show no message; the box silently shows the folder again.
  EXPECT_THAT(host.Messages(), IsEmpty());
}

TEST_F(DlgWczytajZapiszTest, FoldersMadeSinceTheDialogLoadedAreListed) {
  // The first use builds and caches the dialog. KVAD is made after it, so the second listing
  // proves the folder list is read again on each use.
  Load([&](DlgWczytajZapisz& d) { host.Click(d.ImageZamknij); });
  fs::create_directories(home / "KVAD");
  Load([&](DlgWczytajZapisz& d) {
    EXPECT_THAT(Items(d.DirList), ElementsAre((home / "docs").string(), (home / "KVAD").string()));
    host.Click(d.ImageZamknij);
  });
}

TEST_F(DlgWczytajZapiszTest, EscapeClosesWithNothingChosen) {
  EXPECT_EQ(Save("faktura.xml",
                 [&](DlgWczytajZapisz& d) {
                   host.PressKey(d.NameBox, forms::kKeyEscape);
                   EXPECT_FALSE(d.Visible());
                 }),
            "");
}

TEST_F(DlgWczytajZapiszTest, ASecondUseStartsWhereTheFirstEnded) {
  std::string first = Load([&](DlgWczytajZapisz& d) {
    // UserOpen moves into docs as a double click would, and the file list follows.
    d.DirList.UserOpen(IndexOf(d.DirList, (home / "docs").string()));
    d.FileList.UserSelect(IndexOf(d.FileList, "c.xml"));
    host.Click(d.ImageWczytaj);
  });
  EXPECT_EQ(first, (home / "docs" / "c.xml").string());

  // A file saved meanwhile shows up: the list is read again when the dialog is painted.
  std::ofstream(home / "docs" / "new.xml") << "x";
  // A save after a load: the folder and the file list selection carry over, but the name box shows
  // the offered name, not the selected c.xml, and the path is built from the name box.
  std::string second = Save("faktura.xml", [&](DlgWczytajZapisz& d) {
    EXPECT_EQ(d.DirList.Path(), (home / "docs").string());
    EXPECT_THAT(Items(d.FileList), ElementsAre("c.xml", "new.xml"));
    EXPECT_EQ(d.FileList.FileName(), "c.xml");
    EXPECT_EQ(d.NameBox.Text(), "faktura.xml");
    host.Click(d.ImageZapisz);
  });
  EXPECT_EQ(second, (home / "docs" / "faktura.xml").string());
}

TEST_F(DlgWczytajZapiszTest, TheCallerSetsPicturesCaptionsAndTheNameBox) {
  Load([&](DlgWczytajZapisz& d) {
    EXPECT_EQ(d.Caption(), "Загрузить");
    EXPECT_EQ(d.btnWczytaj.Caption(), "&Wczytaj");
    // In image style the OK button is hidden, yet its caption still names the mode.
    EXPECT_FALSE(d.btnWczytaj.Visible());
    EXPECT_TRUE(d.ImageWczytaj.Visible());
    EXPECT_FALSE(d.ImageZapisz.Visible());
    EXPECT_TRUE(d.NameBox.Visible());
    // For loading the name box is shown but disabled; for saving it is enabled and holds the
    // offered name.
    EXPECT_FALSE(d.NameBox.Enabled());
    EXPECT_EQ(d.NameBox.Name(), "txtFakturaPlik");
    host.Click(d.ImageZamknij);
  });
  Save("faktura_1.xml", [&](DlgWczytajZapisz& d) {
    EXPECT_EQ(d.Caption(), "Сохранить");
    EXPECT_EQ(d.btnWczytaj.Caption(), "&Zapisz");
    EXPECT_FALSE(d.ImageWczytaj.Visible());
    EXPECT_TRUE(d.ImageZapisz.Visible());
    EXPECT_TRUE(d.NameBox.Enabled());
    EXPECT_EQ(d.NameBox.Text(), "faktura_1.xml");
    host.Click(d.ImageZamknij);
  });
}

TEST_F(DlgWczytajZapiszTest, OtherControlsNameAndHideTheNameBox) {
  // These options are set before the first dereference, so the factory builds the dialog with
  // them.
  options.name_box = "txtAwizoPlik";
  options.hide_name_box_for_load = true;
  Load([&](DlgWczytajZapisz& d) {
    // A lookup by the configured control name finds the same name box.
    EXPECT_EQ(&d.Control("txtAwizoPlik"), &d.NameBox);
    EXPECT_FALSE(d.NameBox.Visible());
    host.Click(d.ImageZamknij);
  });
  Save("awizo.xml", [&](DlgWczytajZapisz& d) {
    EXPECT_TRUE(d.NameBox.Visible());
    EXPECT_TRUE(d.NameBox.Enabled());
    host.Click(d.ImageZamknij);
  });
}

TEST_F(DlgWczytajZapiszTest, OnlyTheModeCaptionsChooseAMode) {
  // The match is exact: the ampersand and the capital letter are both needed.
  EXPECT_EQ(ModeOfCaption("&Wczytaj"), Mode::kLoad);
  EXPECT_EQ(ModeOfCaption("&Zapisz"), Mode::kSave);
  EXPECT_EQ(ModeOfCaption("&Ustaw"), Mode::kSetFolder);
  EXPECT_EQ(ModeOfCaption("Wczytaj"), Mode::kNone);
  EXPECT_EQ(ModeOfCaption("&wczytaj"), Mode::kNone);

  // Any other caption: OK only closes.
  std::string chosen = Save("faktura.xml", [&](DlgWczytajZapisz& d) {
    // Renaming the OK caption in the middle of a use changes what OK does, so the mode is read
    // from the caption when the picture is clicked.
    d.btnWczytaj.SetCaption("Zapisz");
    host.Click(d.ImageZapisz);
  });
  EXPECT_EQ(chosen, "");
  EXPECT_FALSE(dlg->Visible());
}

// The translated edition: its own OK and close buttons with the caller's texts, the mode set
// by the caller, and a question before an existing file is chosen for saving.
class TranslatedDialogTest : public DlgWczytajZapiszTest {
 protected:
  void SetUp() override {
    DlgWczytajZapiszTest::SetUp();
    // The name box, the style, the question text and the close caption all come from options,
    // which are set before the dialog is first built.
    options.name_box = "txtZamowieniePlik";
    options.style = Style::kButtons;
    options.overwrite_question = "Fail on olemas. Kas kirjutada üle?";
    options.close_caption = "Sulge";
  }
  // Types a name and presses the OK button. With close_after it then presses the close button,
  // which a declined overwrite question needs because the dialog stays open.
  std::string SaveAs(const std::string& typed, bool close_after = false) {
    return Ask({Mode::kSave, "Salvesta", "tellimus.xml", "Salvesta"},
               [this, typed, close_after](DlgWczytajZapisz& d) {
                 host.ReplaceText(d.NameBox, typed);
                 host.Click(d.btnWczytaj);
                 if (close_after) host.Click(*d.btmZamknij);
               });
  }
};

TEST_F(TranslatedDialogTest, ButtonsCarryTheCallersTextsAndNotTheMode) {
  std::string chosen = Ask({Mode::kLoad, "Ava", "", "Ava"}, [&](DlgWczytajZapisz& d) {
    // btmZamknij is a pointer that the button style fills in; the check stops the test before
    // dereferencing a null.
    ASSERT_NE(d.btmZamknij, nullptr);
    EXPECT_EQ(d.btmZamknij->Caption(), "Sulge");
    EXPECT_EQ(d.btnWczytaj.Caption(), "Ava");
    EXPECT_TRUE(d.btnWczytaj.Visible());
    EXPECT_FALSE(d.ImageWczytaj.Visible());
    // In button style the mode comes from the request, since the caption "Ava" is no mode caption.
    EXPECT_EQ(d.CurrentMode(), Mode::kLoad);
    d.FileList.UserSelect(IndexOf(d.FileList, "b.xml"));
    host.Click(d.btnWczytaj);
  });
  EXPECT_EQ(chosen, (home / "b.xml").string());
}

TEST_F(TranslatedDialogTest, SavingOverAnExistingFileAsksFirst) {
  struct Case {
    const char* typed;
    std::optional<forms::MsgAnswer> answer;  // none: no question expected
    bool close_after;
    std::string expected;
  };
  const Case cases[] = {
      {"new.xml", std::nullopt, false, (home / "new.xml").string()},
      {"b.xml", forms::MsgAnswer::kYes, false, (home / "b.xml").string()},
      // Declined: the dialog stays open, and closing it then chooses nothing.
      {"b.xml", forms::MsgAnswer::kNo, true, ""},
      {"B.xml", std::nullopt, false, (home / "B.xml").string()},  // names differ in case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    host.ClearMessages();
    // The answer is queued before the save, so the question box can be answered inside the modal
    // use; cases without an answer expect no question at all.
    if (c.answer) host.QueueAnswer(*c.answer);
    EXPECT_EQ(SaveAs(c.typed, c.close_after), c.expected);
    if (c.answer) {
      ASSERT_EQ(host.Messages().size(), 1u);
      const headless::ShownMessage& m = host.Messages()[0];
      EXPECT_EQ(m.text, "Fail on olemas. Kas kirjutada üle?");
      // The title is the fixed "KVAD", not the caption of the dialog.
      EXPECT_EQ(m.title, "KVAD");
      EXPECT_EQ(m.icon, forms::MsgIcon::kQuestion);
      EXPECT_EQ(m.buttons, forms::MsgButtons::kYesNo);
    } else {
      EXPECT_THAT(host.Messages(), IsEmpty());
    }
  }
  EXPECT_THAT(host.Problems(), IsEmpty());
}

TEST_F(DlgWczytajZapiszTest, SetFolderMakesTheFolderAndStoresTheSetting) {
  std::vector<std::string> told;
  options.folder_set = [&](const std::string& folder) { told.push_back(folder); };
  // With no folder typed, setting a folder chooses home/KVAD, makes it on disk, stores it and
  // calls folder_set once with it.
  std::string chosen = Ask({Mode::kSetFolder, "Папка", "", ""}, [&](DlgWczytajZapisz& d) {
    EXPECT_EQ(d.btnWczytaj.Caption(), "&Ustaw");
    host.Click(d.ImageZapisz);
  });
  std::string folder = (home / "KVAD").string();
  EXPECT_EQ(chosen, folder);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(store::ReadOffLineFolder(), folder);
  EXPECT_THAT(told, ElementsAre(folder));

  // A folder that cannot be made: the error is shown, nothing is stored, the dialog stays.
  chosen = Ask({Mode::kSetFolder, "Папка", "", ""}, [&](DlgWczytajZapisz& d) {
    host.ReplaceText(d.lblOffLinePath, (root / "missing").string());
    host.Click(d.ImageZapisz);
    EXPECT_TRUE(d.Visible());
    host.Click(d.ImageZamknij);
  });
  EXPECT_EQ(chosen, "");
  EXPECT_EQ(store::ReadOffLineFolder(), folder);
  // Messages are not cleared between the two asks, and the first showed none, so exactly one
  // message comes from the failed attempt.
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].title, "Ошибка в ImageZapisz_Click()");
  EXPECT_EQ(host.Messages()[0].icon, forms::MsgIcon::kCritical);
}

TEST_F(DlgWczytajZapiszTest, WithoutAHomeFolderTheDialogStartsAtTheRoot) {
  // Profile is reset first so that the two overrides of the same variable are undone in the
  // reverse order of setting them.
  profile.reset();
  ScopedEnv no_profile("USERPROFILE", (root / "gone").string());
  Load([&](DlgWczytajZapisz& d) {
    EXPECT_EQ(d.DirList.Path(), "/");
    EXPECT_EQ(d.lblOffLinePath.Text(), "/");
    host.Click(d.ImageZamknij);
  });
  EXPECT_THAT(host.Messages(), IsEmpty());
}

TEST_F(DlgWczytajZapiszTest, AFolderRemovedBetweenUsesLeavesTheListsEmpty) {
  Load([&](DlgWczytajZapisz& d) {
    d.DirList.SetPath((home / "docs").string());
    host.Click(d.ImageZamknij);
  });
  fs::remove_all(home / "docs");
  // The second use starts in the removed folder: both lists are empty, the path is still joined
  // from it, and nothing is shown.
  std::string chosen = Save("faktura.xml", [&](DlgWczytajZapisz& d) {
    EXPECT_THAT(Items(d.FileList), IsEmpty());
    EXPECT_THAT(Items(d.DirList), IsEmpty());
    host.Click(d.ImageZapisz);  // the caller's write is what fails
  });
  EXPECT_EQ(chosen, (home / "docs" / "faktura.xml").string());
  EXPECT_THAT(host.Messages(), IsEmpty());
}

// The folder exists but cannot be opened for listing: the process has no file descriptor left,
// which holds for root as much as for anyone (permissions would not stop root).
TEST_F(DlgWczytajZapiszTest, AFolderThatCannotBeListedLeavesTheListsEmpty) {
  fs::create_directories(home / "unlistable" / "sub");
  std::ofstream(home / "unlistable" / "x.xml") << "x";
  Load([&](DlgWczytajZapisz& d) {
    // The limit is saved so it can be restored right after the one call under test.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // open returns the lowest free descriptor number. Setting the soft limit to that number leaves
    // none free: with 0 to 4 in use, open gives 5, and a limit of 5 makes the next open fail.
    const int lowest_free = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowest_free, 0);
    ::close(lowest_free);
    struct rlimit none_left = saved;
    none_left.rlim_cur = static_cast<rlim_t>(lowest_free);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none_left), 0);
    d.DirList.SetPath((home / "unlistable").string());
    // The limit is restored at once, so later checks and gtest itself can open files. A failed
    // ASSERT here returns only from the handler.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    // The path still changes even though the folder could not be listed.
    EXPECT_EQ(d.DirList.Path(), (home / "unlistable").string());
    EXPECT_THAT(Items(d.FileList), IsEmpty());
    EXPECT_THAT(Items(d.DirList), IsEmpty());
    host.Click(d.ImageZamknij);
  });
  EXPECT_THAT(host.Messages(), IsEmpty());
}

}  // namespace
}  // namespace kvad::dialog
