/*
 * Tests for the stored off-line folder setting, the folder made from the user's profile, and the
 * file names built inside that folder. The fixture makes a temporary root named by process id,
 * with config and profile folders, and sets XDG_CONFIG_HOME to the config folder so the setting
 * written and read by these calls is kept under that root. PrepareOffLineFolder fills the string
 * it is given and reports a PrepareResult, or throws when the stored folder cannot be made. The
 * name builders give "" for any part that would leave the folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "framework/store/control_profile.h"
#include "framework/store/offline_folder.h"
#include "platform/files/files.h"
#include "tests/support/scoped_env.h"

namespace kvad::store {
namespace {

namespace fs = std::filesystem;

using support::ScopedEnv;

class OffLineFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs in parallel apart; the remove clears whatever an earlier run
    // with the same id left behind.
    root_ = fs::temp_directory_path() / ("kvad_store_test_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "config");
    fs::create_directories(root_ / "profile");
    // Held in an optional so the variable is set in SetUp, once root_ is known, and not when the
    // fixture is built.
    config_.emplace("XDG_CONFIG_HOME", (root_ / "config").string());
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
  std::optional<ScopedEnv> config_;
};

TEST_F(OffLineFolderTest, DefaultFolderComesFromTheProfileAndIsStored) {
  // The profile path with and without a trailing slash must give the same folder, with no doubled
  // separator.
  for (std::string profile : {(root_ / "profile").string(), (root_ / "profile").string() + "/"}) {
    // KVAD is removed and the setting emptied so each pass makes the folder from the profile
    // again.
    fs::remove_all(root_ / "profile" / "KVAD");
    WriteOffLineFolder("");
    ScopedEnv user("USERPROFILE", profile);
    std::string folder;
    ASSERT_EQ(PrepareOffLineFolder(folder), PrepareResult::kReady);
    EXPECT_EQ(folder, (root_ / "profile" / "KVAD").string());
    EXPECT_EQ(ReadOffLineFolder(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
    files::Attributes attrs = files::GetAttributes(folder);
    // The made folder is hidden and system, and neither read-only nor archive.
    EXPECT_TRUE(attrs.hidden && attrs.system && !attrs.readonly && !attrs.archive);
  }
}

TEST_F(OffLineFolderTest, ExistingFolderIsFoundAgain) {
  const std::string folder = (root_ / "KVAD").string();
  fs::create_directories(folder);
  WriteOffLineFolder(folder);
  std::string found;
  EXPECT_EQ(PrepareOffLineFolder(found), PrepareResult::kReady);
  EXPECT_EQ(found, folder);
}

TEST_F(OffLineFolderTest, FoldersThatCannotBeMadeThrow) {
  // A missing parent (one level only), and an existing folder under another name.
  for (fs::path stored : {root_ / "missing" / "KVAD", root_ / "profile"}) {
    WriteOffLineFolder(stored.string());
    std::string folder;
    EXPECT_THROW(PrepareOffLineFolder(folder), std::runtime_error) << stored;
  }
}

TEST_F(OffLineFolderTest, NoEnvironmentMeansNoFolderAndNoSetting) {
  WriteOffLineFolder("");
  // With USERPROFILE, HOME and windir all unset there is no folder to make; folder starts as "x"
  // to show the call empties it, and no setting is stored.
  ScopedEnv user("USERPROFILE", std::nullopt), home("HOME", std::nullopt),
      windir("windir", std::nullopt);
  std::string folder = "x";
  EXPECT_EQ(PrepareOffLineFolder(folder), PrepareResult::kNoSystemFolder);
  EXPECT_EQ(folder, "");
  EXPECT_EQ(ReadOffLineFolder(), "");
}

TEST_F(OffLineFolderTest, WriteBackSkipsAnEmptyFolder) {
  WriteOffLineFolder("/kept/KVAD");
  // An empty folder is not written back, so the stored one stays.
  WriteOffLineFolderBack("");
  EXPECT_EQ(ReadOffLineFolder(), "/kept/KVAD");
  WriteOffLineFolderBack("/new/KVAD");
  EXPECT_EQ(ReadOffLineFolder(), "/new/KVAD");
}

TEST(FileNamesTest, NamesJoinTheirPartsAndNeverLeaveTheFolder) {
  EXPECT_EQ(UserInfoFile("/u/KVAD"), "/u/KVAD/userinfo.xml");
  EXPECT_EQ(RelationsFile("/u/KVAD"), "/u/KVAD/relations.xml");
  EXPECT_EQ(PartnerInfoFile("/u/KVAD", "111", "222"), "/u/KVAD/111_222_partner_INFO.xml");
  EXPECT_EQ(DictionaryFile("/u/KVAD", "111", "222", "PRODUCTCATALOG", "KVADV2R1"),
            "/u/KVAD/111_222_PRODUCTCATALOG_KVADV2R1.xml");
  // A part holding a slash, a NUL or a line end, or an empty folder, gives "" instead of a path.
  EXPECT_EQ(PartnerInfoFile("/u/KVAD", "111", "../../etc/x"), "");
  EXPECT_EQ(DictionaryFile("/u/KVAD", "1/2", "222", "T", "V"), "");
  EXPECT_EQ(PartnerInfoFile("/u/KVAD", "111", std::string("2\0", 2)), "");
  EXPECT_EQ(DictionaryFile("/u/KVAD", "111", "222", "T", "V\n"), "");
  EXPECT_EQ(UserInfoFile(""), "");
}

TEST(ControlProfileTest, OfferedSaveNames) {
  constexpr ControlProfile kOwnName{.save_name_prefix = "СЧЁТ_"};
  // Slashes, backslashes and control characters each become "_": "F/12\3" gives "F_12_3" and
  // "1\0\n2\t" gives "1__2_".
  EXPECT_EQ(OfferedSaveName(kOwnName, "F/12\\3"), "СЧЁТ_F_12_3.xml");
  EXPECT_EQ(OfferedSaveName(kOwnName, std::string("1\0\n2\t", 5)), "СЧЁТ_1__2_.xml");
  // A fixed name is the prefix alone; the number is not used.
  constexpr ControlProfile kFixedName{.save_name_prefix = "Рапорт.xml", .save_name_fixed = true};
  EXPECT_EQ(OfferedSaveName(kFixedName, "7"), "Рапорт.xml");
  // The prefix is a key: translate turns "order" into "Zam_", and "1/2" becomes "1_2".
  constexpr ControlProfile kKeyedName{.save_name_prefix = "order", .save_name_prefix_is_key = true};
  auto translate = [](std::string_view key) { return key == "order" ? std::string("Zam_") : ""; };
  EXPECT_EQ(OfferedSaveName(kKeyedName, "1/2", translate), "Zam_1_2.xml");
}

}  // namespace
}  // namespace kvad::store
