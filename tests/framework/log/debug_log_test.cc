/*
 * Tests DebugLog, which writes time-stamped, CRLF-ended lines to a file and keeps only those at or
 * below the level given to StartLog. It also tests LogFilePath and DebugLevelNumber, which build
 * the log's path and read a level from text. A fixture pins the locale and clock so every stamp is
 * the same, and works in a per-process temporary folder that it removes afterwards.
 */
#include "framework/log/debug_log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/locale/locale.h"
#include "platform/xml/document.h"

namespace kvad::debuglog {
namespace {

namespace fs = std::filesystem;

class DebugLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kvad_log_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    locale::Override({",", "%d.%m.%Y", "%H:%M:%S"});
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 0;
    tm.tm_mday = 2;
    tm.tm_hour = 3;
    tm.tm_min = 4;
    tm.tm_sec = 5;
    // tm_year counts from 1900, and tm_isdst -1 lets mktime decide daylight saving, so the stamp
    // reads exactly as these fields give it.
    tm.tm_isdst = -1;
    locale::OverrideNow(std::chrono::system_clock::from_time_t(mktime(&tm)));
  }
  void TearDown() override {
    locale::ClearOverride();
    locale::ClearNowOverride();
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir_;
};

TEST_F(DebugLogTest, WritesOnlyLinesAtOrBelowItsLevel) {
  const std::string path = (dir_ / "ABCFaktura.log").string();
  // Level 1 writes only the start line, 2 adds the error line, and 4 adds the trace line and the
  // node, whose XML follows its header on a line of its own.
  for (int level : {1, 2, 4}) {
    DebugLog log;
    log.StartLog(path, level);
    log.WriteLogLine("trace", kLevelTrace);
    log.WriteLogLine("Bі№d w X():boom", kLevelError);
    log.WriteLogNode("Request: u", "<a>б</a>", kLevelTrace);
    std::string expected = "02.01.2026 03:04:05 Start logowania...\r\n";
    if (level >= 4) expected += "02.01.2026 03:04:05 trace\r\n";
    if (level >= 2) expected += "02.01.2026 03:04:05 Bі№d w X():boom\r\n";
    if (level >= 4) expected += "02.01.2026 03:04:05 Request: u\r\n<a>б</a>\r\n";
    EXPECT_EQ(Read(path), expected) << "level " << level;
  }
}

TEST_F(DebugLogTest, RestartOverwritesAndMissingFolderIsSilent) {
  const std::string path = (dir_ / "Faktura.log").string();
  {
    DebugLog log;
    log.StartLog(path, 4);
    log.WriteLogLine("old", 4);
  }
  // A second StartLog on the same path truncates the file, so the earlier "old" line is gone.
  DebugLog log;
  log.StartLog(path, 4);
  EXPECT_EQ(Read(path), "02.01.2026 03:04:05 Start logowania...\r\n");

  // StartLog into a folder that does not exist throws nothing, and later writes are dropped, yet
  // the level is still recorded.
  DebugLog nowhere;
  nowhere.StartLog((dir_ / "missing" / "x.log").string(), 4);
  nowhere.WriteLogLine("lost", 2);
  EXPECT_FALSE(nowhere.IsOpen());
  EXPECT_EQ(nowhere.LogLevel(), 4);
}

// The partner name is prefixed straight onto the log name; a trailing separator on the folder is
// not doubled, and an empty folder gives an empty path.
TEST(DebugLogPathTest, PartnerNameJoinsTheLogNameAndStaysInTheFolder) {
  EXPECT_EQ(LogFilePath("/k/KVAD", "ABC", "Faktura.log"), "/k/KVAD/ABCFaktura.log");
  EXPECT_EQ(LogFilePath("/k/KVAD/", "", "Faktura.log"), "/k/KVAD/Faktura.log");
  EXPECT_EQ(LogFilePath("", "ABC", "Faktura.log"), "");
  // Name parts that would leave the folder, cut the name short or break it over lines.
  const std::string hostile[] = {"../x", "a/b",  "a\\b", "..",   std::string("userinfo.xml\0", 13),
                                 "a\nb", "a\rb", "\t",   "a\x7f"};
  // Each of these names, including the one whose embedded NUL is kept by the explicit length,
  // yields an empty path rather than a file.
  for (const std::string& name : hostile) {
    EXPECT_EQ(LogFilePath("/k/KVAD", name, "Faktura.log"), "") << name;
  }
}

TEST_F(DebugLogTest, XmlLibraryMessagesAreLoggedAtLevel2) {
  const std::string path = (dir_ / "Faktura.log").string();
  const std::string undecodable = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>\x81</a>";
  {
    DebugLog log;
    log.StartLog(path, 2);
    xml::Document doc;
    EXPECT_FALSE(doc.LoadBytes(undecodable));
  }
  EXPECT_NE(Read(path).find(" libxml2: input conversion failed"), std::string::npos) << Read(path);
  // Once the log is gone the messages go nowhere.
  ::testing::internal::CaptureStderr();
  xml::Document doc;
  EXPECT_FALSE(doc.LoadBytes(undecodable));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(DebugLogTest, LogFileIsForTheOwnerAlone) {
  const mode_t saved = umask(022);
  const std::string path = (dir_ / "Faktura.log").string();
  DebugLog log;
  log.StartLog(path, 4);
  // The mask is restored before the assertion so a failure cannot leak it into later tests; the
  // owner-only result shows that StartLog narrows the mode past what 022 alone would leave.
  umask(saved);
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The text is trimmed, either separator and an exponent are accepted, and halves round to even
// (2,5 to 2, 3,5 to 4, -2.5 to -2); unparsable text, or a value outside -32768..32767 after
// rounding (40000, or 32767.5 rounding to 32768), gives 0.
TEST(DebugLogPathTest, DebugLevelNumberIsZeroForNoNumber) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"4", 4},       {" 2 ", 2},           {"", 0},          {"abc", 0},
                        {"40000", 0},   {"-1", -1},           {"32767", 32767}, {"4x", 0},
                        {"4.0", 4},     {"2,5", 2},           {"3,5", 4},       {"1e1", 10},
                        {"0.4", 0},     {"1.6", 2},           {"-2.5", -2},     {"32767.4", 32767},
                        {"32767.5", 0}, {"-32768.5", -32768}, {"4.0.0", 0},     {"1,234.5", 0},
                        {"inf", 0},     {"nan", 0},           {"0x10", 0},      {"+3", 3}};
  for (const Case& c : cases) EXPECT_EQ(DebugLevelNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace kvad::debuglog
