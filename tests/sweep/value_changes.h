#pragma once
// The changes the sweep makes to a value, as partners' systems write documents (the forms of
// tests/support/document_value_forms.h), and what each must come to.

#include <string>
#include <vector>

#include "tests/sweep/document_leaves.h"
#include "tests/sweep/element_kinds.h"

namespace kvad::sweep {

enum class Expect {
  kAsCompact,     // the same file, request and boxes as the document as it was
  kDayOrWord,     // a date or time that names none: a box before anything is saved or sent
  kKeptOrRefused  // a number past the bound: kept as given, or refused with a box
};

struct Change {
  std::string name;   // "pretty-printed", "zone after a blank +03:00", "no day 2024-02-30"
  std::string value;  // the value written in its place
  Expect expect;
};

// The number past the bound: 38 nines and four decimals that round past 38 whole digits.
inline constexpr const char* kPastBound = "99999999999999999999999999999999999999.9996";

// The changes of a value of that kind (`value` as the document holds it) at the `occurrence` of
// its element. Every occurrence takes the white space an XML writer lays around a value; the
// first takes every form of its kind too, and each other one a form in turn, so that every
// occurrence and every form is reached at a cost that grows by one run a line. An attribute
// takes no blanks around its value: XML reads those as its content. A value left out is swept
// apart, against the document without its element (LeftOutForms).
std::vector<Change> ChangesOf(Kind kind, const std::string& value, bool attribute, int occurrence);

// The changes of a number swept again under the other decimal separator: the forms that read a
// separator (the number's own) and one layout of white space, which is read alike under either.
std::vector<Change> UnderTheOtherSeparator(const std::vector<Change>& changes);

// How many changes an element of that kind calls for at that occurrence, by the forms' tables
// alone: ChangesOf gives fewer when the value holds nothing the forms can be written around.
int FormsCalledFor(Kind kind, bool attribute, int occurrence);

// A value left out as systems write it, and the compact form it is ("-1" or "").
struct LeftOut {
  std::string name;  // "compact", "-1 pretty-printed"
  std::string text;
  std::string compact;
};

// Every form of a value left out: the compact "-1" and empty, then each laid out.
std::vector<LeftOut> LeftOutForms();

// The layouts a writer puts around a free text (a name, an address, a remark): on a line of its
// own, with the line's own breaks, or as a CDATA section on a line of its own.
struct TextLayout {
  const char* name;
  const char* before;
  const char* after;
  bool cdata;  // the text written as a CDATA section
};

inline constexpr TextLayout kTextLayouts[] = {
    {"text on a line of its own", "\n            ", "\n          ", false},
    {"text with CRLF and tabs", "\r\n\t\t", "\r\n\t", false},
    {"CDATA on a line of its own", "\n            ", "\n          ", true},
};

// The document with the leaf's text laid out so; "" where the text would read otherwise in that
// form (an escaped text written as CDATA).
std::string LaidOutText(const std::string& document, const Leaf& leaf, const TextLayout& layout);

}  // namespace kvad::sweep
