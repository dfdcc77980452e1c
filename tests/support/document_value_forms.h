#pragma once
// The forms in which partners' systems write a document's dates, times and missing values: one
// table for the readers' own tests and for the sweep, which writes each form into every kind of
// element of every document. A form is written around a value ("2024-03-10" becomes
// "2024-03-10 10:00:00 +03:00") or in its place ("2024-02-30").

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kvad::support {

// What a reader makes of a form.
enum class FormReads {
  kSameValue,  // the day or time the value names, as if written compact
  kNoValue,    // present, but names no day (no time of day): a word before anything is saved
  kMissing,    // no value at all, as the compact "-1" or an empty element
};

struct ValueForm {
  const char* name;
  const char* before;  // written before the value (`whole` false) or in its place (true)
  const char* after;
  FormReads reads;
  bool whole = false;
};

// White space an XML writer lays around a value: every kind of value is read without it.
inline constexpr ValueForm kLaidOutForms[] = {
    {"pretty-printed", "\n            ", "\n          ", FormReads::kSameValue},
    {"CRLF and tabs", "\r\n\t\t", "\r\n\t", FormReads::kSameValue},
    {"blank and tab", " ", "\t", FormReads::kSameValue},
};

// Around a day written "yyyy-mm-dd": a time of day and a zone, with or without a blank before
// them, as applications and databases write them.
inline constexpr ValueForm kDateForms[] = {
    {"with +03:00", "", "+03:00", FormReads::kSameValue},
    {"with Z", "", "Z", FormReads::kSameValue},
    {"with +03", "", "+03", FormReads::kSameValue},
    {"with T10:00:00", "", "T10:00:00", FormReads::kSameValue},
    {"with T10:00:00.000", "", "T10:00:00.000", FormReads::kSameValue},
    {"with a blank and 10:00", "", " 10:00", FormReads::kSameValue},
    {"zone after a blank +03:00", "", " 10:00:00 +03:00", FormReads::kSameValue},
    {"database zone after a blank", "", " 10:00:00.0000000 +03:00", FormReads::kSameValue},
    {"zone after a blank +0300", "", "T10:00:00 +0300", FormReads::kSameValue},
    {"zone after a blank Z", "", " 10:00:00 Z", FormReads::kSameValue},
    {"no day 2024-02-30", "2024-02-30", "", FormReads::kNoValue, true},
    {"no day 24-03-14", "24-03-14", "", FormReads::kNoValue, true},
    {"no day, no dashes", "20240310", "", FormReads::kNoValue, true},
    {"no day, a month", "2024-03", "", FormReads::kNoValue, true},
};

// Around a time of day written "hh:mm": seconds, a fraction, a zone, and the date and time a
// time element of some systems holds.
inline constexpr ValueForm kTimeForms[] = {
    {"with zone +03:00", "", "+03:00", FormReads::kSameValue},
    {"seconds and Z", "", ":00Z", FormReads::kSameValue},
    {"a fraction", "", ":00.000", FormReads::kSameValue},
    {"zone after a blank +03", "", " +03", FormReads::kSameValue},
    {"a date and time", "2024-03-20T", ":00", FormReads::kSameValue},
    {"a date and time after a blank", "2024-03-20 ", "", FormReads::kSameValue},
    {"a date and time after a tab", "2024-03-20\t", "", FormReads::kSameValue},
    {"a date and time, zone after a blank", "2024-03-20 ", ":00 +03:00", FormReads::kSameValue},
    {"no time 25:00", "25:00", "", FormReads::kNoValue, true},
    {"no time, no colon", "1000", "", FormReads::kNoValue, true},
};

// A missing value as systems lay it out: the same as the compact "-1" or empty element.
struct MissingForm {
  const char* name;
  const char* text;
  const char* compact;  // the compact form it must come to
};

inline constexpr MissingForm kMissingForms[] = {
    {"-1 pretty-printed", "\n  -1\n", "-1"},
    {"-1 with CRLF and tabs", "\r\n\t\t-1\r\n\t", "-1"},
    {"-1 with a blank", " -1 ", "-1"},
    {"empty, pretty-printed", "\n            \n          ", ""},
};

// Every text of a missing value: the compact "-1" and empty, then each laid-out form.
inline std::vector<std::string> MissingTexts() {
  std::vector<std::string> texts = {"-1", ""};
  for (const MissingForm& form : kMissingForms) texts.emplace_back(form.text);
  return texts;
}

// An element of a document, as the document holds it, and its name.
struct HeldElement {
  const char* element;  // "<EAN>4600000000017</EAN>"
  const char* name;     // "EAN"
};

// The file with the element's first text replaced: by `text`, or, when `text` is null, the
// element left out.
inline std::string WithElement(const std::string& file, const std::string& element,
                               const char* text) {
  const std::string open = "<" + element + ">";
  const std::string close = "</" + element + ">";
  const std::size_t from = file.find(open);
  const std::size_t to = file.find(close, from);
  if (from == std::string::npos || to == std::string::npos) return file;
  return file.substr(0, from) + (text == nullptr ? "" : open + text + close) +
         file.substr(to + close.size());
}

// Each element left out in each missing text reads as the document without it: read(element,
// in_place) puts in_place where the element stood and returns what the reading shows, which must
// equal read(element, "") for every text; after() runs beside each comparison.
template <typename Read>
void ExpectLeftOutReadsAsWithout(
    std::span<const HeldElement> elements, Read&& read,
    const std::function<void()>& after = [] {}) {
  for (const HeldElement& held : elements) {
    const auto without = read(std::string(held.element), std::string());
    const std::string name = held.name;
    for (const std::string& text : MissingTexts()) {
      const std::string left_out = "<" + name + ">" + text + "</" + name + ">";
      SCOPED_TRACE(left_out);
      EXPECT_EQ(read(std::string(held.element), left_out), without);
      after();
    }
  }
}

}  // namespace kvad::support
