// The typed-value sweep: every box of every control that holds a value rather than a free text
// (its header boxes, the boxes of its line dialogs, the cells its grids edit in place) takes its
// value typed as it is, with blanks or line breaks around it, pasted, and, for a number, with
// either decimal separator and past the bound, on a "," and a "." desktop. Where the value typed
// as it is is taken, the value with white space around it must save and send just what it does,
// and so must a number with either separator in a cell and a rate its combo lists (typed as the
// list writes it and with the other separator); every other form must do so too, or be refused
// with a message and leave nothing of it saved or sent. White space alone ("\r\n", a tab, a
// blank and a tab), put in on one of the two desktops, must come to what the box emptied comes
// to: the same file, request and boxes shown. A name that two entries of a combo's list share
// once their white space is gone must come to what a name no entry has comes to. A rate's door
// keeps a rate with three decimals or just past a bound as typed, or refuses it with a word,
// never saving, sending or showing the rate it would round to. A box is left alone only where the
// road hides, disables or locks it, where it takes no typing, or where it says it holds a free text
// and its element holds one too.
//
// KVAD_TYPED_SWEEP_OUTCOMES=FILE appends one line per case (and per box left alone) to FILE:
// control, box, form, separator, the value put in, what the box then held, the element as saved
// and as sent, the boxes shown, the verdict. Sorted, the list is the same from run to run (the
// tests of all controls append to one file, so remove it before a run).

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/sweep/verdict.h"
#include "tests/typed_sweep/typed_boxes.h"
#include "tests/typed_sweep/typed_roads.h"
#include "tests/typed_sweep/typed_values.h"
#include "tests/typed_sweep/typed_verdict.h"

namespace kvad::typed_sweep {
namespace {

struct Desk {
  const TypedRoad* road;
  std::string separator;
};

std::vector<Desk> AllDesks() {
  std::vector<Desk> desks;
  for (const TypedRoad& road : AllTypedRoads()) {
    for (const char* separator : {",", "."}) desks.push_back({&road, separator});
  }
  return desks;
}

std::string CaseName(const Desk& desk) {
  std::string name = desk.road->control->id + (desk.separator == "," ? "_comma" : "_point");
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

void PrintTo(const Desk& desk, std::ostream* out) { *out << CaseName(desk); }

// Each line goes out in one write, so the tests of several controls may share the file.
void WriteOutcome(const std::string& line) {
  const char* file = std::getenv("KVAD_TYPED_SWEEP_OUTCOMES");
  if (file == nullptr) return;
  std::ofstream(file, std::ios::app | std::ios::binary) << line + "\n" << std::flush;
}

// Types the value as it is, the form every other is judged against: one more than the box
// holds, or one less where more is cut back (a despatched quantity never above what was
// ordered). A number box whose typed number reaches its element in neither way (a quantity the
// packages keep, a rate only a button writes into the lines) is still judged in the forms with
// white space around the number it holds, by the whole of what is saved and sent. Returns why
// the box cannot be swept, "" when it can: a combo that only offers its list's values takes no
// typing.
std::string TypeAsItIs(const TypedRoad& road, const std::string& separator,
                       const std::string& document, const Discovery& found, const TypedBox& box,
                       std::vector<TypedForm>& forms, sweep::Outcome& plain) {
  const auto type = [&](std::vector<TypedForm> typed) {
    forms = std::move(typed);
    plain = RunTypedValue(road, separator, document, box, forms[0].value, false);
    const std::string in_box = TextInBox(plain, box);
    return in_box == forms[0].value ? "" : "takes no typed value: holds " + ScriptWord(in_box);
  };
  // A number edited in place is the number with either separator.
  const bool cell = box.place == Place::kCell;
  for (Shift shift : {Shift::kMore, Shift::kLess}) {
    if (std::string why = type(FormsOf(box.kind, box.value, separator, shift, cell));
        !why.empty()) {
      return why;
    }
    if (ReachesElement(box, plain, found.untouched)) return "";
  }
  return type(FormsOf(box.kind, box.value, separator, Shift::kNone, cell));
}

// Puts each form into the box and writes its line; `judge` gives the verdict on what it came to.
template <typename JudgeForm>
void SweepForms(const TypedRoad& road, const std::string& separator, const std::string& document,
                const Discovery& found, const TypedBox& box, const std::vector<TypedForm>& forms,
                const sweep::Outcome& first, JudgeForm judge) {
  for (const TypedForm& form : forms) {
    const sweep::Outcome outcome =
        &form == &forms[0] ? first
                           : RunTypedValue(road, separator, document, box, form.value, form.paste);
    const std::string in_box = TextInBox(outcome, box);
    const TypedVerdict verdict = judge(form, outcome, in_box);
    WriteOutcome(OutcomeLine(road.control->id, box, form, separator, in_box, found.untouched,
                             outcome, verdict));
    if (!verdict.holds) {
      ADD_FAILURE() << road.control->id << " " << box.name << " (" << sweep::KindName(box.kind)
                    << ", " << box.source << ") " << form.name << " " << ScriptWord(form.value)
                    << " on a \"" << separator << "\" desktop: " << verdict.text;
    }
  }
}

// A rate its combo lists, typed as the list writes it, then with the other separator. False
// where the combo does not take the rate typed.
bool SweepListed(const TypedRoad& road, const std::string& separator, const std::string& document,
                 const Discovery& found, const TypedBox& combo) {
  TypedBox box = combo;
  if (box.place == Place::kHeader && !road.rate_commit.empty()) box.commit = &road.rate_commit;
  const std::vector<TypedForm> forms = ListedForms(box.listed, separator);
  const sweep::Outcome plain = RunTypedValue(road, separator, document, box, forms[0].value, false);
  if (const std::string in_box = TextInBox(plain, box); in_box != forms[0].value) {
    TypedBox left = box;
    left.value = box.listed;
    left.skipped = "takes no listed value typed: holds " + ScriptWord(in_box);
    WriteOutcome(SkippedLine(road.control->id, left, separator));
    return false;
  }
  SweepForms(road, separator, document, found, box, forms, plain,
             [&](const TypedForm& form, const sweep::Outcome& outcome, const std::string& in_box) {
               return Judge(form, plain, found.untouched, outcome, in_box);
             });
  return true;
}

// A rate's door: a combo that lists rates, or a box or cell whose element is a line's rate.
bool IsRateDoor(const TypedBox& box) {
  const std::string_view element = box.element;
  return !box.listed.empty() ||
         (element.size() >= 7 && element.substr(element.size() - 7) == "TaxRate");
}

// The rates a door must judge as typed, on this desktop: a header's rate only lands in the lines
// once its button writes it there.
void SweepRateEdges(const TypedRoad& road, const std::string& separator,
                    const std::string& document, const Discovery& found, const TypedBox& door) {
  TypedBox box = door;
  if (box.place == Place::kHeader && !road.rate_commit.empty()) box.commit = &road.rate_commit;
  const std::vector<TypedForm> forms = RateEdgeForms(separator);
  const sweep::Outcome first = RunTypedValue(road, separator, document, box, forms[0].value, false);
  SweepForms(road, separator, document, found, box, forms, first,
             [&](const TypedForm& form, const sweep::Outcome& outcome, const std::string& in_box) {
               return Judge(form, first, found.untouched, outcome, in_box);
             });
}

// Twin entries of a combo's list that differ by a blank ("RU " and " RU", as a catalogue may
// list them) and a name equal to both once their white space is gone: the name is neither, so it
// must come to what a name no entry has comes to (the same two entries renamed apart), never to
// one of them picked without a word.
void SweepTwins(const TypedRoad& road, const std::string& separator, const std::string& document,
                const Discovery& found, const TypedBox& box) {
  std::vector<int> entries;
  for (int i = 0; i < static_cast<int>(box.items.size()) && entries.size() < 2; ++i) {
    if (!sweep::Trimmed(box.items[static_cast<std::size_t>(i)]).empty()) entries.push_back(i);
  }
  if (entries.size() < 2) return;
  const std::string name = sweep::Trimmed(box.items[static_cast<std::size_t>(entries[0])]);
  const auto renamed = [&](const std::string& first, const std::string& second) {
    return RenamedItems(box, {{entries[0], first}, {entries[1], second}});
  };
  // Pasted: a list that completes what is typed would complete the name to the twin it starts,
  // as it shows the user.
  const sweep::Outcome apart = RunTypedValue(road, separator, document, box, name, true,
                                             renamed("#1 " + name, "#2 " + name));
  const sweep::Outcome twins =
      RunTypedValue(road, separator, document, box, name, true, renamed(name + " ", " " + name));
  const TypedForm form{"pasted name of twins", name, true};
  const std::string fault =
      sweep::Verdict({form.name, name, sweep::Expect::kAsCompact}, apart, twins);
  const TypedVerdict verdict{fault.empty(), fault.empty() ? "as a name no entry has" : fault};
  WriteOutcome(OutcomeLine(road.control->id, box, form, separator, TextInBox(twins, box),
                           found.untouched, twins, verdict));
  if (!verdict.holds) {
    ADD_FAILURE() << road.control->id << " " << box.name << " twins of " << ScriptWord(name)
                  << " on a \"" << separator << "\" desktop: " << verdict.text;
  }
}

// Neither separator bears on white space alone, nor on twin entries: each box takes them on one
// desktop, named by its name, so that the two desktops share the cost.
std::string WhiteSpaceDesktop(const TypedBox& box) {
  unsigned sum = 0;
  for (char c : box.name) sum += static_cast<unsigned char>(c);
  return sum % 2 == 0 ? "," : ".";
}

// White space alone against the box emptied.
void SweepWhiteSpaceAlone(const TypedRoad& road, const std::string& separator,
                          const std::string& document, const Discovery& found,
                          const TypedBox& box) {
  const std::vector<TypedForm> forms = WhiteSpaceAloneForms();
  const sweep::Outcome empty = RunTypedValue(road, separator, document, box, forms[0].value, false);
  SweepForms(road, separator, document, found, box, forms, empty,
             [&](const TypedForm& form, const sweep::Outcome& outcome, const std::string&) {
               if (&form == &forms[0]) return TypedVerdict{true, "emptied"};
               return JudgeAgainstEmpty(empty, outcome);
             });
}

class TypedSweep : public ::testing::TestWithParam<Desk> {};

TEST_P(TypedSweep, EveryBoxTakesItsValueInEveryForm) {
  const TypedRoad& road = *GetParam().road;
  const std::string& separator = GetParam().separator;
  const std::string document = ReadSource(road.sample->path);
  ASSERT_FALSE(document.empty()) << road.sample->path;
  const Discovery found = FindTypedBoxes(road, separator, document);
  ASSERT_TRUE(found.untouched.saved || found.untouched.sent)
      << "the document as it is does not go its road\n"
      << found.untouched.transcript;
  const std::string& id = road.control->id;
  for (const TypedBox& box : found.boxes) {
    const bool white_space_here = WhiteSpaceDesktop(box) == separator;
    if (!box.skipped.empty()) {
      WriteOutcome(SkippedLine(id, box, separator));
      continue;
    }
    if (box.free_text) {
      // Its element holds a code or a number, which the white space around it would change.
      TypedBox wrong = box;
      wrong.skipped = std::string("FAULT: holds a ") + sweep::KindName(box.kind) + " (" +
                      box.source + ") but says it holds a free text";
      WriteOutcome(SkippedLine(id, wrong, separator));
      ADD_FAILURE() << id << " " << box.name << ": " << wrong.skipped;
      continue;
    }
    std::vector<TypedForm> forms;
    sweep::Outcome plain;
    TypedBox left = box;
    left.skipped = TypeAsItIs(road, separator, document, found, box, forms, plain);
    if (!left.skipped.empty()) {
      WriteOutcome(SkippedLine(id, left, separator));
      // A combo that takes only what its list holds may still take a listed rate typed.
      if (!box.listed.empty() && SweepListed(road, separator, document, found, box)) {
        SweepRateEdges(road, separator, document, found, box);
        if (white_space_here) SweepWhiteSpaceAlone(road, separator, document, found, box);
      }
      continue;
    }
    SweepForms(
        road, separator, document, found, box, forms, plain,
        [&](const TypedForm& form, const sweep::Outcome& outcome, const std::string& in_box) {
          return Judge(form, plain, found.untouched, outcome, in_box);
        });
    if (!box.listed.empty()) SweepListed(road, separator, document, found, box);
    if (IsRateDoor(box)) SweepRateEdges(road, separator, document, found, box);
    if (white_space_here) {
      if (!box.items.empty()) SweepTwins(road, separator, document, found, box);
      SweepWhiteSpaceAlone(road, separator, document, found, box);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, TypedSweep, ::testing::ValuesIn(AllDesks()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace kvad::typed_sweep
