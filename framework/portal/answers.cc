/*
 * Reads the portal's dictionary answers. RootChild fetches the text of a child of a saved answer's
 * root, which gives the next request's date and direction. ReadDictionaryAnswer maps an answer's
 * status element to an outcome.
 */
#include "framework/portal/answers.h"

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"

namespace kvad::portal {
namespace {

// The text of a child of the root element, or nothing.
std::optional<std::string> RootChild(const xml::Document& doc, std::string_view name) {
  xml::Node root = doc.Root();
  // A document with no root, such as an empty saved answer, gives nothing, so the callers return
  // empty results.
  if (!root) return std::nullopt;
  xml::Node child = root.SelectSingleNode(name);
  if (!child) return std::nullopt;
  return child.Text();
}

}  // namespace

DictionaryDate DateOfSavedDictionary(const xml::Document& saved) {
  // send-date is looked up first, so an answer holding both dates goes with "OUT".
  if (auto date = RootChild(saved, kSendDate)) return {*date, std::string(kDirectionOut)};
  if (auto date = RootChild(saved, kReceiveDate)) return {*date, std::string(kDirectionIn)};
  return {};
}

std::string DateForDirection(const xml::Document& saved, std::string_view direction) {
  // Any direction other than "OUT" reads receive-date.
  std::string_view element = direction == kDirectionOut ? kSendDate : kReceiveDate;
  return RootChild(saved, element).value_or("");
}

DictionaryAnswer ReadDictionaryAnswer(const xml::Document& answer) {
  xml::Node status = answer.SelectSingleNode(kPathDictionaryStatus);
  if (!status) return {DictionaryOutcome::kNoStatus, ""};
  const std::string text = CodeText(status.Text());
  // Only the changed and error statuses are told apart. Every other status, once passed through
  // CodeText, counts as unchanged.
  if (text == kStatusChanged) return {DictionaryOutcome::kChanged, ""};
  if (text == kStatusError) {
    xml::Node description = answer.SelectSingleNode(kPathDictionaryDescription);
    // An error answer with no description element reports "ERROR".
    return {DictionaryOutcome::kError, description ? description.Text() : std::string("ERROR")};
  }
  return {DictionaryOutcome::kUnchanged, ""};
}

}  // namespace kvad::portal
