#include "tests/sweep/world_run.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "tests/support/scenario/runner.h"
#include "tests/sweep/outcome_list.h"

namespace kvad::sweep {
namespace {

namespace fs = std::filesystem;

struct Printed {
  std::string out;
  std::string err;
};

Printed InProcess(const std::string& script, const fs::path& fixtures) {
  std::ostringstream out;
  std::ostringstream err;
  scenario::Options options;
  options.quiet = true;
  options.keep_temp = true;
  scenario::Run(script, "world", fixtures.string(), out, err, options);
  return {out.str(), err.str()};
}

// The script run by another tree's program, written next to its fixtures.
Printed ByProgram(const std::string& program, const std::string& script, const fs::path& fixtures) {
  const fs::path file = fixtures / "world.scenario";
  const fs::path errors = fixtures / "world.stderr";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << script;
  const std::string command =
      "'" + program + "' -q --keep-temp '" + file.string() + "' 2>'" + errors.string() + "'";
  Printed printed;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      printed.out.append(buffer, got);
    }
    ::pclose(pipe);
  }
  printed.err = files::ReadAll(errors.string());
  return printed;
}

// The files the script puts into its folder, each with the fixture it comes from: a later copy
// puts its file over an earlier one's, and a removal takes it away.
std::map<std::string, fs::path> CopiedFiles(const std::string& script, const fs::path& fixtures) {
  std::map<std::string, fs::path> copied;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string command, from, to;
    if ((words >> command >> from) && command == "remove") {
      std::erase_if(copied, [&](const auto& file) {
        return file.first == from || file.first.rfind(from + "/", 0) == 0;
      });
    }
    if (!(words >> to) || command != "copy") continue;
    const fs::path source = fs::path(from).is_absolute() ? fs::path(from) : fixtures / from;
    if (fs::is_directory(source)) {
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        if (entry.is_regular_file()) {
          copied[(fs::path(to) / fs::relative(entry.path(), source)).generic_string()] =
              entry.path();
        }
      }
    } else {
      copied[to] = source;
    }
  }
  return copied;
}

// Each file of the run's folder that no copy put there as it is: "name#digest", or "name gone".
// The settings hold the run's folder, and the saved file is shown on its own.
std::string Stored(const fs::path& kept, const std::map<std::string, fs::path>& copied) {
  std::map<std::string, std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kept)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), kept).generic_string();
    if (name.rfind("config/", 0) == 0 || name == "home/sweep-saved.xml") continue;
    const std::string bytes = files::ReadAll(entry.path().string());
    auto from = copied.find(name);
    if (from != copied.end() && bytes == files::ReadAll(from->second.string())) {
      found[name] = "";
    } else {
      found[name] = name + "#" + Digest(bytes);
    }
  }
  std::string stored;
  for (const auto& [name, _] : copied) {
    if (!found.contains(name)) stored += (stored.empty() ? "" : ", ") + name + " gone";
  }
  for (const auto& [name, shown] : found) {
    if (!shown.empty()) stored += (stored.empty() ? "" : ", ") + shown;
  }
  return "[" + stored + "]";
}

// What the run printed, step by step: boxes per step, lists, requests and their bodies, scripts.
std::string Shown(const std::string& printed) {
  static const std::regex kBox(
      R"(\|(None|Information|Exclamation|Question|Critical) [A-Za-z]+ ".*" -> [A-Za-z]+)");
  std::map<std::string, std::string> boxes;
  std::vector<std::string> steps;
  std::string lists, items, targets, bodies, scripts;
  std::istringstream lines(printed);
  std::string step = "load";
  std::string block;
  std::string body;
  bool in_body = false;
  // A short list is shown as it is, a long one by its length and digest.
  auto end_items = [&] {
    if (block.rfind("items ", 0) != 0) return;
    lists += " " + block.substr(6, block.size() - 7) + "=" +
             (items.size() <= 120 ? items : std::to_string(items.size()) + "#" + Digest(items));
    items.clear();
  };
  auto end_body = [&] {
    if (in_body) bodies += "#" + Digest(body) + " ";
    in_body = false;
    body.clear();
  };
  for (std::string line; std::getline(lines, line);) {
    line.erase(0, line.find_first_not_of(' '));
    if (line.rfind("env SWEEP_STEP = ", 0) == 0) {
      step = line.substr(18, line.size() - 19);
      steps.push_back(step);
      continue;
    }
    if (!line.empty() && line[0] != '|') {
      end_body();
      end_items();
      block = line;
      continue;
    }
    const std::string text = line.empty() ? "" : line.substr(1);
    if (std::regex_match(line, kBox)) {
      boxes[step] += (boxes[step].empty() ? "" : " | ") + text;
    } else if (block.rfind("items ", 0) == 0) {
      items += text + "/";
    } else if (block == "requests:") {
      targets += text + ", ";
    } else if (block == "scripts:") {
      scripts += text + " ";
    } else if (block.rfind("request ", 0) == 0 && block != "request last:") {
      if (in_body) body += text + "\n";
      if (line == "|") in_body = true;
    }
  }
  end_body();
  end_items();
  std::string shown;
  for (const std::string& each : steps) {
    if (!boxes[each].empty()) shown += each + " [" + boxes[each] + "] ; ";
  }
  return shown + "requests [" + targets + "] bodies [" + bodies + "] ; lists [" + lists +
         "] ; scripts [" + scripts + "]";
}

}  // namespace

WorldRun RunWorldScript(const std::string& script, const fs::path& fixtures) {
  const char* program = std::getenv("KVAD_WORLD_SWEEP_SCENARIO");
  const Printed printed = program != nullptr && *program != '\0'
                              ? ByProgram(program, script, fixtures)
                              : InProcess(script, fixtures);
  WorldRun run;
  run.transcript = printed.out + printed.err;
  run.outcome = Shown(printed.out);
  static const std::regex kKept(R"(the temporary folder is kept: (\S+))");
  std::smatch kept;
  const bool was_kept = std::regex_search(printed.err, kept, kKept);
  // The script ends when it asks for the request past the last; anything else said of a line
  // (a line that could not run, a dialog that never came) is part of what came of the run.
  static const std::regex kFault(R"(:[0-9]+: ([^\n]*))");
  std::string faults;
  for (std::sregex_iterator it(printed.err.begin(), printed.err.end(), kFault), end; it != end;
       ++it) {
    std::string reason = (*it)[1].str();
    if (reason.rfind("there is no request ", 0) == 0) continue;
    for (const auto& [path, name] :
         {std::pair<std::string, std::string>{was_kept ? kept[1].str() : "", "${TMP}"},
          {fixtures.string(), "${SCRIPT_DIR}"}}) {
      for (std::size_t at; !path.empty() && (at = reason.find(path)) != std::string::npos;) {
        reason.replace(at, path.size(), name);
      }
    }
    faults += (faults.empty() ? "" : " | ") + OneLine(reason);
  }
  if (!faults.empty()) run.outcome += " ; stopped [" + faults + "]";
  if (was_kept) {
    const fs::path folder = kept[1].str();
    const fs::path saved = folder / "home" / "sweep-saved.xml";
    run.outcome += " ; saved " + (fs::exists(saved) ? "#" + Digest(files::ReadAll(saved.string()))
                                                    : std::string("none"));
    run.outcome += " ; stored " + Stored(folder, CopiedFiles(script, fixtures));
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  return run;
}

}  // namespace kvad::sweep
