/*
 * Reads and rewrites the package-reference string of a despatched line. Every public function goes
 * through SplitPackRefs, which cuts the string on the entry separator and then on the field
 * separator, so each one sees entries as field vectors. RemoveOldPackRef rebuilds the string
 * without the chosen package ids, GetPackedQuantity sums the fourth fields, and PackRefStringToXml
 * writes elements. A rewrite keeps only the first four fields of an entry. Tracing goes to an
 * optional log.
 */
#include "despatchadvice/common/package_refs.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "framework/grid/column_walk.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/protocol.h"

namespace kvad::despatch {
namespace {

// Split always yields at least one part: "a$" gives "a" and "", so an empty entry between
// separators survives.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

void Trace(debuglog::DebugLog* log, const std::string& line) {
  if (log != nullptr) log->WriteLogLine(line, debuglog::kLevelTrace);
}

// The fields of one entry; an empty entry has none.
std::vector<std::string> Fields(const std::string& entry) {
  // Without this check, Split would return one empty field, and an empty entry would look like a
  // package with an empty id.
  if (entry.empty()) return {};
  return Split(entry, kFieldSeparator[0]);
}

// An entry packs a quantity when its fourth field holds one; a reference read without a
// quantity, taken through the line dialog, comes back with that field empty.
bool HasQuantity(const std::vector<std::string>& fields) {
  return fields.size() >= 4 && !fields[3].empty();
}

}  // namespace

std::vector<std::vector<std::string>> SplitPackRefs(std::string_view refs) {
  std::vector<std::vector<std::string>> entries;
  // The empty string must give no entries, because Split alone would give one empty entry and
  // RemoveOldPackRef would throw on it.
  if (refs.empty()) return entries;
  for (const std::string& entry : Split(refs, kEntrySeparator[0])) entries.push_back(Fields(entry));
  return entries;
}

std::string RemoveOldPackRef(const std::string& refs, const std::vector<std::string>& removed,
                             debuglog::DebugLog* log) {
  Trace(log, "RemoveOldPackRef - INPUT: " + refs);
  std::string result;
  const std::vector<std::vector<std::string>> entries = SplitPackRefs(refs);
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::vector<std::string>& fields = entries[i];
    // An empty entry inside the string, as in "A$$B", throws here.
    if (fields.empty()) throw std::out_of_range("Subscript out of range");
    if (std::find(removed.begin(), removed.end(), fields[0]) != removed.end()) continue;
    // A separator goes before every kept entry except at index 0, so dropping entry 0 leaves one
    // leading separator, which is stripped below.
    if (i > 0) result += kEntrySeparator;
    result += fields[0];
    // Fields after the fourth are dropped.
    for (size_t f = 1; f < fields.size() && f < 4; ++f) result += kFieldSeparator + fields[f];
  }
  if (!result.empty() && result[0] == kEntrySeparator[0]) {
    Trace(log, "RemoveOldPackRef - separator z przodu: " + result);
    result.erase(0, 1);
  }
  Trace(log, "RemoveOldPackRef - OUTPUT: " + result);
  return result;
}

std::string GetPackedQuantity(const std::string& refs, debuglog::DebugLog* log) {
  Trace(log, "GetPackedQuantity - INPUT: " + refs);
  numbers::Decimal sum;
  for (const std::vector<std::string>& fields : SplitPackRefs(refs)) {
    if (!HasQuantity(fields)) continue;
    const std::optional<numbers::Decimal> quantity = numbers::ToLocaleDecimal(fields[3]);
    // A quantity that fails to parse but that PastReach reports beyond 3-decimal reach returns its
    // own text at once and ends the sum.
    if (!quantity && grid::PastReach(fields[3], 3)) {
      // No sum can be shown for it: the entry's own text stands, for the line check to name.
      Trace(log, "GetPackedQuantity - OUTPUT: " + fields[3]);
      return fields[3];
    }
    // Any other unreadable quantity is an error rather than a skipped entry.
    if (!quantity) throw std::invalid_argument("Type mismatch");
    sum = sum + *quantity;
  }
  std::string text = sum.OwnText();
  Trace(log, "GetPackedQuantity - OUTPUT: " + text);
  // In a "," locale, entries with "1,5" and "2" give "3,500".
  return numbers::NormalizeNumber(text, 3);
}

std::string PackRefStringToXml(const std::string& refs) {
  std::string xml;
  for (const std::vector<std::string>& fields : SplitPackRefs(refs)) {
    // The loop stops at the first empty entry instead of skipping it: "A$$B" writes only A.
    if (fields.empty()) break;
    xml += "<Package-Reference><PackageId>" + portal::EscapeXmlText(fields[0]) + "</PackageId>";
    if (HasQuantity(fields)) {
      xml += "<Quantity>" + portal::EscapeXmlText(numbers::CommaToDot(fields[3])) + "</Quantity>";
    }
    xml += "</Package-Reference>";
  }
  return xml;
}

}  // namespace kvad::despatch
