#include "tests/sweep/value_changes.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <span>

#include "tests/support/document_value_forms.h"

namespace kvad::sweep {
namespace {

using support::FormReads;
using support::ValueForm;

// A number past the bound, written out and with an exponent.
constexpr const char* kNumberForms[][2] = {{"past the bound B", kPastBound},
                                           {"past the bound 1e40", "1e40"}};

// The part of the value the forms are written around: a date's "yyyy-mm-dd", a time's "hh:mm"
// (also of a time element that holds a date and time); nothing when the value holds none, and
// the document then sweeps fewer cases than its elements call for.
std::string Core(Kind kind, const std::string& value) {
  static const std::regex kDay(R"(\d{4}-\d{2}-\d{2}.*)");
  static const std::regex kMinutes(R"(\d{2}:\d{2})");
  const std::string text = Trimmed(value);
  if (kind == Kind::kDate) return std::regex_match(text, kDay) ? text.substr(0, 10) : "";
  std::smatch minutes;
  if (kind == Kind::kTime) return std::regex_search(text, minutes, kMinutes) ? minutes.str() : "";
  return text;
}

void AddForms(std::span<const ValueForm> forms, const std::string& core,
              std::vector<Change>& changes) {
  for (const ValueForm& form : forms) {
    const std::string text = form.whole ? std::string(form.before) + form.after
                                        : std::string(form.before) + core + form.after;
    if (!form.whole && core.empty()) continue;
    changes.push_back(
        {form.name, text,
         form.reads == FormReads::kNoValue ? Expect::kDayOrWord : Expect::kAsCompact});
  }
}

// The forms of the kind beyond white space.
std::vector<Change> KindForms(Kind kind, const std::string& value) {
  std::vector<Change> changes;
  const std::string core = Core(kind, value);
  switch (kind) {
    case Kind::kDate:
      AddForms(support::kDateForms, core, changes);
      break;
    case Kind::kTime:
      AddForms(support::kTimeForms, core, changes);
      break;
    case Kind::kNumber:
      for (const auto& [name, text] : kNumberForms) {
        changes.push_back({name, text, Expect::kKeptOrRefused});
      }
      break;
    case Kind::kCode:
      break;
    case Kind::kFreeText:
    case Kind::kUnnamed:
      return changes;
  }
  return changes;
}

}  // namespace

std::vector<Change> ChangesOf(Kind kind, const std::string& value, bool attribute, int occurrence) {
  std::vector<Change> changes;
  if (kind == Kind::kFreeText || kind == Kind::kUnnamed) return changes;
  if (!attribute) AddForms(support::kLaidOutForms, Trimmed(value), changes);
  const std::vector<Change> forms = KindForms(kind, value);
  if (occurrence == 1) {
    changes.insert(changes.end(), forms.begin(), forms.end());
  } else if (!forms.empty()) {
    changes.push_back(forms[static_cast<std::size_t>(occurrence - 2) % forms.size()]);
  }
  return changes;
}

std::vector<Change> UnderTheOtherSeparator(const std::vector<Change>& changes) {
  std::vector<Change> kept;
  bool laid_out = false;
  for (const Change& change : changes) {
    const bool layout =
        std::any_of(std::begin(support::kLaidOutForms), std::end(support::kLaidOutForms),
                    [&](const ValueForm& form) { return change.name == form.name; });
    if (layout && laid_out) continue;
    laid_out = laid_out || layout;
    kept.push_back(change);
  }
  return kept;
}

int FormsCalledFor(Kind kind, bool attribute, int occurrence) {
  if (kind == Kind::kFreeText || kind == Kind::kUnnamed) return 0;
  const int laid_out = attribute ? 0 : static_cast<int>(std::size(support::kLaidOutForms));
  int own = 0;
  if (kind == Kind::kDate) own = static_cast<int>(std::size(support::kDateForms));
  if (kind == Kind::kTime) own = static_cast<int>(std::size(support::kTimeForms));
  if (kind == Kind::kNumber) own = static_cast<int>(std::size(kNumberForms));
  return laid_out + (occurrence > 1 ? std::min(own, 1) : own);
}

std::vector<LeftOut> LeftOutForms() {
  std::vector<LeftOut> forms = {{"compact", "-1", "-1"}, {"compact", "", ""}};
  for (const support::MissingForm& missing : support::kMissingForms) {
    forms.push_back({missing.name, missing.text, missing.compact});
  }
  return forms;
}

std::string LaidOutText(const std::string& document, const Leaf& leaf, const TextLayout& layout) {
  // The text as the element's own text (escaped) and as CDATA content (as it reads).
  std::string text = leaf.value;
  if (leaf.cdata && !layout.cdata) {
    text.clear();
    for (char c : leaf.value) {
      text += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    }
  } else if (!leaf.cdata && layout.cdata) {
    // An escaped text reads otherwise in a CDATA section: left to the other layouts.
    if (text.find('&') != std::string::npos) return "";
    text = "<![CDATA[" + text + "]]>";
  } else if (leaf.cdata) {
    text = "<![CDATA[" + text + "]]>";
  }
  return WithContent(document, leaf, layout.before + text + layout.after);
}

}  // namespace kvad::sweep
