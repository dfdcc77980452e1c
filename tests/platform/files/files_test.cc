/*
 * Checks the file helpers, each test inside a fresh folder made under the system temp folder. The
 * tests cover whole-file atomic writes and their failures and permission bits, the sweep of old
 * temporary files, name checks, filtered and sorted lists, attributes stored as an extended
 * attribute or as a sidecar record, path joining, and the profile folder from the environment.
 */
#include "platform/files/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/scoped_env.h"

namespace kvad::files {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every test gets its own folder. TearDown turns sidecar forcing off before removing the folder,
// so an attribute test that fails cannot leave it on for the next test.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvad-files-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so pattern holds the real name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    testing::ForceAttributeSidecar(false);
    std::filesystem::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return JoinPath(dir_, name); }

  // Everything in the folder, hidden names included.
  std::vector<std::string> AllNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      names.push_back(e.path().filename().string());
    }
    // Sorted, because directory_iteration order is unspecified and the tests compare with
    // ElementsAre.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
};

TEST_F(FilesTest, WriteReadAndDelete) {
  const std::string file = Path("userinfo.xml");
  EXPECT_FALSE(Exists(file));
  WriteAtomically(file, "<a>Ошибка</a>");
  EXPECT_TRUE(Exists(file));
  EXPECT_FALSE(FolderExists(file));
  EXPECT_EQ(ReadAll(file), "<a>Ошибка</a>");
  // Content may hold NUL bytes; its length is the std::string's, not a C string's.
  WriteAtomically(file, std::string("x\0y", 3));
  EXPECT_EQ(ReadAll(file), std::string("x\0y", 3));
  // The write leaves no temporary file beside the target.
  EXPECT_THAT(AllNames(), ElementsAre("userinfo.xml"));
  Delete(file);
  EXPECT_FALSE(Exists(file));
  EXPECT_THROW(Delete(file), std::runtime_error);
}

TEST_F(FilesTest, ReadingAMissingFileNamesIt) {
  const std::string file = Path("missing.xml");
  try {
    ReadAll(file);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "File not found: " + file);
  }
  // A folder, or a file under a missing folder, also throws.
  EXPECT_THROW(ReadAll(dir_), std::runtime_error);
  EXPECT_THROW(ReadAll(Path("missing/x.xml")), std::runtime_error);
}

TEST_F(FilesTest, RewriteKeepsThePermissionBits) {
  const std::string file = Path("a.xml");
  WriteAtomically(file, "old");
  // The rewrite keeps 0640 instead of the 0600 that the next test shows for new files.
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  WriteAtomically(file, "new");
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FilesTest, NewFilesAndFoldersAreForTheOwnerAloneUnderAnyUmask) {
  // Under umask 022 plain creation would give 0644 and 0755; the umask is put back before any
  // ASSERT can leave the test early.
  const mode_t saved = umask(022);
  WriteAtomically(Path("new.xml"), "x");
  MakeFolder(Path("KVAD"));
  umask(saved);
  struct stat st {};
  ASSERT_EQ(stat(Path("new.xml").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(stat(Path("KVAD").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
}

TEST_F(FilesTest, EveryValidNameCanBeSaved) {
  // 246 + 4 = 250 bytes, close to the usual 255-byte name limit; the save still works and leaves
  // only that name.
  const std::string name = std::string(246, 'n') + ".xml";  // 250 bytes
  WriteAtomically(Path(name), "x");
  EXPECT_EQ(ReadAll(Path(name)), "x");
  EXPECT_THAT(AllNames(), ElementsAre(name));
}

TEST_F(FilesTest, ASaveRemovesTemporaryFilesOfKilledSavesOlderThanADay) {
  // Removed: old entries of these two patterns. Kept: a fresh ".kvad-tmp-" file, an old ".tmp-"
  // name with a letter where the removed one has digits, an old ".kvad-tmp-" name with eight
  // characters after the prefix instead of six, and an old plain file.
  const std::string old_ones[] = {".kvad-tmp-a1B2c3", ".cache.xml.tmp-123-4-5678"};
  const std::string kept[] = {".kvad-tmp-young1", ".notes.tmp-x-1-2", ".kvad-tmp-toolong1",
                              "plain.xml"};
  const auto two_days_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  for (const std::string& name : old_ones) {
    WriteAtomically(Path(name), "left over");
    // Ages each file by two days after writing it, beyond the one-day limit.
    std::filesystem::last_write_time(Path(name), two_days_ago);
  }
  for (const std::string& name : kept) WriteAtomically(Path(name), "kept");
  std::filesystem::last_write_time(Path(".notes.tmp-x-1-2"), two_days_ago);
  std::filesystem::last_write_time(Path(".kvad-tmp-toolong1"), two_days_ago);
  std::filesystem::last_write_time(Path("plain.xml"), two_days_ago);

  // The sweep runs as part of this unrelated save.
  WriteAtomically(Path("cache.xml"), "new");
  EXPECT_THAT(AllNames(), ElementsAre(".kvad-tmp-toolong1", ".kvad-tmp-young1", ".notes.tmp-x-1-2",
                                      "cache.xml", "plain.xml"));
}

TEST(NamePartTest, SeparatorsDotsAndControlCharactersAreRefused) {
  // A single dot and an empty part are accepted; only "..", the separators and control characters
  // are refused.
  for (std::string_view good : {"ABC", "5900000000001", "Faktura 7.xml", "Счёт", ""}) {
    EXPECT_TRUE(IsSafeNamePart(good)) << good;
  }
  const std::string bad[] = {"a/b",  "a\\b", "..", "x..y",    std::string("a\0b", 3),
                             "a\nb", "a\r",  "\t", "\x1b[1m", "\x7f"};
  for (const std::string& part : bad) EXPECT_FALSE(IsSafeNamePart(part)) << part;
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const std::string file = Path("cache.xml");
  WriteAtomically(file, "old");
  // A file-size limit stops the write half way, for root too.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 1024;
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    WriteAtomically(file, std::string(4096, 'n'));
  } catch (const std::runtime_error& e) {
    threw = true;
    EXPECT_THAT(e.what(), HasSubstr(file));
  }
  // The old limit and handler come back before the checks, so a failing EXPECT cannot leave them
  // set.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_TRUE(threw);
  EXPECT_EQ(ReadAll(file), "old");
  // The temporary file of the failed save was removed.
  EXPECT_THAT(AllNames(), ElementsAre("cache.xml"));
}

TEST_F(FilesTest, WriteOverAFolderOrIntoAMissingFolderFails) {
  ASSERT_NO_THROW(MakeFolder(Path("sub")));
  WriteAtomically(Path("sub/keep.xml"), "kept");
  // Writing over a folder fails and leaves the folder and its file alone; AllNames shows that no
  // temporary file was left either.
  EXPECT_THROW(WriteAtomically(Path("sub"), "x"), std::runtime_error);
  EXPECT_THROW(WriteAtomically(Path("nowhere/a.xml"), "x"), std::runtime_error);
  EXPECT_TRUE(FolderExists(Path("sub")));
  EXPECT_THAT(AllNames(), ElementsAre("sub"));
  EXPECT_EQ(ReadAll(Path("sub/keep.xml")), "kept");
}

TEST_F(FilesTest, MakeFolderMakesExactlyOneLevel) {
  const std::string kvad = Path("KVAD");
  MakeFolder(kvad);
  EXPECT_TRUE(FolderExists(kvad));
  // Exists is true only for files, not for folders.
  EXPECT_FALSE(Exists(kvad));
  const std::string deep = Path("missing/KVAD");
  try {
    MakeFolder(deep);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr(deep));
    EXPECT_THAT(e.what(), HasSubstr("parent folder does not exist"));
  }
  EXPECT_FALSE(FolderExists(Path("missing")));
  // An existing folder counts as a failure, not as done.
  EXPECT_THROW(MakeFolder(kvad), std::runtime_error);  // already there
}

TEST_F(FilesTest, ListsAreFilteredAndSortedByName) {
  for (const char* name : {"b_1_PRODUCTCATALOG_KVADV3R1.xml", "A.XML", "userinfo.xml",
                           "ABCFaktura.log", "xml", "a.xml.bak"}) {
    WriteAtomically(Path(name), "x");
  }
  // Folders named like files never show up in ListFiles.
  MakeFolder(Path("z.xml"));
  MakeFolder(Path("Old"));
  // "A.XML" matches "*.xml", so the pattern ignores case; "a.xml.bak" and "xml" do not match.
  EXPECT_THAT(ListFiles(dir_, "*.xml"),
              ElementsAre("A.XML", "b_1_PRODUCTCATALOG_KVADV3R1.xml", "userinfo.xml"));
  EXPECT_THAT(ListFiles(dir_, "*_KVADV?R1.xml"), ElementsAre("b_1_PRODUCTCATALOG_KVADV3R1.xml"));
  EXPECT_THAT(ListFiles(dir_, "*Faktura.log"), ElementsAre("ABCFaktura.log"));
  // Six files in all: "*.*" matches even "xml", which has no dot.
  EXPECT_EQ(ListFiles(dir_, "*.*").size(), 6u);
  EXPECT_THAT(ListFolders(dir_), ElementsAre("Old", "z.xml"));
  // A missing folder, or a path that is a file, lists as empty instead of throwing.
  EXPECT_THAT(ListFiles(Path("missing"), "*"), IsEmpty());
  EXPECT_THAT(ListFolders(Path("userinfo.xml")), IsEmpty());
}

TEST_F(FilesTest, AttributesReadBack) {
  for (bool sidecar : {false, true}) {
    SCOPED_TRACE(sidecar ? "sidecar" : "extended attribute");
    testing::ForceAttributeSidecar(sidecar);
    // A new folder for each pass, because the first pass's folder stays.
    const std::string kvad = Path(sidecar ? "KVAD2" : "KVAD");
    MakeFolder(kvad);
    EXPECT_EQ(GetAttributes(kvad), Attributes{});
    SetAttributes(kvad, {.hidden = true, .system = true, .readonly = true, .archive = true});
    EXPECT_EQ(GetAttributes(kvad), (Attributes{true, true, true, true}));
    // Setting writes the whole set: readonly and archive are cleared, not kept.
    SetAttributes(kvad, {.hidden = true, .system = true});
    EXPECT_EQ(GetAttributes(kvad), (Attributes{.hidden = true, .system = true}));
    // The record is a sidecar file only when asked for, and never shows in the lists.
    EXPECT_EQ(AllNames().size(), sidecar ? 3u : 1u);
    EXPECT_THAT(ListFiles(dir_, "*"), IsEmpty());
    // Clearing every attribute also removes the sidecar record, as the check after the loop shows.
    SetAttributes(kvad, {});
    EXPECT_EQ(GetAttributes(kvad), Attributes{});
  }
  EXPECT_THAT(AllNames(), ElementsAre("KVAD", "KVAD2"));  // no record left behind
  EXPECT_THROW(SetAttributes(Path("missing"), {.hidden = true}), std::runtime_error);
  EXPECT_THROW(GetAttributes(Path("missing")), std::runtime_error);
}

TEST_F(FilesTest, SidecarRecordIsHiddenFromListsAndGoesWithItsFile) {
  testing::ForceAttributeSidecar(true);
  const std::string file = Path("a.xml");
  WriteAtomically(file, "x");
  SetAttributes(file, {.readonly = true});
  EXPECT_EQ(GetAttributes(file), Attributes{.readonly = true});
  EXPECT_THAT(ListFiles(dir_, "*"), ElementsAre("a.xml"));
  EXPECT_EQ(AllNames().size(), 2u);
  // Deleting the file takes its sidecar record with it.
  Delete(file);
  EXPECT_THAT(AllNames(), IsEmpty());
}

// A trailing slash on the folder is not doubled, and an empty folder gives a path from the root.
TEST(JoinPathTest, JoinsWithOneSlash) {
  struct Case {
    const char* folder;
    const char* name;
    const char* expected;
  } cases[] = {
      {"/home/u/KVAD", "userinfo.xml", "/home/u/KVAD/userinfo.xml"},
      {"/home/u/", "KVAD", "/home/u/KVAD"},
      {"", "userinfo.xml", "/userinfo.xml"},
      {"/", "KVAD", "/KVAD"},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinPath(c.folder, c.name), c.expected);
}

// ScopedEnv puts both variables back at the end. An empty USERPROFILE counts as unset and falls
// back to HOME, and GetEnv of an unset name gives "".
TEST(EnvironmentTest, ProfileIsUserProfileElseHome) {
  support::ScopedEnv home("HOME", "/home/u");
  support::ScopedEnv profile("USERPROFILE", "/profiles/u");
  EXPECT_EQ(UserProfileFolder(), "/profiles/u");
  setenv("USERPROFILE", "", 1);
  EXPECT_EQ(UserProfileFolder(), "/home/u");
  unsetenv("USERPROFILE");
  EXPECT_EQ(UserProfileFolder(), "/home/u");
  EXPECT_EQ(GetEnv("USERPROFILE"), "");
}

}  // namespace
}  // namespace kvad::files
