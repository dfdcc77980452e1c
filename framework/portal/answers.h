#pragma once
// Readers of the portal's answers that several controls share.

#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/document.h"

namespace kvad::portal {

// The date a saved dictionary answer gives the next request, with its direction: send-date goes
// with "OUT", receive-date with "IN"; both empty when the answer holds neither (or is empty).
struct DictionaryDate {
  std::string date_from;
  std::string direction;
};
DictionaryDate DateOfSavedDictionary(const xml::Document& saved);
// The date that goes with a fixed direction ("OUT": send-date, "IN": receive-date); "" when
// missing.
std::string DateForDirection(const xml::Document& saved, std::string_view direction);

// A dictionary or document answer's verdict.
enum class DictionaryOutcome {
  kNoStatus,   // no status element: unreachable portal or an answer that is no XML
  kChanged,    // new content follows
  kError,      // refused; the description says why
  kUnchanged,  // any other status: the cached copy stays
};
struct DictionaryAnswer {
  DictionaryOutcome outcome;
  std::string description;  // with kError: the description, or "ERROR" when there is none
};
DictionaryAnswer ReadDictionaryAnswer(const xml::Document& answer);

}  // namespace kvad::portal
