// The sweep: every code, number, date and time of every document each control takes (its
// sample documents, its tests' documents, the portal's waiting documents), changed as partners'
// systems write them, driven through the control's roads (file loaded, saved and sent; waiting
// document taken in, saved and sent), and each outcome judged as a user would: a value laid out
// against the compact document, a missing value ("-1" or empty, however laid out) also against
// the document without its element, which it must not fall short of. Every occurrence of an
// element is swept (every line's), and a document fails when it sweeps fewer cases than its
// elements call for, or a part of its focus matches none.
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
#include <optional>
#include <string>
#include <vector>

#include "tests/sweep/control_roads.h"
#include "tests/sweep/document_leaves.h"
#include "tests/sweep/element_kinds.h"
#include "tests/sweep/open_faults.h"
#include "tests/sweep/outcome_list.h"
#include "tests/sweep/road_run.h"
#include "tests/sweep/value_changes.h"
#include "tests/sweep/verdict.h"

namespace kvad::sweep {
namespace {

namespace fs = std::filesystem;

// The kinds swept together: each document is swept in a test per group, so that the suite
// runs them side by side. The numbers are swept again under a "." desktop, where the user's
// decimal separator is the documents' own: the other kinds read no separator.
enum class Group { kCodes, kNumbers, kDatesAndTimes, kNumbersUnderDot };

bool InGroup(Kind kind, Group group) {
  switch (group) {
    case Group::kCodes:
      return kind == Kind::kCode;
    case Group::kNumbers:
    case Group::kNumbersUnderDot:
      return kind == Kind::kNumber;
    case Group::kDatesAndTimes:
      return kind == Kind::kDate || kind == Kind::kTime;
  }
  return false;
}

RoadSteps StepsOf(Group group) {
  return {.decimal_separator = group == Group::kNumbersUnderDot ? "." : ","};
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
      for (Group group :
           {Group::kCodes, Group::kNumbers, Group::kDatesAndTimes, Group::kNumbersUnderDot}) {
        all.push_back({&control, sample, group});
      }
    }
  }
  return all;
}

std::string CaseName(const SweptSample& swept) {
  static const char* kGroups[] = {"_codes", "_numbers", "_dates", "_numbers_dot"};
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

  const RoadSteps steps = StepsOf(GetParam().group);
  auto run = [&](const std::string& bytes) {
    return RunRoad(control, sample, bytes, file_name, KVAD_SOURCE_DIR, steps);
  };
  const Outcome base = run(document);
  // The document as it is must go its road: else the changes prove nothing.
  ASSERT_TRUE(base.saved || base.sent) << "the document as it is neither saves nor sends\n"
                                       << base.transcript;
  const bool dot = GetParam().group == Group::kNumbersUnderDot;
  const std::string road =
      std::string(sample.road == Road::kIntake ? "intake" : "file") + (dot ? " under \".\"" : "");
  const std::string group =
      dot ? "numbers" : CaseName(GetParam()).substr(CaseName(GetParam()).rfind('_') + 1);
  WriteOutcome(OutcomeLine({control.id, sample.path, road, "(" + group + ")", "", "as it is", ""},
                           Outcome{}, base, ""));
  if (list) {
    std::cout << "== " << control.id << " " << sample.path << " saved=" << base.saved
              << " sent=" << base.sent << "\n";
  }
  const std::vector<Leaf> leaves = FindLeaves(document);
  auto holds = [](const Leaf& leaf, const std::string& part) {
    return leaf.path.find(part) != std::string::npos;
  };
  // A part of the focus that matches nothing sweeps nothing, and would pass.
  for (const std::string& part : sample.focus) {
    ASSERT_TRUE(std::any_of(leaves.begin(), leaves.end(),
                            [&](const Leaf& leaf) { return holds(leaf, part); }))
        << sample.path << ": no element's path holds the focus \"" << part << "\"";
  }
  auto in_focus = [&](const Leaf& leaf) {
    return sample.focus.empty() ||
           std::any_of(sample.focus.begin(), sample.focus.end(),
                       [&](const std::string& part) { return holds(leaf, part); });
  };
  int swept = 0;
  std::map<Kind, int> turns;  // the elements of each kind met so far, by their first occurrence
  for (const Leaf& leaf : leaves) {
    if (!in_focus(leaf)) continue;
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
    std::vector<Change> changes = ChangesOf(kind.kind, leaf.value, leaf.attribute, leaf.occurrence,
                                            leaf.occurrence == 1 ? turns[kind.kind]++ : 0);
    if (static_cast<int>(changes.size()) <
        FormsCalledFor(kind.kind, leaf.attribute, leaf.occurrence)) {
      ADD_FAILURE() << control.id << " " << sample.path << ": " << element << " ("
                    << KindName(kind.kind) << ") \"" << OneLine(leaf.value)
                    << "\" takes fewer forms than its kind calls for";
    }
    // Under the other separator each number is swept once, at its first occurrence: the others
    // are read by the same reader, and swept under the first.
    if (dot)
      changes = leaf.occurrence == 1 ? UnderTheOtherSeparator(changes) : std::vector<Change>{};
    if (list && changes.empty()) {
      std::cout << "   " << element << " (" << KindName(kind.kind) << ", " << kind.source
                << "): not swept\n";
    }
    std::map<std::string, Outcome> compact_runs;
    // The document without the element, run only when a missing value did not go as the
    // document as it is went: else the two agree.
    std::optional<Outcome> without;
    auto report = [&](const std::string& change_name, const std::string& value,
                      const std::string& fault, const std::string& changed) {
      ++swept;
      if (list) {
        std::cout << "   " << element << " (" << KindName(kind.kind) << ", " << kind.source << ") "
                  << change_name << ": " << (fault.empty() ? "holds" : fault) << "\n";
      }
      if (fault.empty()) return;
      ADD_FAILURE() << control.id << " " << sample.path << " " << road << " road, " << element
                    << " (" << KindName(kind.kind) << ") " << change_name << " \"" << OneLine(value)
                    << "\": " << fault;
      if (keep != nullptr) {
        const fs::path folder = fs::path(keep) / CaseName(GetParam());
        fs::create_directories(folder);
        std::ofstream(folder / (std::to_string(swept) + "-" + leaf.name + ".xml"), std::ios::binary)
            << changed;
      }
    };
    for (const Change& change : changes) {
      const Outcome* against = &base;
      if (change.against_compact) {
        auto [compact_run, added] = compact_runs.try_emplace(change.compact);
        if (added) {
          const std::string compact = WithValue(document, leaf, change.compact);
          compact_run->second = run(compact);
          std::string fault;
          if (!TakenAlike(base, compact_run->second)) {
            if (!without) {
              without = run(WithoutElement(document, leaf));
              WriteOutcome(OutcomeLine({control.id, sample.path, road, element, KindName(kind.kind),
                                        "without the element", ""},
                                       base, *without, ""));
            }
            fault = AsWithout(*without, compact_run->second);
          }
          WriteOutcome(OutcomeLine({control.id, sample.path, road, element, KindName(kind.kind),
                                    "compact", change.compact},
                                   base, compact_run->second, fault));
          if (const OpenFault* open =
                  OpenFaultOf(control.id, sample.path, element, change.compact)) {
            // Listed as open: it must still come to its fault, else the entry goes.
            report("compact", change.compact,
                   fault.empty() ? std::string("holds, yet listed as open: ") + open->why : "",
                   compact);
          } else {
            report("compact", change.compact, fault, compact);
          }
        }
        against = &compact_run->second;
      }
      const std::string changed = WithValue(document, leaf, change.value);
      const Outcome outcome = run(changed);
      const std::string fault = Verdict(change, *against, outcome);
      WriteOutcome(OutcomeLine(
          {control.id, sample.path, road, element, KindName(kind.kind), change.name, change.value},
          base, outcome, fault));
      report(change.name, change.value, fault, changed);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, Sweep, ::testing::ValuesIn(AllSamples()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace kvad::sweep
