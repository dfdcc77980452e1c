// The sweep: every code, number, date and time of every document each control takes (its
// sample documents, its tests' documents, the portal's waiting documents), changed as partners'
// systems write them, driven through the control's roads (file loaded, saved and sent; waiting
// document taken in, saved and sent), and each outcome judged against the document as it was.
// Every occurrence of an element is swept (every line's), and a document fails when it sweeps
// fewer cases than its elements call for, or its focus matches none.
//
// KVAD_SWEEP_LIST=1 prints every case swept with its verdict; KVAD_SWEEP_KEEP=DIR writes each
// failing case's document there, to be tried with kvad-scenario; KVAD_SWEEP_OUTCOMES=FILE
// appends a line per case to FILE (outcome_list.h), to compare two trees' outcomes: sort it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/sweep/control_roads.h"
#include "tests/sweep/document_leaves.h"
#include "tests/sweep/element_kinds.h"
#include "tests/sweep/outcome_list.h"
#include "tests/sweep/road_run.h"
#include "tests/sweep/value_changes.h"
#include "tests/sweep/verdict.h"

namespace kvad::sweep {
namespace {

namespace fs = std::filesystem;

// The kinds swept together: each document is swept in a test per group, so that the suite
// runs them side by side.
enum class Group { kCodes, kNumbers, kDatesAndTimes };

bool InGroup(Kind kind, Group group) {
  switch (group) {
    case Group::kCodes:
      return kind == Kind::kCode;
    case Group::kNumbers:
      return kind == Kind::kNumber;
    case Group::kDatesAndTimes:
      return kind == Kind::kDate || kind == Kind::kTime;
  }
  return false;
}

struct SweptSample {
  const ControlRoads* control;
  Sample sample;
  Group group;
};

std::vector<SweptSample> AllSamples() {
  std::vector<SweptSample> all;
  for (const ControlRoads& control : AllControls()) {
    for (const Sample& sample : control.samples) {
      for (Group group : {Group::kCodes, Group::kNumbers, Group::kDatesAndTimes}) {
        all.push_back({&control, sample, group});
      }
    }
  }
  return all;
}

std::string CaseName(const SweptSample& swept) {
  static const char* kGroups[] = {"_codes", "_numbers", "_dates"};
  std::string name = swept.control->id + "_" + fs::path(swept.sample.path).stem().string() +
                     (swept.sample.road == Road::kIntake ? "_intake" : "_file") +
                     kGroups[static_cast<int>(swept.group)];
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(KVAD_SOURCE_DIR) + "/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names a case by its control and document rather than by its bytes.
void PrintTo(const SweptSample& swept, std::ostream* out) { *out << CaseName(swept); }

class Sweep : public ::testing::TestWithParam<SweptSample> {};

TEST_P(Sweep, EveryValueHoldsOnEveryRoad) {
  const ControlRoads& control = *GetParam().control;
  const Sample& sample = GetParam().sample;
  const std::string document = ReadSource(sample.path);
  ASSERT_FALSE(document.empty()) << sample.path;
  const std::string file_name = fs::path(sample.path).filename().string();
  const bool list = std::getenv("KVAD_SWEEP_LIST") != nullptr;
  const char* keep = std::getenv("KVAD_SWEEP_KEEP");

  const Outcome base = RunRoad(control, sample, document, file_name, KVAD_SOURCE_DIR);
  // The document as it is must go its road: else the changes prove nothing.
  ASSERT_TRUE(base.saved || base.sent) << "the document as it is neither saves nor sends\n"
                                       << base.transcript;
  const std::string road = sample.road == Road::kIntake ? "intake" : "file";
  const std::string group = CaseName(GetParam()).substr(CaseName(GetParam()).rfind('_') + 1);
  WriteOutcome(OutcomeLine({control.id, sample.path, road, "(" + group + ")", "", "as it is", ""},
                           Outcome{}, base, ""));
  if (list) {
    std::cout << "== " << control.id << " " << sample.path << " saved=" << base.saved
              << " sent=" << base.sent << "\n";
  }
  const std::vector<Leaf> leaves = FindLeaves(document);
  // A focus that matches nothing sweeps nothing, and would pass.
  ASSERT_TRUE(std::any_of(
      leaves.begin(), leaves.end(),
      [&](const Leaf& leaf) { return leaf.path.find(sample.focus) != std::string::npos; }))
      << sample.path << ": no element's path holds the focus \"" << sample.focus << "\"";
  int swept = 0;
  std::map<Kind, int> turns;  // the elements of each kind met so far, by their first occurrence
  for (const Leaf& leaf : leaves) {
    if (leaf.path.find(sample.focus) == std::string::npos) continue;
    const ElementKind kind = KindOf(control.id, leaf);
    const std::string element = leaf.path + "#" + std::to_string(leaf.occurrence);
    if (kind.kind == Kind::kUnnamed) {
      // Reported once, by the codes' test of the document.
      if (GetParam().group == Group::kCodes) {
        ADD_FAILURE() << control.id << " " << sample.path << ": " << element << " \""
                      << OneLine(leaf.value)
                      << "\": neither a reader nor a column table of the control names its kind";
      }
      continue;
    }
    if (kind.kind == Kind::kFreeText || !InGroup(kind.kind, GetParam().group)) continue;
    const std::vector<Change> changes =
        ChangesOf(kind.kind, leaf.value, leaf.attribute, leaf.occurrence,
                  leaf.occurrence == 1 ? turns[kind.kind]++ : 0);
    if (static_cast<int>(changes.size()) <
        FormsCalledFor(kind.kind, leaf.attribute, leaf.occurrence)) {
      ADD_FAILURE() << control.id << " " << sample.path << ": " << element << " ("
                    << KindName(kind.kind) << ") \"" << OneLine(leaf.value)
                    << "\" takes fewer forms than its kind calls for";
    }
    if (list && changes.empty()) {
      std::cout << "   " << element << " (" << KindName(kind.kind) << ", " << kind.source
                << "): not swept\n";
    }
    std::map<std::string, Outcome> compact_runs;
    for (const Change& change : changes) {
      const Outcome* against = &base;
      if (change.against_compact) {
        auto [run, added] = compact_runs.try_emplace(change.compact);
        if (added) {
          run->second = RunRoad(control, sample, WithValue(document, leaf, change.compact),
                                file_name, KVAD_SOURCE_DIR);
          WriteOutcome(OutcomeLine({control.id, sample.path, road, element, KindName(kind.kind),
                                    "compact", change.compact},
                                   base, run->second, ""));
        }
        against = &run->second;
      }
      const std::string changed = WithValue(document, leaf, change.value);
      const Outcome outcome = RunRoad(control, sample, changed, file_name, KVAD_SOURCE_DIR);
      const std::string fault = Verdict(change, *against, outcome);
      ++swept;
      WriteOutcome(OutcomeLine(
          {control.id, sample.path, road, element, KindName(kind.kind), change.name, change.value},
          base, outcome, fault));
      if (list) {
        std::cout << "   " << element << " (" << KindName(kind.kind) << ", " << kind.source << ") "
                  << change.name << ": " << (fault.empty() ? "holds" : fault) << "\n";
      }
      if (fault.empty()) continue;
      ADD_FAILURE() << control.id << " " << sample.path << " " << road << " road, " << element
                    << " (" << KindName(kind.kind) << ") " << change.name << " \""
                    << OneLine(change.value) << "\": " << fault;
      if (keep != nullptr) {
        const fs::path folder = fs::path(keep) / CaseName(GetParam());
        fs::create_directories(folder);
        std::ofstream(folder / (std::to_string(swept) + "-" + leaf.name + ".xml"), std::ios::binary)
            << changed;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, Sweep, ::testing::ValuesIn(AllSamples()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace kvad::sweep
