// The scenario runner, driven through the probe control: faults stop the script at their line,
// expectations that do not hold fail the run, and a run leaves the process as it found it.

#include "tests/support/scenario/runner.h"

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"

namespace kvad::scenario {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// What one run gives back: the exit code and both streams as text.
struct Result {
  int code;
  std::string out;
  std::string err;
};

// The name t.scenario begins every error line, which the tests match against.
Result RunScript(const std::string& text, Options options = {}) {
  std::ostringstream out;
  std::ostringstream err;
  int code = Run(text, "t.scenario", KVAD_SCENARIO_DATA, out, err, options);
  return {code, out.str(), err.str()};
}

constexpr const char* kCreate = "create KvadScenarioProbe.Probe\n";

TEST(ScenarioRunnerTest, ALineThatCannotRunStopsTheScriptAtItsNumber) {
  struct Case {
    std::string script;
    std::string error;  // the start of the error line, after "t.scenario:"
  };
  // Unquoted words split arguments, so "Śruba M8" makes three. cookie-unreadable leaves the probe
  // without its cookie, so ReadProperties disables ProbeCtl. The x put by replace fails the
  // probe's number check, which keeps the focus in txtIlosc.
  const Case cases[] = {
      // Found before anything runs.
      {"bag Ilosc 1\nfrobnicate x\n", "2: unknown command \"frobnicate\""},
      {"type txtIlosc Śruba M8\n", "1: \"type\" takes 2 argument(s), not 3"},
      {std::string(kCreate) + "expect text txtIlosc\n", "2: write \"expect text WIDGET VALUE\""},
      {std::string(kCreate) + "press txtIlosc Enter Foo\n", "2: unknown key \"Foo\""},
      {std::string(kCreate) + "answer Maybe\n", "2: \"Maybe\" is no answer"},
      {"when DlgDodaj\n  create KvadScenarioProbe.Probe\nend\n", "2: \"create\" cannot run inside"},
      {"refused answer Yes\n", "1: \"refused\" goes only before a user's action"},
      // Found when the line runs.
      {"create Nie.Ma\n", "1: no control is registered as Nie.Ma"},
      {"click btnDodaj\n", "1: no control is running"},
      {std::string(kCreate) + "click btnNieMa\n", "2: no widget called btnNieMa on ProbeCtl"},
      {std::string(kCreate) + "click DlgDodaj.btnOK\n", "2: no open form called DlgDodaj"},
      {std::string(kCreate) + "click-cell grdPozycje 5 1\n", "2: cell 5,1 is outside grdPozycje"},
      {std::string(kCreate) + "click-cell txtIlosc 1 1\n", "2: txtIlosc is a TextBox, not a Grid"},
      {std::string(kCreate) + "select cmbJm m3\n", "2: no item \"m3\" in cmbJm"},
      {std::string(kCreate) + "print caption txtIlosc\n",
       "2: txtIlosc is a TextBox, which has no caption"},
      {std::string(kCreate) + "click btnBlad\n",
       "2: an error came out of the control: probe failure"},
      {std::string(kCreate) + "replace txtIlosc x\nclick btnDodaj\n",
       "3: \"click btnDodaj\" was refused: the focus could not move from txtIlosc"},
      {"cookie-unreadable\n" + std::string(kCreate) + "click btnDodaj\n",
       "3: \"click btnDodaj\" was refused: its form ProbeCtl is disabled"},
      {std::string(kCreate) + "paste btnDodaj 1\n",
       "2: btnDodaj is a CommandButton, which takes no paste"},
      {std::string(kCreate) + "terminate\nterminate\n", "3: no control is running"},
      {std::string(kCreate) + "close\n", "2: the control's surface is no dialog"},
      {"print text ${NOPE}\n", "1: unknown variable ${NOPE}"},
      {"portal answer /a nie-ma.xml\n", "1: File not found"},
  };
  // Each case must fail the whole run and name, in its error, the line that could not run.
  for (const Case& c : cases) {
    Result r = RunScript(c.script);
    EXPECT_EQ(r.code, kFailed) << c.script;
    EXPECT_THAT(r.err, HasSubstr("t.scenario:" + c.error)) << c.script;
  }
}

TEST(ScenarioRunnerTest, AFaultInsideAWhenBlockStopsTheScriptOnceTheControlIsBack) {
  Result r = RunScript(std::string(kCreate) +
                       "answer Yes\n"
                       "when DlgDodaj\n"
                       "  click btnNieMa\n"
                       "  click btnOK\n"
                       "end\n"
                       "click btnDodaj\n"
                       "click btnUsun\n");
  EXPECT_EQ(r.code, kFailed);
  EXPECT_THAT(r.err, HasSubstr("t.scenario:4: no widget called btnNieMa on DlgDodaj"));
  EXPECT_THAT(r.out, Not(HasSubstr("> click btnOK")));
  EXPECT_THAT(r.out, Not(HasSubstr("> click btnUsun")));
}

TEST(ScenarioRunnerTest, ExpectationsThatDoNotHoldFailTheRunWhileTheScriptGoesOn) {
  Result r = RunScript("bag Ilosc 12\n" + std::string(kCreate) +
                       "expect text txtIlosc 13\n"
                       "expect grid grdPozycje\n"
                       "  |Lp\tNazwa\tIlość\tJ.m.\n"
                       "  |1\tŚruba\t1\tszt\n"
                       "end\n"
                       "refused click btnUsun\n"
                       "print text txtIlosc\n");
  EXPECT_EQ(r.code, kFailed);
  EXPECT_THAT(r.err, HasSubstr("t.scenario:3: expectation failed: text txtIlosc\n"
                               "  expected: \"13\"\n"
                               "  actual:   \"12\""));
  EXPECT_THAT(r.err, HasSubstr("t.scenario:4: expectation failed: grid grdPozycje"));
  EXPECT_THAT(r.err, HasSubstr("first difference at line 2"));
  EXPECT_THAT(
      r.err,
      HasSubstr("t.scenario:8: expectation failed: refused click btnUsun\n  it was accepted"));
  EXPECT_THAT(r.err, HasSubstr("3 expectations did not hold"));
  EXPECT_THAT(r.out, HasSubstr("text txtIlosc = \"12\""));
}

TEST(ScenarioRunnerTest, WhatTheScriptSetUpButNeverHappenedFailsTheRun) {
  Result r = RunScript("answer Yes\nwhen DlgDodaj\nend\n" + std::string(kCreate) +
                       "answer Yes\n"
                       "when DlgDodaj\n"
                       "  type txtNazwa x\n"
                       "end\n"
                       "click btnDodaj\n");
  EXPECT_EQ(r.code, kFailed);
  EXPECT_THAT(r.err, HasSubstr("t.scenario:9: modal form DlgDodaj left open by its handler"));
  // The first answer went to the first box; the second and the first block were never used.
  EXPECT_THAT(r.err, HasSubstr("t.scenario:5: an answer queued here was never asked for"));
  EXPECT_THAT(r.err, Not(HasSubstr("t.scenario:1: an answer")));
  EXPECT_THAT(r.err, Not(HasSubstr("t.scenario:2: the form")));
  EXPECT_THAT(r.err, HasSubstr("t.scenario:6: the form DlgDodaj was never shown modally"));
}

// TMPDIR is set to a fresh folder, XDG_CONFIG_HOME is set and KVAD_PROBE is cleared. After the
// run, all three must be as before, the working folder unchanged and the fresh folder empty.
// During the run, paths in the run's temporary folder print as ${TMP}, and XDG_CONFIG_HOME points
// into it.
TEST(ScenarioRunnerTest, ARunLeavesTheProcessAsItFoundIt) {
  namespace fs = std::filesystem;
  // The process id keeps this folder apart from concurrent runs of the test.
  fs::path base = fs::temp_directory_path() / ("kvad-scenario-test-" + std::to_string(getpid()));
  fs::create_directories(base);
  support::ScopedEnv tmpdir("TMPDIR", base.string());
  support::ScopedEnv config_home("XDG_CONFIG_HOME", "/nowhere");
  support::ScopedEnv probe("KVAD_PROBE", std::nullopt);
  fs::path cwd = fs::current_path();

  // "$$" writes a single "$" into the file, and the file's print doubles it again.
  Result r = RunScript(
      "setting KVAD KvadActiveX OffLinePath ${TMP}/KVAD\n"
      "env KVAD_PROBE 1\n"
      "write notes/a.txt \"a $$ b\"\n"
      "expect file notes/a.txt\n"
      "  |a $ b\n"
      "end\n"
      "copy data/pozycje-answer.xml in/\n"
      "expect exists in/pozycje-answer.xml true\n"
      "print setting KVAD KvadActiveX OffLinePath\n"
      "print env XDG_CONFIG_HOME\n"
      "print file notes/a.txt\n");
  EXPECT_EQ(r.code, kPassed) << r.err;
  EXPECT_THAT(r.out, HasSubstr("setting KVAD KvadActiveX OffLinePath = \"${TMP}/KVAD\""));
  EXPECT_THAT(r.out, HasSubstr("env XDG_CONFIG_HOME = \"${TMP}/config\""));
  EXPECT_THAT(r.out, HasSubstr("|a $$ b"));

  EXPECT_STREQ(getenv("XDG_CONFIG_HOME"), "/nowhere");
  EXPECT_EQ(getenv("KVAD_PROBE"), nullptr);
  EXPECT_EQ(fs::current_path(), cwd);
  EXPECT_TRUE(fs::is_empty(base));
  // The folder the test made is removed whatever the checks found.
  fs::remove_all(base);
}

// Without the echo of each command, only the print line is left.
TEST(ScenarioRunnerTest, QuietRunsPrintOnlyWhatTheScriptPrints) {
  Result r = RunScript("bag Ilosc 7\n" + std::string(kCreate) + "print text txtIlosc\n",
                       Options{.quiet = true});
  EXPECT_EQ(r.code, kPassed) << r.err;
  EXPECT_EQ(r.out, "text txtIlosc = \"7\"\n");
}

// A paste comes whole: its line break is text in the box, where a typed one would be Enter.
TEST(ScenarioRunnerTest, APasteTakesItsLineBreaksAndTabsIntoTheBox) {
  // The pasted characters go into the box as they are, and the 9 typed before is not in the
  // printed text. The print escapes CR, LF and tab again.
  Result r =
      RunScript(std::string(kCreate) +
                    "type txtIlosc 9\npaste txtIlosc \"\\r\\n1,5\\t\"\nprint text txtIlosc\n",
                Options{.quiet = true});
  EXPECT_EQ(r.code, kPassed) << r.err;
  EXPECT_EQ(r.out, "text txtIlosc = \"\\r\\n1,5\\t\"\n");
}

}  // namespace
}  // namespace kvad::scenario
