/*
 * Checks the settings store, an INI-style file holding one [app/section] header per pair and
 * key=value lines beneath it. Each test gets a fresh temporary folder as XDG_CONFIG_HOME and HOME,
 * so StorePath, Get and Set touch only that folder; WriteStore puts hand-made content in place to
 * check lenient reading. The tests cover exact round trips of awkward values and names, case-blind
 * names, keeping unknown lines on write, rereading on each Get, the config-home fallback, folder
 * permissions and failure on an unwritable store.
 */
#include "platform/settings/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/files/files.h"
#include "tests/support/scoped_env.h"

namespace kvad::settings {
namespace {

// Points XDG_CONFIG_HOME (and HOME) at a fresh temporary folder for each test.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kvad-settings-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder, which is why the pattern is a
    // mutable string and dir_ is taken from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    config_ = files::JoinPath(dir_, "config");  // not there yet: Set makes it
    config_home_.emplace("XDG_CONFIG_HOME", config_);
    home_.emplace("HOME", dir_);
  }
  // Removes the whole folder, including any store the test wrote.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void WriteStore(const std::string& content) {
    // The kvad subfolder must exist before the atomic write into StorePath.
    std::filesystem::create_directories(files::JoinPath(config_, "kvad"));
    files::WriteAtomically(StorePath(), content);
  }
  static int Count(const std::string& haystack, const std::string& needle) {
    int n = 0;
    // Each search restarts one past the previous hit, so overlapping matches count: "aa" in "aaa"
    // gives 2.
    for (size_t i = haystack.find(needle); i != std::string::npos;
         i = haystack.find(needle, i + 1)) {
      ++n;
    }
    return n;
  }

  std::string dir_, config_;
  // Put back as they were when the test ends, whatever the test set them to.
  std::optional<support::ScopedEnv> config_home_, home_;
};

TEST_F(SettingsTest, MissingStoreGivesTheDefaultAndSetCreatesIt) {
  EXPECT_EQ(StorePath(), config_ + "/kvad/settings.ini");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", ""), "");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", "dflt"), "dflt");
  Set("KVAD", "KvadActiveX", "OffLinePath", "/home/u/KVAD");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", ""), "/home/u/KVAD");
  // One section header line and one key line, each ending in a plain newline.
  EXPECT_EQ(files::ReadAll(StorePath()), "[KVAD/KvadActiveX]\nOffLinePath=/home/u/KVAD\n");
}

TEST_F(SettingsTest, AwkwardValuesRoundTripExactly) {
  // Values include edge blanks, line breaks, backslash runs, a NUL byte, bytes that are not UTF-8,
  // and text that looks like a header or comment; each must read back byte for byte.
  const std::string values[] = {
      "",
      "a=b=c",
      "[KVAD/KvadActiveX]",
      " lead",
      "trail ",
      "   ",
      "C:\\Users\\u\\KVAD\\",
      "\\",
      "\\s\\n",
      "Счёт Błąd ż",
      "two\nlines\r\n",
      "\ttab\t",
      "#hash",
      ";semi",
      "a/b ; c # d",
      std::string("nul\0byte", 8),
      "\xFF\xFE not UTF-8",
  };
  int i = 0;
  // Each value goes under its own key v0, v1 and so on, in the order used when reading back.
  for (const std::string& v : values) Set("KVAD", "Awkward", "v" + std::to_string(i++), v);
  i = 0;
  for (const std::string& v : values) {
    // i is incremented while the key is built, so the message shows one past the failing value's
    // index.
    EXPECT_EQ(Get("KVAD", "Awkward", "v" + std::to_string(i++), "?"), v) << i;
  }
}

TEST_F(SettingsTest, AwkwardNamesRoundTrip) {
  // Brackets, slashes, equals signs, blanks, comment marks and an empty key stay distinct names:
  // "x/y" is not "x", and the empty key is not "k".
  Set("[A]", "x/y", "k=1", "one");
  Set(" A ", "#s", ";k", "two");
  Set("A", "s", "", "three");
  EXPECT_EQ(Get("[A]", "x/y", "k=1", ""), "one");
  EXPECT_EQ(Get(" A ", "#s", ";k", ""), "two");
  EXPECT_EQ(Get("A", "s", "", ""), "three");
  EXPECT_EQ(Get("[A]", "x", "k=1", ""), "");
  EXPECT_EQ(Get("A", "s", "k", ""), "");
}

TEST_F(SettingsTest, AppsAndSectionsShareOneFile) {
  Set("KVAD", "KvadActiveX", "OffLinePath", "/a");
  Set("Other", "KvadActiveX", "OffLinePath", "/b");
  Set("KVAD", "Other", "OffLinePath", "/c");
  Set("KVAD", "KvadActiveX", "Second", "2");
  Set("KVAD", "KvadActiveX", "OffLinePath", "/a2");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", ""), "/a2");
  EXPECT_EQ(Get("Other", "KvadActiveX", "OffLinePath", ""), "/b");
  EXPECT_EQ(Get("KVAD", "Other", "OffLinePath", ""), "/c");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "Second", ""), "2");
  const std::string content = files::ReadAll(StorePath());
  // Rewrites and new keys reuse the one existing header, and each app-and-section pair holds its
  // own OffLinePath line.
  EXPECT_EQ(Count(content, "[KVAD/KvadActiveX]"), 1);
  EXPECT_EQ(Count(content, "OffLinePath="), 3);
}

TEST_F(SettingsTest, NamesCompareWithoutLetterCase) {
  Set("KVAD", "KvadActiveX", "OffLinePath", "/a");
  EXPECT_EQ(Get("kvad", "KVADACTIVEX", "offlinepath", ""), "/a");
  // A Set in different letter case replaces the value but keeps the name as first written, as the
  // file check below shows.
  Set("Kvad", "kvadactivex", "OFFLINEPATH", "/b");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", ""), "/b");
  Set("Журнал", "Раздел", "Путь", "x");
  EXPECT_EQ(Get("ЖУРНАЛ", "раздел", "ПУТЬ", ""), "x");
  // A blank line separates the two sections.
  EXPECT_EQ(files::ReadAll(StorePath()),
            "[KVAD/KvadActiveX]\nOffLinePath=/b\n\n[Журнал/Раздел]\nПуть=x\n");
}

TEST_F(SettingsTest, HandWrittenAndMalformedFilesAreReadLeniently) {
  // Lines before any section, headers missing a bracket or a slash, and the keys under them are
  // all ignored on read; blanks around key and value are trimmed, and a backslash before an
  // unknown character stays literal.
  WriteStore(
      "stray=before any section\r\n"
      "; comment\r\n"
      "[KVAD/KvadActiveX]\r\n"
      "  OffLinePath =  /home/u/KVAD  \r\n"
      "no equals sign here\r\n"
      "[broken\r\n"
      "Lost=1\r\n"
      "[NoSlash]\r\n"
      "Lost2=1\r\n"
      "\x01\xFF\xFE\\\r\n"
      "[KVAD/Other]\r\n"
      "Value=\\q kept\r\n");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", ""), "/home/u/KVAD");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "Lost", "d"), "d");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "stray", "d"), "d");
  EXPECT_EQ(Get("NoSlash", "", "Lost2", "d"), "d");
  EXPECT_EQ(Get("KVAD", "Other", "Value", ""), "\\q kept");
  // A write keeps what it does not understand.
  Set("KVAD", "KvadActiveX", "New", "n");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", ""), "/home/u/KVAD");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "New", ""), "n");
  const std::string content = files::ReadAll(StorePath());
  EXPECT_NE(content.find("; comment\r\n"), std::string::npos);
  // The new key goes right after the last line of its section with a plain newline, while the CRLF
  // lines stay byte for byte.
  EXPECT_NE(content.find("  OffLinePath =  /home/u/KVAD  \r\nNew=n\n"), std::string::npos);

  // Seven bytes of junk including NULs must read as the default without throwing.
  WriteStore(std::string("\0\0[\xFF=\n=", 7));
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", "d"), "d");
}

TEST_F(SettingsTest, EachGetReadsTheFileAfresh) {
  Set("KVAD", "KvadActiveX", "OffLinePath", "/a");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", ""), "/a");
  // Changed outside the store, the file is seen by the very next Get.
  WriteStore("[KVAD/KvadActiveX]\nOffLinePath=/written/by/another\n");
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", ""), "/written/by/another");
}

TEST_F(SettingsTest, ConfigHomeFallsBackToHomeConfig) {
  // An empty or relative XDG_CONFIG_HOME is ignored in favour of HOME/.config.
  for (const char* xdg : {"", "relative/path"}) {
    setenv("XDG_CONFIG_HOME", xdg, 1);
    EXPECT_EQ(StorePath(), dir_ + "/.config/kvad/settings.ini");
  }
  unsetenv("XDG_CONFIG_HOME");
  Set("KVAD", "KvadActiveX", "OffLinePath", "/a");
  EXPECT_TRUE(files::Exists(dir_ + "/.config/kvad/settings.ini"));
}

// The store names the user's folders and portal: its folder is the owner's alone, whatever the
// umask, while the configuration home above it is made as any folder.
TEST_F(SettingsTest, StoreFolderIsMadeForTheOwnerAlone) {
  // Under umask 022 a new folder would be 0755; the store folder must still come out 0700, while
  // the config home above it is 0755.
  const mode_t old_umask = ::umask(022);
  Set("KVAD", "KvadActiveX", "OffLinePath", "/a");
  ::umask(old_umask);
  namespace fs = std::filesystem;
  EXPECT_EQ(fs::status(config_ + "/kvad").permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(config_).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                fs::perms::others_read | fs::perms::others_exec);
}

TEST_F(SettingsTest, UnwritableStoreThrowsOnSetAndReadsAsDefault) {
  // A file where the config folder should be makes Set throw, and Get falls back to the default
  // instead of throwing.
  files::WriteAtomically(config_, "a file where the folder should be");
  EXPECT_THROW(Set("KVAD", "KvadActiveX", "OffLinePath", "/a"), std::runtime_error);
  EXPECT_EQ(Get("KVAD", "KvadActiveX", "OffLinePath", "d"), "d");
}

}  // namespace
}  // namespace kvad::settings
