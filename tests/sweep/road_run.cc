/*
 * Runs one road of a control headless and gathers what came of it. The document goes into a
 * fixtures folder of this process, wrapped as a waiting answer on the intake road, and the road's
 * script runs through the scenario runner. The printed transcript is then split by the steps the
 * script marks, into the boxes each step showed and the body of the upload request. The file the
 * road saved is read back from the runner's kept temporary folder, which is then removed. NewWords
 * sets a changed run's boxes against the base run's.
 */
#include "tests/sweep/road_run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "tests/support/scenario/runner.h"
#include "tests/sweep/world_layout.h"

namespace kvad::sweep {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Takes the run's printed output apart by the steps the script marks.
void ReadTranscript(const std::string& printed, Outcome& outcome) {
  // A box's line: a bar, one of five icon names, a word, a quoted text and, after the arrow, a
  // word.
  static const std::regex kBox(
      R"(\|(None|Information|Exclamation|Question|Critical) [A-Za-z]+ ".*" -> [A-Za-z]+)");
  std::istringstream lines(printed);
  std::string line;
  std::string step;
  std::string block;
  bool body = false;
  while (std::getline(lines, line)) {
    if (line.rfind("env SWEEP_STEP = ", 0) == 0) {
      // The value sits between quotes after the 17-character prefix: `env SWEEP_STEP = "save"`
      // gives "save".
      step = line.substr(18, line.size() - 19);
      continue;
    }
    // A line without a leading bar opens a block ("requests:", "request last:"), and the lines of
    // that block carry the bar.
    if (!line.empty() && line[0] != '|') {
      block = line;
      body = false;
      continue;
    }
    // A box under any step but load or save, the end's included, counts as the send's.
    if (std::regex_match(line, kBox)) {
      (step == "load"   ? outcome.load_words
       : step == "save" ? outcome.save_words
                        : outcome.send_words)
          .push_back(line.substr(1));
    } else if (step == "end" && block == "requests:" &&
               line.find("/Upload.aspx") != std::string::npos) {
      outcome.sent = true;
    } else if (step == "end" && block == "request last:") {
      if (body) outcome.sent_body += line.substr(1) + "\n";
      // Lines of the block before its first bare "|" are not body; each body line loses its bar
      // and gains a newline.
      if (line == "|") body = true;
    }
  }
}

}  // namespace

std::string WaitingAnswer(const std::string& document) {
  const std::string root = kWaitingAnswerRoot;
  // A document already wrapped in the answer's root is taken as it is.
  if (document.find("<" + root) != std::string::npos) return document;
  std::string inner = document;
  if (inner.rfind("<?xml", 0) == 0) inner.erase(0, inner.find("?>") + 2);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + "><document-content>" + inner +
         "</document-content></" + root + ">\n";
}

Outcome RunRoad(const ControlRoads& control, const Sample& sample, const std::string& document,
                const std::string& file_name, const std::string& source, const RoadSteps& steps) {
  // One folder per process: the tests of one process share it, and each run overwrites its
  // document.
  const fs::path fixtures = fs::temp_directory_path() / ("kvad-sweep-" + std::to_string(getpid()));
  fs::create_directories(fixtures);
  const bool intake = sample.road == Road::kIntake;
  const std::string name = intake ? "waiting.xml" : file_name;
  WriteFile(fixtures / name, intake ? WaitingAnswer(document) : document);

  std::ostringstream out;
  std::ostringstream err;
  scenario::Options options;
  options.quiet = true;
  options.keep_temp = true;
  std::string script = RoadScript(control, sample, name, source, steps);
  if (steps.laid_out_world) {
    fs::create_directories(fixtures / "world");
    script = ScriptOnLaidOutWorld(script, fixtures / "world");
  }
  scenario::Run(script, control.id, fixtures.string(), out, err, options);
  Outcome outcome;
  ReadTranscript(out.str(), outcome);
  outcome.transcript = out.str() + err.str();
  // keep_temp makes the runner name its temporary folder, where the road's save lands.
  static const std::regex kKept(R"(the temporary folder is kept: (\S+))");
  std::smatch kept;
  const std::string errors = err.str();
  if (std::regex_search(errors, kept, kKept)) {
    const fs::path saved = fs::path(kept[1].str()) / "home" / "sweep-saved.xml";
    if (fs::exists(saved)) {
      outcome.saved = true;
      outcome.saved_bytes = ReadFile(saved);
    }
    std::error_code ignored;
    fs::remove_all(kept[1].str(), ignored);
  }
  // A last request counts as the sent document only when an upload was among the requests.
  if (!outcome.sent) outcome.sent_body.clear();
  return outcome;
}

// Each box of `base` cancels one equal box of `words`: [A, A, B] against [A] gives [A, B].
std::vector<std::string> NewWords(const std::vector<std::string>& words,
                                  const std::vector<std::string>& base) {
  std::vector<std::string> added;
  std::vector<std::string> left = base;
  for (const std::string& word : words) {
    auto same = std::find(left.begin(), left.end(), word);
    if (same == left.end()) {
      added.push_back(word);
    } else {
      left.erase(same);
    }
  }
  return added;
}

}  // namespace kvad::sweep
