#pragma once
// The scenario runner: runs one control headless from a plain-text script and prints what
// happened. The language is described in docs/scenarios.md.
//
// A run makes a fresh temporary folder (${TMP}), makes it the current folder, points
// XDG_CONFIG_HOME and USERPROFILE into it, and on the way out removes it and puts the
// environment, the current folder and the locale overrides back as they were.

#include <iosfwd>
#include <string>
#include <string_view>

namespace kvad::scenario {

struct Options {
  bool quiet = false;      // print only what the script prints, not each line and event
  bool keep_temp = false;  // leave the temporary folder in place (its path goes to stderr)
};

// Exit codes of a run.
inline constexpr int kPassed = 0;
inline constexpr int kFailed = 1;  // a line could not run, or an expectation did not hold
inline constexpr int kUsage = 2;   // bad command line, unreadable script

// Runs the script `text`. `name` labels the errors ("name:12: reason"); `script_dir` is
// ${SCRIPT_DIR}, where fixtures are looked up. The transcript goes to out, errors and failed
// expectations to err.
int Run(std::string_view text, const std::string& name, const std::string& script_dir,
        std::ostream& out, std::ostream& err, const Options& options = {});

// Reads and runs a script file; ${SCRIPT_DIR} is its folder.
int RunFile(const std::string& path, std::ostream& out, std::ostream& err,
            const Options& options = {});

// The kvad-scenario command line: [-q|--quiet] [--keep-temp] SCRIPT, or --list.
int Main(int argc, char** argv);

}  // namespace kvad::scenario
