// The sweep: every value of every document each control takes (its sample documents, its tests'
// documents, the portal's waiting documents), changed as partners' systems write them, driven
// through the control's roads (file loaded, saved and sent; waiting document taken in, saved and
// sent), and each outcome judged as a user would, byte for byte:
// - every code, number, date and time in the forms of its kind and laid out, against the
//   compact document;
// - every element left out ("-1" or empty, compact or laid out), against the document without
//   that element, under either decimal separator; an element whose "-1" or emptiness its reader
//   declares a value of its own (portal::DeclaredValues) must keep it;
// - every free text and name laid out on a line of its own, against the compact document;
// - the document on a world laid out (every dictionary, catalogue, party file and portal answer
//   the road reads, each value on a line of its own), against the compact world.
// Every occurrence of an element is swept (every line's), and a document fails when it sweeps
// fewer cases than its elements call for, or a part of its focus matches none.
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

#include "framework/portal/document_values.h"
#include "platform/xml/document.h"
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

// What a test of a document sweeps: each document is swept in a test per group, so that the
// suite runs them side by side. The numbers, and the numbers left out, are swept again under a
// "." desktop, where the user's decimal separator is the documents' own.
enum class Group {
  kCodes,
  kNumbers,
  kDatesAndTimes,
  kNumbersUnderDot,
  kLeftOut,
  kLeftOutUnderDot,
  kLaidOutTexts,
  kLaidOutWorld
};

struct GroupInfo {
  Group group;
  const char* suffix;  // of the test's name
  const char* label;   // of its outcome lines
  bool dot;            // under a "." desktop
};

constexpr GroupInfo kGroups[] = {
    {Group::kCodes, "_codes", "codes", false},
    {Group::kNumbers, "_numbers", "numbers", false},
    {Group::kDatesAndTimes, "_dates", "dates", false},
    {Group::kNumbersUnderDot, "_numbers_dot", "numbers", true},
    {Group::kLeftOut, "_left_out", "left out", false},
    {Group::kLeftOutUnderDot, "_left_out_dot", "left out", true},
    {Group::kLaidOutTexts, "_texts", "texts", false},
    {Group::kLaidOutWorld, "_world", "world laid out", false},
};

const GroupInfo& InfoOf(Group group) { return kGroups[static_cast<int>(group)]; }

bool InGroup(Kind kind, Group group) {
  switch (group) {
    case Group::kCodes:
      return kind == Kind::kCode;
    case Group::kNumbers:
    case Group::kNumbersUnderDot:
      return kind == Kind::kNumber;
    case Group::kDatesAndTimes:
      return kind == Kind::kDate || kind == Kind::kTime;
    default:
      return false;
  }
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
      for (const GroupInfo& info : kGroups) all.push_back({&control, sample, info.group});
    }
  }
  return all;
}

std::string CaseName(const SweptSample& swept) {
  std::string name = swept.control->id + "_" + fs::path(swept.sample.path).stem().string() +
                     (swept.sample.road == Road::kIntake ? "_intake" : "_file") +
                     InfoOf(swept.group).suffix;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

std::string ReadSource(const std::string& path) {
  std::ifstream in(std::string(KVAD_SOURCE_DIR) + "/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The declared value the leaf's element keeps in that compact form ("-1" or ""), if any, in the
// document whose root is `root`.
const portal::DeclaredValue* DeclaredOf(const Leaf& leaf, const std::string& compact,
                                        const std::string& root) {
  for (const portal::DeclaredValue& declared : portal::DeclaredValues()) {
    const bool form = declared.kept == portal::Kept::kBoth ||
                      (declared.kept == portal::Kept::kEmpty) == compact.empty();
    const std::string tail = "/" + std::string(declared.element);
    if (form && declared.root == root && leaf.path.ends_with(tail)) return &declared;
  }
  return nullptr;
}

// The document as the reading step hands it to the readers.
std::string AsRead(const std::string& bytes) {
  xml::Document doc;
  if (!doc.LoadBytes(bytes)) return "";
  portal::TidyDocumentValues(doc);
  return doc.Xml();
}

// Names a case by its control and document rather than by its bytes.
void PrintTo(const SweptSample& swept, std::ostream* out) { *out << CaseName(swept); }

class Sweep : public ::testing::TestWithParam<SweptSample> {
 protected:
  void SetUp() override {
    document_ = ReadSource(sample().path);
    steps_.decimal_separator = InfoOf(GetParam().group).dot ? "." : ",";
    road_ = std::string(sample().road == Road::kIntake ? "intake" : "file") +
            (InfoOf(GetParam().group).dot ? " under \".\"" : "");
  }

  const ControlRoads& control() const { return *GetParam().control; }
  const Sample& sample() const { return GetParam().sample; }

  // The run of the road on those bytes; a document run once in the test is not run again (the
  // document without an element serves each of its forms left out).
  const Outcome& Run(const std::string& bytes) {
    auto [run, added] = runs_.try_emplace(bytes);
    if (added) {
      run->second = RunRoad(control(), sample(), bytes, fs::path(sample().path).filename().string(),
                            KVAD_SOURCE_DIR, steps_);
    }
    return run->second;
  }

  void Write(const Leaf& leaf, Kind kind, const std::string& change, const std::string& value,
             const Outcome& outcome, const std::string& fault) {
    const std::string element = leaf.path + "#" + std::to_string(leaf.occurrence);
    WriteOutcome(
        OutcomeLine({control().id, sample().path, road_, element, KindName(kind), change, value},
                    Run(document_), outcome, fault));
  }

  // Counts the case and fails it with its fault, if any; a case listed as an open fault must
  // still come to it, else the entry goes.
  void Report(const Leaf& leaf, Kind kind, const std::string& change, const std::string& value,
              std::string fault, const std::string& changed, const OpenFault* open = nullptr) {
    const std::string element = leaf.path + "#" + std::to_string(leaf.occurrence);
    if (open != nullptr) {
      fault = fault.empty() ? std::string("holds, yet listed as open: ") + open->why : "";
    }
    ++swept_;
    if (std::getenv("KVAD_SWEEP_LIST") != nullptr) {
      std::cout << "   " << element << " (" << KindName(kind) << ") " << change << ": "
                << (fault.empty() ? "holds" : fault) << "\n";
    }
    if (fault.empty()) return;
    ADD_FAILURE() << control().id << " " << sample().path << " " << road_ << " road, " << element
                  << " (" << KindName(kind) << ") " << change << " \"" << OneLine(value)
                  << "\": " << fault;
    if (const char* keep = std::getenv("KVAD_SWEEP_KEEP")) {
      const fs::path folder = fs::path(keep) / CaseName(GetParam());
      fs::create_directories(folder);
      std::ofstream(folder / (std::to_string(swept_) + "-" + leaf.name + ".xml"), std::ios::binary)
          << changed;
    }
  }

  void SweepKindForms(const Leaf& leaf, const ElementKind& kind);
  void SweepLeftOut(const Leaf& leaf, Kind kind);
  void SweepLaidOutText(const Leaf& leaf, Kind kind);

  std::string document_;
  RoadSteps steps_;
  std::string road_;
  std::map<std::string, Outcome> runs_;
  int swept_ = 0;
};

// The forms of its kind and its layouts, against the compact document.
void Sweep::SweepKindForms(const Leaf& leaf, const ElementKind& kind) {
  const Group group = GetParam().group;
  if (!InGroup(kind.kind, group)) return;
  std::vector<Change> changes = ChangesOf(kind.kind, leaf.value, leaf.attribute, leaf.occurrence);
  if (static_cast<int>(changes.size()) <
      FormsCalledFor(kind.kind, leaf.attribute, leaf.occurrence)) {
    ADD_FAILURE() << control().id << " " << sample().path << ": " << leaf.path << "#"
                  << leaf.occurrence << " (" << KindName(kind.kind) << ") \"" << OneLine(leaf.value)
                  << "\" takes fewer forms than its kind calls for";
  }
  // Under the other separator each number is swept once, at its first occurrence: the others
  // are read by the same reader, and swept under the first.
  if (group == Group::kNumbersUnderDot) {
    changes = leaf.occurrence == 1 ? UnderTheOtherSeparator(changes) : std::vector<Change>{};
  }
  for (const Change& change : changes) {
    const std::string changed = WithValue(document_, leaf, change.value);
    const Outcome& outcome = Run(changed);
    const std::string fault = Verdict(change, Run(document_), outcome);
    Write(leaf, kind.kind, change.name, change.value, outcome, fault);
    Report(leaf, kind.kind, change.name, change.value, fault, changed);
  }
}

// Each form of the value left out, against the document without the element: the same boxes,
// file and request, byte for byte, unless the reader declares that form a value of its own.
// Under "." the numbers, the only values read with a separator: each form at an element's first
// occurrence, and the compact ones at the others, read by the same reader.
void Sweep::SweepLeftOut(const Leaf& leaf, Kind kind) {
  if (leaf.attribute) return;  // an attribute's value is no element to leave out
  const bool dot = InfoOf(GetParam().group).dot;
  if (dot && kind != Kind::kNumber) return;
  const Outcome& without = Run(WithoutElement(document_, leaf));
  Write(leaf, kind, "without the element", "", without, "");
  const std::string element = leaf.path + "#" + std::to_string(leaf.occurrence);
  // Declared values belong to the document, whether it is read alone or inside an answer.
  const std::string root = leaf.path.substr(0, leaf.path.find('/'));
  for (const LeftOut& form : LeftOutForms()) {
    if (dot && leaf.occurrence > 1 && form.name != "compact") continue;
    const std::string changed = WithValue(document_, leaf, form.text);
    const Outcome& outcome = Run(changed);
    std::string fault;
    if (const portal::DeclaredValue* declared = DeclaredOf(leaf, form.compact, root)) {
      // A declared value is kept as given, and laid out it is the compact one.
      fault = form.name == "compact"
                  ? KeptAsDeclared(without, outcome,
                                   AsRead(changed) != AsRead(WithoutElement(document_, leaf)))
                  : Verdict({form.name, form.text, Expect::kAsCompact},
                            Run(WithValue(document_, leaf, form.compact)), outcome);
      if (!fault.empty()) fault += "; declared a value of its own: " + std::string(declared->why);
    } else if (fault = AsWithout(without, outcome); !fault.empty()) {
      fault += "; no reader declares it a value of its own";
    }
    Write(leaf, kind, form.name, form.text, outcome, fault);
    Report(leaf, kind, form.name, form.text, fault, changed,
           OpenFaultOf(control().id, sample().path, element, form.compact));
  }
}

// A free text or a name laid out by a writer, against the compact document, byte for byte.
void Sweep::SweepLaidOutText(const Leaf& leaf, Kind kind) {
  if (leaf.attribute || (kind != Kind::kFreeText && !NamedAsFreeText(leaf.name))) return;
  for (const TextLayout& layout : kTextLayouts) {
    const std::string changed = LaidOutText(document_, leaf, layout);
    if (changed.empty()) continue;
    const Outcome& outcome = Run(changed);
    const std::string fault =
        Verdict({layout.name, "", Expect::kAsCompact}, Run(document_), outcome);
    Write(leaf, kind, layout.name, "", outcome, fault);
    Report(leaf, kind, layout.name, "", fault, changed);
  }
}

TEST_P(Sweep, EveryValueHoldsOnEveryRoad) {
  ASSERT_FALSE(document_.empty()) << sample().path;
  const Outcome& base = Run(document_);
  // The document as it is must go its road: else the changes prove nothing.
  ASSERT_TRUE(base.saved || base.sent) << "the document as it is neither saves nor sends\n"
                                       << base.transcript;
  WriteOutcome(
      OutcomeLine({control().id, sample().path, road_,
                   std::string("(") + InfoOf(GetParam().group).label + ")", "", "as it is", ""},
                  Outcome{}, base, ""));
  if (std::getenv("KVAD_SWEEP_LIST") != nullptr) {
    std::cout << "== " << control().id << " " << sample().path << " saved=" << base.saved
              << " sent=" << base.sent << "\n";
  }
  if (GetParam().group == Group::kLaidOutWorld) {
    RoadSteps laid_out = steps_;
    laid_out.laid_out_world = true;
    const Outcome outcome =
        RunRoad(control(), sample(), document_, fs::path(sample().path).filename().string(),
                KVAD_SOURCE_DIR, laid_out);
    const std::string fault = Verdict({"world laid out", "", Expect::kAsCompact}, base, outcome);
    const Leaf world{.path = "(world)",
                     .name = "world",
                     .value = "",
                     .begin = 0,
                     .attribute = false,
                     .cdata = false};
    Write(world, Kind::kFreeText, "world laid out", "", outcome, fault);
    Report(world, Kind::kFreeText, "world laid out", "", fault, document_);
    return;
  }
  const std::vector<Leaf> leaves = FindLeaves(document_);
  auto holds = [](const Leaf& leaf, const std::string& part) {
    return leaf.path.find(part) != std::string::npos;
  };
  // A part of the focus that matches nothing sweeps nothing, and would pass.
  for (const std::string& part : sample().focus) {
    ASSERT_TRUE(std::any_of(leaves.begin(), leaves.end(),
                            [&](const Leaf& leaf) { return holds(leaf, part); }))
        << sample().path << ": no element's path holds the focus \"" << part << "\"";
  }
  auto in_focus = [&](const Leaf& leaf) {
    return sample().focus.empty() ||
           std::any_of(sample().focus.begin(), sample().focus.end(),
                       [&](const std::string& part) { return holds(leaf, part); });
  };
  for (const Leaf& leaf : leaves) {
    if (!in_focus(leaf)) continue;
    const ElementKind kind = KindOf(control().id, leaf);
    switch (GetParam().group) {
      case Group::kLeftOut:
      case Group::kLeftOutUnderDot:
        SweepLeftOut(leaf, kind.kind);
        break;
      case Group::kLaidOutTexts:
        SweepLaidOutText(leaf, kind.kind);
        break;
      default:
        if (kind.kind == Kind::kUnnamed && GetParam().group == Group::kCodes) {
          ADD_FAILURE() << control().id << " " << sample().path << ": " << leaf.path << "#"
                        << leaf.occurrence << " \"" << OneLine(leaf.value)
                        << "\": neither a reader nor a column table of the control names its kind";
        }
        SweepKindForms(leaf, kind);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, Sweep, ::testing::ValuesIn(AllSamples()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace kvad::sweep
