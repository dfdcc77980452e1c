// The world sweep: each control's road (its first sample document, on the file road and on the
// intake road; the initialiser's log-in) is run with every file of the world it reads changed one
// element at a time (the off-line folder's user and partner files, dictionaries, delivery points
// and catalogues, and the portal's answers: partners, dictionaries, translations, relations,
// send answers). Every element, value or part (a list, a record), at its first two occurrences
// (a repeated record's first two), is left out, emptied, given "-1" and, a value, laid out on a
// line of its own. Each case's outcome (world_run.h) must be the base's, byte for byte, as the
// base list beside this file gives it, but for the differences world_differences.h asks for; a
// file of the off-line folder whose loss the road does not feel is not read on that road, and
// is swept no further. A file of many elements is swept in several cases, a share of its elements
// each, so that the cases run side by side and each stays short.
//
// KVAD_SWEEP_OUTCOMES=FILE appends each case's line to FILE. The base list is the outcome list of
// the tree before the reading step of values left out, on this tree's examples and world. To
// write it again, build that tree's kvad-scenario and run:
//   KVAD_WORLD_SWEEP_SCENARIO=/path/to/its/kvad-scenario KVAD_SWEEP_OUTCOMES=/tmp/base.txt
//     build/tests/sweep/world_sweep_test
//   LC_ALL=C sort /tmp/base.txt > tests/sweep/world_base_outcomes.txt
// (with KVAD_WORLD_SWEEP_SCENARIO set the cases run through that program, and are not judged).
// KVAD_SWEEP_KEEP=DIR writes the script of each case that differs, with its world file, there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/files/files.h"
#include "tests/sweep/outcome_list.h"
#include "tests/sweep/world_differences.h"
#include "tests/sweep/world_elements.h"
#include "tests/sweep/world_files.h"
#include "tests/sweep/world_roads.h"
#include "tests/sweep/world_run.h"

namespace kvad::sweep {
namespace {

namespace fs = std::filesystem;

// A repeated element is swept at its first occurrences: the others are read by the same reader.
constexpr int kOccurrences = 2;

// The elements one case sweeps at most: a road runs in well under a tenth of a second, and an
// element takes up to four.
constexpr std::size_t kElementsPerCase = 20;

// Between a case's name and its outcome in a line.
constexpr const char* kGives = " => ";

const std::vector<WorldRoad>& Roads() {
  static const std::vector<WorldRoad> roads = AllWorldRoads(KVAD_SOURCE_DIR);
  return roads;
}

struct WorldCase {
  std::size_t road;  // in Roads()
  WorldFile file;
  std::size_t first;  // the share of the file's elements the case sweeps
  std::size_t count;
  bool shared;  // the file's elements are shared among cases
};

std::vector<Element> ElementsOf(const WorldFile& file) {
  return FindElements(BytesOf(file), kOccurrences);
}

std::vector<WorldCase> AllCases() {
  std::vector<WorldCase> cases;
  for (std::size_t road = 0; road < Roads().size(); ++road) {
    for (const WorldFile& file : WorldFilesOf(Roads()[road].script)) {
      const std::size_t elements = ElementsOf(file).size();
      std::size_t first = 0;
      do {
        cases.push_back({road, file, first, std::min(kElementsPerCase, elements - first),
                         elements > kElementsPerCase});
        first += kElementsPerCase;
      } while (first < elements);
    }
  }
  return cases;
}

std::string CaseName(const WorldCase& world) {
  const WorldRoad& road = Roads()[world.road];
  const std::string raw =
      road.control + "_" + road.road + "_" + world.file.name +
      (world.shared ? "_" + std::to_string(world.first / kElementsPerCase + 1) : "");
  std::string name;
  for (char c : raw) {
    const bool word = std::isalnum(static_cast<unsigned char>(c));
    if (word || (!name.empty() && name.back() != '_')) name += word ? c : '_';
  }
  while (name.ends_with('_')) name.pop_back();
  return name;
}

void PrintTo(const WorldCase& world, std::ostream* out) { *out << CaseName(world); }

// The base's outcome of each case, by the case's name.
const std::map<std::string, std::string>& BaseOutcomes() {
  static const std::map<std::string, std::string> base = [] {
    std::map<std::string, std::string> read;
    std::ifstream list(std::string(KVAD_SOURCE_DIR) + "/tests/sweep/world_base_outcomes.txt");
    for (std::string line; std::getline(list, line);) {
      const std::size_t gives = line.find(kGives);
      if (gives != std::string::npos) read[line.substr(0, gives)] = line.substr(gives + 4);
    }
    return read;
  }();
  return base;
}

bool ByAnotherProgram() {
  const char* program = std::getenv("KVAD_WORLD_SWEEP_SCENARIO");
  return program != nullptr && *program != '\0';
}

class WorldSweep : public ::testing::TestWithParam<WorldCase> {
 protected:
  void SetUp() override {
    static int made = 0;
    fixtures_ = fs::temp_directory_path() /
                ("kvad-world-sweep-" + std::to_string(getpid()) + "-" + std::to_string(made++));
    fs::create_directories(fixtures_);
    if (!road().document.empty()) {
      std::ofstream(fixtures_ / road().document, std::ios::binary) << road().bytes;
    }
  }

  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(fixtures_, ignored);
  }

  const WorldRoad& road() const { return Roads()[GetParam().road]; }
  const WorldFile& file() const { return GetParam().file; }
  bool first_share() const { return GetParam().first == 0; }

  // The outcome of the road on the script; a script run once in the case is not run again.
  const std::string& Run(const std::string& script) {
    auto [run, added] = runs_.try_emplace(script);
    if (added) run->second = RunWorldScript(script, fixtures_).outcome;
    return run->second;
  }

  // The road with the world file holding `bytes`: its script and outcome.
  const std::string& ScriptWith(const std::string& bytes) {
    auto [script, added] = scripts_.try_emplace(bytes);
    if (added) {
      const std::string name = "variant-" + std::to_string(scripts_.size()) + ".xml";
      script->second = ScriptWithWorldFile(road().script, file(), bytes, fixtures_, name);
    }
    return script->second;
  }

  std::string Key(const std::string& element, const std::string& variant) const {
    return road().control + " ; " + road().road + " ; " + file().name + " ; " + element + " ; " +
           variant;
  }

  void Record(const std::string& element, const std::string& variant, const std::string& outcome,
              const std::string& script) {
    const std::string key = Key(element, variant);
    swept_[key] = {outcome, script};
    WriteOutcome(key + kGives + outcome + "\n");
  }

  // Each case's outcome against the base's, but for the differences asked for.
  void Judge() {
    for (const auto& [key, swept] : swept_) {
      auto base = BaseOutcomes().find(key);
      if (base == BaseOutcomes().end()) {
        ADD_FAILURE() << "a case the base list lacks:\n  " << key << kGives << swept.outcome;
        continue;
      }
      if (base->second == swept.outcome) continue;
      auto asked = asked_.find(key);
      auto base_whole = BaseOutcomes().find(Key("(file)", "as it is"));
      if (asked != asked_.end() && base_whole != BaseOutcomes().end() &&
          AsAsked(swept.outcome, asked->second, base->second, base_whole->second)) {
        continue;
      }
      ADD_FAILURE() << "differs from the base:\n  now:  " << key << kGives << swept.outcome
                    << "\n  base: " << key << kGives << base->second;
      Keep(key, swept.script);
    }
  }

  // The file's cases of the base list that the sweep no longer makes: the first share of a file
  // answers for the file.
  void JudgeGone(bool read) {
    if (!first_share()) return;
    std::map<std::string, bool> made;
    for (const char* variant : {"as it is", "not read", "left out"}) made[Key("(file)", variant)];
    if (read) {
      const std::string bytes = BytesOf(file());
      for (const Element& element : ElementsOf(file())) {
        for (const Variant& variant : VariantsOf(bytes, element)) {
          made[Key(element.path + "#" + std::to_string(element.occurrence), variant.name)];
        }
      }
    }
    const std::string prefix = Key("", "").substr(0, Key("", "").size() - 6);
    for (auto base = BaseOutcomes().lower_bound(prefix);
         base != BaseOutcomes().end() && base->first.rfind(prefix, 0) == 0; ++base) {
      if (!made.contains(base->first)) {
        ADD_FAILURE() << "a case of the base list no longer swept:\n  " << base->first << kGives
                      << base->second;
      }
    }
  }

  void Keep(const std::string& key, const std::string& script) {
    const char* keep = std::getenv("KVAD_SWEEP_KEEP");
    if (keep == nullptr || script.empty()) return;
    const fs::path folder = fs::path(keep) / CaseName(GetParam()) / std::to_string(kept_++);
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(fixtures_)) {
      fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
    }
    std::ofstream(folder / "world.scenario") << "# " << key << "\n" << script;
  }

  struct Swept {
    std::string outcome;
    std::string script;
  };

  fs::path fixtures_;
  std::map<std::string, std::string> runs_;
  std::map<std::string, std::string> scripts_;
  std::map<std::string, Swept> swept_;
  std::map<std::string, std::string> asked_;  // what an asked-for difference must come to
  int kept_ = 0;
};

TEST_P(WorldSweep, EveryElementReadsAsTheBaseReadsIt) {
  const std::string& as_it_is = Run(road().script);
  bool read = true;
  if (file().kind == WorldFile::Kind::kFolderMember) {
    const std::string script = ScriptWithoutWorldFile(road().script, file());
    const std::string& without = Run(script);
    read = without != as_it_is;
    if (first_share()) Record("(file)", read ? "left out" : "not read", without, script);
  }
  if (first_share()) Record("(file)", "as it is", as_it_is, road().script);
  const std::string bytes = BytesOf(file());
  const std::vector<Element> elements = ElementsOf(file());
  for (std::size_t at = GetParam().first; read && at < GetParam().first + GetParam().count; ++at) {
    const Element& element = elements[at];
    const std::string name = element.path + "#" + std::to_string(element.occurrence);
    std::map<std::string, const std::string*> by_variant;
    for (const Variant& variant : VariantsOf(bytes, element)) {
      const std::string& script = ScriptWith(variant.bytes);
      const std::string& outcome = Run(script);
      by_variant[variant.name] = &outcome;
      Record(name, variant.name, outcome, script);
    }
    for (const auto& [variant, outcome] : by_variant) {
      const AskedDifference* asked = AskedDifferenceOf(element.path, variant);
      if (asked == nullptr) continue;
      auto like = by_variant.find(asked->reads_as);
      asked_[Key(name, variant)] = std::string(asked->reads_as) == "as it is" ? as_it_is
                                   : like != by_variant.end()                 ? *like->second
                                                                              : "";
    }
  }
  if (ByAnotherProgram()) return;
  Judge();
  JudgeGone(read);
}

INSTANTIATE_TEST_SUITE_P(World, WorldSweep, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace kvad::sweep
