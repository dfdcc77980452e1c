#include "tests/sweep/verdict.h"

#include <algorithm>
#include <regex>
#include <utility>
#include <vector>

namespace kvad::sweep {
namespace {

// Forty bytes either side of `at`, on one line.
std::string Excerpt(const std::string& text, std::size_t at) {
  std::size_t from = at > 40 ? at - 40 : 0;
  std::size_t to = std::min(text.size(), from + 80);
  // Whole letters only: a Cyrillic letter is two bytes.
  while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) --from;
  while (to < text.size() && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80) ++to;
  std::string excerpt;
  for (char c : text.substr(from, to - from)) {
    excerpt += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : std::string(1, c);
  }
  return "\"" + excerpt + "\"";
}

// Where two texts first differ, shown in both.
std::string Difference(const char* what, const std::string& expected, const std::string& actual) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  return std::string(what) + " differs: expected " + Excerpt(expected, at) + " got " +
         Excerpt(actual, at);
}

std::string BoxList(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " | ") + word;
  return text;
}

// Where `changed` first differs from `base`, the run it must equal (`other` names it): the boxes,
// whether it was saved and sent, and the bytes saved and sent.
std::string Differences(const Outcome& base, const Outcome& changed, const std::string& other) {
  if (base.load_words != changed.load_words) {
    return "load boxes differ: expected [" + BoxList(base.load_words) + "] got [" +
           BoxList(changed.load_words) + "]";
  }
  if (base.save_words != changed.save_words) {
    return "save boxes differ: expected [" + BoxList(base.save_words) + "] got [" +
           BoxList(changed.save_words) + "]";
  }
  if (base.saved != changed.saved)
    return changed.saved ? "saved, unlike " + other : "not saved, unlike " + other;
  if (base.saved_bytes != changed.saved_bytes) {
    return Difference("file saved", base.saved_bytes, changed.saved_bytes);
  }
  if (base.send_words != changed.send_words) {
    return "send boxes differ: expected [" + BoxList(base.send_words) + "] got [" +
           BoxList(changed.send_words) + "]";
  }
  if (base.sent != changed.sent)
    return changed.sent ? "sent, unlike " + other : "not sent, unlike " + other;
  if (base.sent_body != changed.sent_body) {
    return Difference("request sent", base.sent_body, changed.sent_body);
  }
  return "";
}

// A routine's run-time error box ("Ошибка в MakeInvoice()") is a dead end: the user can do
// nothing about it. A document refused with a message of its own is not.
std::string DeadEnd(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word.find(" \"Ошибка в ") != std::string::npos) return "a dead end: " + word;
  }
  return "";
}

}  // namespace

std::string Verdict(const Change& change, const Outcome& base, const Outcome& changed) {
  const std::string same = Differences(base, changed, "the compact document");
  if (change.expect == Expect::kAsCompact || same.empty()) return same;
  const std::vector<std::string> load = NewWords(changed.load_words, base.load_words);
  const std::vector<std::string> save = NewWords(changed.save_words, base.save_words);
  const std::vector<std::string> send = NewWords(changed.send_words, base.send_words);
  std::vector<std::string> all = load;
  all.insert(all.end(), save.begin(), save.end());
  all.insert(all.end(), send.begin(), send.end());
  if (std::string dead = DeadEnd(all); !dead.empty()) return dead;
  // A number past the bound never turns into another: one written whole as the document gave
  // it is kept, so it may go without a word; a date that names no day may not.
  const bool number = change.expect == Expect::kKeptOrRefused;
  if (number) {
    static const std::regex kTooLong(R"(\d{39,})");
    for (const std::string* text : {&changed.saved_bytes, &changed.sent_body}) {
      std::smatch match;
      if (std::regex_search(*text, match, kTooLong)) {
        return "a number the document did not hold: " +
               Excerpt(*text, static_cast<std::size_t>(match.position(0)));
      }
    }
  }
  const bool word_before_save = !load.empty() || !save.empty();
  const bool word_before_send = word_before_save || !send.empty();
  const bool kept_in_file = number && changed.saved_bytes.find(change.value) != std::string::npos;
  const bool kept_in_request = number && changed.sent_body.find(change.value) != std::string::npos;
  if (changed.saved && !word_before_save && !kept_in_file) return "saved without a word: " + same;
  if (changed.sent && !word_before_send && !kept_in_request) return "sent without a word: " + same;
  if (!changed.saved && !changed.sent && all.empty()) return "refused without a word: " + same;
  return "";
}

std::string AsWithout(const Outcome& without, const Outcome& changed) {
  return Differences(without, changed, "the document without it");
}

std::string KeptAsDeclared(const Outcome& without, const Outcome& changed, bool read_as_given) {
  if (read_as_given || !Differences(without, changed, "").empty()) return "";
  return "read as the document without it";
}

}  // namespace kvad::sweep
