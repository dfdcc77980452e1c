#include "tests/sweep/value_changes.h"

#include <regex>
#include <span>

#include "tests/support/document_value_forms.h"

namespace kvad::sweep {
namespace {

using support::FormReads;
using support::ValueForm;

// The part of the value the forms are written around: a date's "yyyy-mm-dd", a time's "hh:mm";
// nothing when the value holds none (the forms that replace it still apply).
std::string Core(Kind kind, const std::string& value) {
  static const std::regex kDay(R"(\d{4}-\d{2}-\d{2}.*)");
  static const std::regex kMinutes(R"(\d{2}:\d{2}.*)");
  const std::string text = Trimmed(value);
  if (kind == Kind::kDate) return std::regex_match(text, kDay) ? text.substr(0, 10) : "";
  if (kind == Kind::kTime) return std::regex_match(text, kMinutes) ? text.substr(0, 5) : "";
  return text;
}

void AddForms(std::span<const ValueForm> forms, const std::string& core, bool attribute,
              std::vector<Change>& changes) {
  for (const ValueForm& form : forms) {
    const std::string text = form.whole ? std::string(form.before) + form.after
                                        : std::string(form.before) + core + form.after;
    if (!form.whole && core.empty()) continue;
    if (attribute && text.find_first_of("\t\r\n") != std::string::npos) continue;
    changes.push_back(
        {form.name, text,
         form.reads == FormReads::kNoValue ? Expect::kDayOrWord : Expect::kAsCompact});
  }
}

// The forms of the kind beyond white space.
std::vector<Change> KindForms(Kind kind, const std::string& value, bool attribute) {
  std::vector<Change> changes;
  const std::string core = Core(kind, value);
  switch (kind) {
    case Kind::kDate:
      AddForms(support::kDateForms, core, attribute, changes);
      break;
    case Kind::kTime:
      AddForms(support::kTimeForms, core, attribute, changes);
      break;
    case Kind::kNumber:
      changes.push_back({"past the bound B", kPastBound, Expect::kKeptOrRefused});
      changes.push_back({"past the bound 1e40", "1e40", Expect::kKeptOrRefused});
      break;
    case Kind::kCode:
      break;
    case Kind::kFreeText:
    case Kind::kUnnamed:
      return changes;
  }
  return changes;
}

// A missing value laid out: an attribute takes no white space around its value.
std::vector<Change> MissingForms(bool attribute) {
  std::vector<Change> changes;
  if (attribute) return changes;
  for (const support::MissingForm& missing : support::kMissingForms) {
    changes.push_back({missing.name, missing.text, Expect::kAsCompact, true, missing.compact});
  }
  return changes;
}

}  // namespace

std::vector<Change> ChangesOf(Kind kind, const std::string& value, bool attribute, int occurrence,
                              int turn) {
  std::vector<Change> changes;
  if (kind == Kind::kFreeText || kind == Kind::kUnnamed) return changes;
  if (!attribute) AddForms(support::kLaidOutForms, Trimmed(value), attribute, changes);
  std::vector<Change> forms = KindForms(kind, value, attribute);
  const std::vector<Change> missing = MissingForms(attribute);
  if (occurrence > 1) {
    forms.insert(forms.end(), missing.begin(), missing.end());
    if (!forms.empty()) {
      changes.push_back(forms[static_cast<std::size_t>(occurrence - 2) % forms.size()]);
    }
    return changes;
  }
  changes.insert(changes.end(), forms.begin(), forms.end());
  // A document holds few dates and times, which take every layout of a missing value; its many
  // codes and numbers take one each, in turn.
  if (kind == Kind::kDate || kind == Kind::kTime) {
    changes.insert(changes.end(), missing.begin(), missing.end());
  } else if (!missing.empty()) {
    changes.push_back(missing[static_cast<std::size_t>(turn) % missing.size()]);
  }
  return changes;
}

}  // namespace kvad::sweep
