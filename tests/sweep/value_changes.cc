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
  if (!attribute) AddForms(support::kLaidOutForms, Trimmed(value), changes);
  std::vector<Change> forms = KindForms(kind, value);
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
  const int missing = attribute ? 0 : static_cast<int>(std::size(support::kMissingForms));
  int own = 0;
  if (kind == Kind::kDate) own = static_cast<int>(std::size(support::kDateForms));
  if (kind == Kind::kTime) own = static_cast<int>(std::size(support::kTimeForms));
  if (kind == Kind::kNumber) own = static_cast<int>(std::size(kNumberForms));
  if (occurrence > 1) return laid_out + (own + missing > 0 ? 1 : 0);
  const bool every_missing = kind == Kind::kDate || kind == Kind::kTime;
  return laid_out + own + (every_missing ? missing : std::min(missing, 1));
}

}  // namespace kvad::sweep
