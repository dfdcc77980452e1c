// The file-dialog lists read a real folder.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"

namespace kvad::forms {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Each test gets its own folder under the system temp directory, so tests cannot see each other's
// files.
class FileListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name ends with the running test's name, which keeps folders of different tests
    // apart.
    root = fs::temp_directory_path() /
           ("kvad_file_lists_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears anything left behind by an earlier run that stopped before TearDown, so the lists see
    // only what SetUp makes.
    fs::remove_all(root);
    fs::create_directories(root / "docs");
    fs::create_directories(root / "Archive");
    // The entries cover each case the lists must handle: dot names that stay hidden, "B.XML" for
    // case-blind matching and sorting, and "notes.txt" as a second extension.
    fs::create_directories(root / ".cache");
    for (const char* name : {"faktura.xml", "B.XML", "notes.txt", ".hidden.xml"}) {
      // The temporary stream closes at the end of this statement, so every file exists on disk
      // before the test body runs.
      std::ofstream(root / name) << "x";
    }
  }
  void TearDown() override { fs::remove_all(root); }

  // Reads the list's entries by index from 0 to ListCount() - 1, in the order the list shows them.
  std::vector<std::string> Items(const ListControl& list) const {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
  }

  fs::path root;
  // Members are built in declaration order, so the form exists before Add creates the two lists.
  // The form owns both lists, and the fixture holds references to them.
  Form form{"DlgWczytajZapisz", nullptr};
  FolderList& dirs = form.Add<FolderList>("DirList");
  FileList& files = form.Add<FileList>("FileList");
};

TEST_F(FileListsTest, FileListShowsTheMatchingVisibleFilesSorted) {
  files.SetPattern("*.xml");
  files.SetPath(root.string());
  // "B.XML" comes before "faktura.xml" because the sort ignores case ("b" < "f"). ".hidden.xml" is
  // left out even though it matches.
  EXPECT_THAT(Items(files), ElementsAre("B.XML", "faktura.xml"));
  // Changing only the pattern re-reads the folder. The three matches are notes.txt, B.XML and
  // faktura.xml.
  files.SetPattern("*.txt;*.xml");
  EXPECT_EQ(files.ListCount(), 3);
}

TEST_F(FileListsTest, SelectionGivesTheFileNameAndSurvivesRefresh) {
  files.SetPattern("*.xml");
  files.SetPath(root.string());
  int clicks = 0;
  files.on_click.Connect([&] { ++clicks; });
  files.SetFileName("faktura.xml");
  EXPECT_EQ(files.FileName(), "faktura.xml");
  std::ofstream(root / "a.xml") << "saved meanwhile";
  // a.xml was created after the listing, so only Refresh brings it in. Selecting faktura.xml fired
  // one click, and Refresh keeps the selection without firing another.
  files.Refresh();
  EXPECT_THAT(Items(files), ElementsAre("a.xml", "B.XML", "faktura.xml"));
  EXPECT_EQ(files.FileName(), "faktura.xml");
  EXPECT_EQ(clicks, 1);
}

TEST_F(FileListsTest, FolderListShowsSubfoldersAndAncestors) {
  int changes = 0;
  dirs.on_change.Connect([&] { ++changes; });
  // The ".." is resolved, so Path() reports root itself and the later SetPath(root) counts as the
  // same folder.
  dirs.SetPath((root / "docs" / "..").string());
  EXPECT_EQ(dirs.Path(), root.string());
  // Negative indices reach ancestors: -1 is the folder itself, -2 its parent, and -AncestorCount()
  // the filesystem root. Indices from 0 list subfolders case-blind, without ".cache".
  EXPECT_EQ(dirs.List(-1), root.string());
  EXPECT_EQ(dirs.List(-2), root.parent_path().string());
  EXPECT_EQ(dirs.List(-dirs.AncestorCount()), "/");
  EXPECT_THAT(Items(dirs), ElementsAre((root / "Archive").string(), (root / "docs").string()));
  EXPECT_EQ(changes, 1);
  dirs.SetPath(root.string());  // the same folder: no Change
  EXPECT_EQ(changes, 1);
  // A missing folder throws and leaves Path() unchanged.
  EXPECT_THROW(dirs.SetPath((root / "missing").string()), Error);
  EXPECT_EQ(dirs.Path(), root.string());
}

TEST_F(FileListsTest, TheOnlyDriveIsTheRoot) {
  auto& drive = form.Add<DriveList>("Drive");
  // "c:\\" is accepted and only "nowhere" throws.
  drive.SetDrive("c:\\");
  drive.SetDrive("/");
  EXPECT_EQ(drive.Drive(), "/");
  EXPECT_THROW(drive.SetDrive("nowhere"), Error);
}

TEST(FilePatternTest, MatchesWithoutRegardToCase) {
  EXPECT_TRUE(MatchesFilePattern("Faktura.XML", "*.xml"));
  // "*.*" still matches a name that has no dot.
  EXPECT_TRUE(MatchesFilePattern("README", "*.*"));
  EXPECT_TRUE(MatchesFilePattern("a1.xml", "a?.xml"));
  EXPECT_FALSE(MatchesFilePattern("a.xmlx", "*.xml"));
  // An empty pattern matches no name at all.
  EXPECT_FALSE(MatchesFilePattern("a.xml", ""));
}

}  // namespace
}  // namespace kvad::forms
