// The sweep: every code, number, date and time of every document each control takes (its
// sample documents, its tests' documents, the portal's waiting documents), changed as partners'
// systems write them, driven through the control's roads (file loaded, saved and sent; waiting
// document taken in, saved and sent), and each outcome judged against the document as it was.
//
// KVAD_SWEEP_LIST=1 prints every case swept with its verdict; KVAD_SWEEP_KEEP=DIR writes each
// failing case's document there, to be tried with kvad-scenario; KVAD_SWEEP_OUTCOMES=FILE
// appends a line per case to FILE (outcome_list.h), to compare two trees' outcomes: sort it.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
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
  int swept = 0;
  for (const Leaf& leaf : FirstOfEachPath(FindLeaves(document))) {
    if (leaf.path.find(sample.focus) == std::string::npos) continue;
    const ElementKind kind = KindOf(control.id, leaf);
    if (kind.kind != Kind::kFreeText && !InGroup(kind.kind, GetParam().group)) continue;
    if (kind.kind == Kind::kFreeText && GetParam().group != Group::kCodes) continue;
    const std::vector<Change> changes = ChangesOf(kind.kind, leaf.value, leaf.attribute);
    if (list && changes.empty()) {
      std::cout << "   " << leaf.path << " (" << KindName(kind.kind) << ", " << kind.source
                << "): not swept\n";
    }
    for (const Change& change : changes) {
      const std::string changed = WithValue(document, leaf, change.value);
      const Outcome outcome = RunRoad(control, sample, changed, file_name, KVAD_SOURCE_DIR);
      const std::string fault = Verdict(change, base, outcome);
      ++swept;
      WriteOutcome(OutcomeLine({control.id, sample.path, road, leaf.path + "#1",
                                KindName(kind.kind), change.name, change.value},
                               base, outcome, fault));
      if (list) {
        std::cout << "   " << leaf.path << " (" << KindName(kind.kind) << ", " << kind.source
                  << ") " << change.name << ": " << (fault.empty() ? "holds" : fault) << "\n";
      }
      if (fault.empty()) continue;
      ADD_FAILURE() << control.id << " " << sample.path << " "
                    << (sample.road == Road::kIntake ? "intake" : "file") << " road, " << leaf.path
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
