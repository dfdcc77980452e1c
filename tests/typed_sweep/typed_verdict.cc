/*
 * Judges each run of the typed sweep against two reference runs: `plain`, with the value typed as
 * it is, and `untouched`, with nothing typed. It then writes one tab-separated outcome line per
 * run. ValueIn reads the box's element out of the saved file or the sent request. AllWords pools a
 * run's load, save and send words, so that NewWords can tell which words one run showed that
 * another did not. Judge settles a number past the bound on its own path, and judges every other
 * form against `plain`.
 */
#include "tests/typed_sweep/typed_verdict.h"

#include <map>
#include <vector>

#include "tests/sweep/document_leaves.h"
#include "tests/sweep/verdict.h"

namespace kvad::typed_sweep {
namespace {

using sweep::Kind;

// Load words come first, then save, then send, with duplicates kept.
std::vector<std::string> AllWords(const sweep::Outcome& outcome) {
  std::vector<std::string> words = outcome.load_words;
  words.insert(words.end(), outcome.save_words.begin(), outcome.save_words.end());
  words.insert(words.end(), outcome.send_words.begin(), outcome.send_words.end());
  return words;
}

// The value of the box's element in a document, "-" when there is none, "(none)" when the
// document lacks the element.
std::string ValueIn(bool present, const std::string& bytes, const TypedBox& box) {
  if (!present) return "-";
  // A present document checked for a box that names no element shows "(no element)" rather than a
  // value.
  if (box.element.empty()) return "(no element)";
  // Matches are counted per path, and the post-increment compares the count before this leaf. With
  // occurrence 1, the second match at a path is returned, and matches at other paths keep their
  // own counts.
  std::map<std::string, int> seen;
  for (const sweep::Leaf& leaf : sweep::FindLeaves(bytes)) {
    const bool named = leaf.path == box.element || leaf.name == box.element;
    if (named && seen[leaf.path]++ == box.occurrence) return ScriptWord(leaf.value);
  }
  return "(none)";
}

std::string PlaceName(Place place) {
  switch (place) {
    case Place::kHeader:
      return "header";
    case Place::kDialog:
      return "dialog";
    case Place::kCell:
      return "cell";
  }
  // This is only reached for a value outside the three places, which gives an empty name.
  return "";
}

// Nothing produced counts as the same as either reference.
bool SameAsOneOf(bool present, const std::string& bytes, const std::string& one,
                 const std::string& other) {
  return !present || bytes == one || bytes == other;
}

}  // namespace

bool ReachesElement(const TypedBox& box, const sweep::Outcome& plain,
                    const sweep::Outcome& untouched) {
  // Every box that is not a number counts as reaching. A number reaches only if typing it changed
  // the element's value in the saved file or in the sent request.
  if (box.kind != Kind::kNumber) return true;
  return ValueIn(plain.saved, plain.saved_bytes, box) !=
             ValueIn(untouched.saved, untouched.saved_bytes, box) ||
         ValueIn(plain.sent, plain.sent_body, box) !=
             ValueIn(untouched.sent, untouched.sent_body, box);
}

TypedVerdict Judge(const TypedForm& form, const sweep::Outcome& plain,
                   const sweep::Outcome& untouched, const sweep::Outcome& outcome,
                   const std::string& in_box) {
  // A box that takes so many characters only holds a number within the bound, which the user
  // sees as it is.
  if (form.past_bound && NumberKey(in_box) != NumberKey(form.value)) {
    // The box cut the number back, so nothing past the bound was ever submitted.
    return {true, "the box holds fewer digits"};
  }
  if (form.past_bound) {
    const sweep::Change change{form.name, form.written, sweep::Expect::kKeptOrRefused};
    // Any fault the shared kept-or-refused check reports against the untouched run fails the form.
    if (std::string fault = sweep::Verdict(change, untouched, outcome); !fault.empty()) {
      return {false, fault};
    }
    // Words the untouched run lacks count as the refusal.
    if (!sweep::NewWords(AllWords(outcome), AllWords(untouched)).empty()) return {true, "refused"};
    // Without a word, the written number must appear in whichever of file and request was
    // produced.
    const bool dropped_in_file =
        outcome.saved && outcome.saved_bytes.find(form.written) == std::string::npos;
    const bool dropped_in_request =
        outcome.sent && outcome.sent_body.find(form.written) == std::string::npos;
    if (dropped_in_file || dropped_in_request) {
      return {false, "the typed number dropped without a word"};
    }
    return {true, "kept"};
  }
  const sweep::Change same_change{form.name, form.value, sweep::Expect::kAsCompact};
  const std::string same = sweep::Verdict(same_change, plain, outcome);
  if (same.empty()) return {true, "same as typed"};
  // The typed-as-is run showed no new words, so it was taken, and the spaced form must match it.
  if (form.spaced && sweep::NewWords(AllWords(plain), AllWords(untouched)).empty()) {
    return {false, "refused or changed, though the value typed as it is was taken: " + same};
  }
  // A number taken with either separator: where the number typed as it is went as far as the
  // untouched document (a question it asks on its way included), so must this one.
  if (form.taken && plain.saved == untouched.saved && plain.sent == untouched.sent) {
    return {false, "refused or changed, though the number typed as it is was taken: " + same};
  }
  // A refusal holds only if it brings new words beyond plain's, and each file or request produced
  // equals plain's or untouched's.
  const bool refused =
      !sweep::NewWords(AllWords(outcome), AllWords(plain)).empty() &&
      SameAsOneOf(outcome.saved, outcome.saved_bytes, plain.saved_bytes, untouched.saved_bytes) &&
      SameAsOneOf(outcome.sent, outcome.sent_body, plain.sent_body, untouched.sent_body);
  if (refused) return {true, "refused"};
  return {false, same};
}

TypedVerdict JudgeAgainstEmpty(const sweep::Outcome& empty, const sweep::Outcome& outcome) {
  // The empty value with the compact expectation compares the run to the emptied box.
  const sweep::Change change{"white space alone", "", sweep::Expect::kAsCompact};
  const std::string same = sweep::Verdict(change, empty, outcome);
  if (same.empty()) return {true, "same as empty"};
  return {false, "not what the emptied box comes to: " + same};
}

std::string OutcomeLine(const std::string& control, const TypedBox& box, const TypedForm& form,
                        const std::string& separator, const std::string& in_box,
                        const sweep::Outcome& untouched, const sweep::Outcome& outcome,
                        const TypedVerdict& verdict) {
  std::string words;
  for (const std::string& word : sweep::NewWords(AllWords(outcome), AllWords(untouched))) {
    // Words are joined with " | ", so "a" and "b" give "a | b".
    words += (words.empty() ? "" : " | ") + word;
  }
  // A failed verdict's text is prefixed with "FAULT: " so faults stand out in the list.
  return control + "\t" + PlaceName(box.place) + " " + box.name + "\t" + form.name + "\t\"" +
         separator + "\"\t" + ScriptWord(form.value) + "\tbox=" + ScriptWord(in_box) +
         "\tsaved=" + ValueIn(outcome.saved, outcome.saved_bytes, box) +
         "\tsent=" + ValueIn(outcome.sent, outcome.sent_body, box) + "\twords=[" + words + "]\t" +
         (verdict.holds ? "" : "FAULT: ") + verdict.text;
}

std::string SkippedLine(const std::string& control, const TypedBox& box,
                        const std::string& separator) {
  // The form column holds "-", since no form was put in.
  return control + "\t" + PlaceName(box.place) + " " + box.name + "\t-\t\"" + separator + "\"\t" +
         ScriptWord(box.value) + "\tnot swept: " + box.skipped;
}

}  // namespace kvad::typed_sweep
