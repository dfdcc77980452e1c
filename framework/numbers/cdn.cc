/*
 * Reads, checks and builds customs declaration numbers. CdnPieces cuts a text at each "/" and
 * SplitCDN maps the count of pieces onto four parts. CdnFieldFailing checks the pieces in order
 * (length, IsCDNPartNumeric, IsCDNDate) and names the first field that fails. JoinCDN puts edited
 * parts back together. The office mark "П" is removed wherever it occurs before a part is tested
 * as a number.
 */
#include "framework/numbers/cdn.h"

#include <chrono>
#include <vector>

#include "framework/numbers/dates.h"
#include "framework/numbers/internal.h"
#include "framework/numbers/numbers.h"
#include "platform/locale/locale.h"
#include "platform/text/text.h"

namespace kvad::numbers {
namespace {

constexpr char kLetter[] = "П";  // Cyrillic capital Pe, the customs office mark

std::string WithoutLetter(std::string part) {
  const std::string letter = kLetter;
  // Searching again from pos after each erase catches marks that follow each other: "ПП1" loses
  // both and gives "1".
  for (size_t pos = part.find(letter); pos != std::string::npos; pos = part.find(letter, pos)) {
    part.erase(pos, letter.size());
  }
  return part;
}

}  // namespace

std::string PadCDNPart(const std::string& part, int width) {
  const bool lettered = detail::FirstChar(part) == kLetter;
  // The mark takes one place of the width, so ("П123", 8) pads the digits "123" to 7.
  const int digits = lettered ? width - 1 : width;
  if (digits < 0) throw NumberError("Invalid procedure call or argument");
  std::string body = FormatNumber(WithoutLetter(part), {digits, 0, ZeroDecimals::kNoSeparator});
  return lettered ? kLetter + body : body;
}

bool IsCDNPartNumeric(const std::string& part) {
  const std::string first = detail::FirstChar(part);
  if (first.empty()) return false;
  // Only the mark or an ASCII digit may lead, whatever IsLocaleNumber would accept after it.
  if (first != kLetter && !(first[0] >= '0' && first[0] <= '9')) return false;
  return IsLocaleNumber(WithoutLetter(part));
}

std::optional<std::chrono::year_month_day> CdnDate(const std::string& part) {
  // The size counts bytes; with the digit loop below, only six ASCII digits pass.
  if (part.size() != 6) return std::nullopt;
  for (char c : part) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // two(at) reads the two digits starting at at: for "150308", two(0)=15 is the day, two(2)=3 the
  // month and two(4)=8 the year within its century.
  auto two = [&part](size_t at) { return (part[at] - '0') * 10 + (part[at + 1] - '0'); };
  const std::chrono::year_month_day date{std::chrono::year(locale::FullYear(two(4))),
                                         std::chrono::month(static_cast<unsigned>(two(2))),
                                         std::chrono::day(static_cast<unsigned>(two(0)))};
  // ok() refuses a day the month lacks, so "300224" (30 February) gives nothing.
  if (!date.ok()) return std::nullopt;
  return date;
}

bool IsCDNDate(const std::string& part) { return CdnDate(part).has_value(); }

std::vector<std::string> CdnPieces(const std::string& cdn) {
  std::vector<std::string> pieces;
  if (cdn.empty()) return pieces;
  size_t start = 0;
  // A trailing "/" leaves an empty last piece: "a/b/" gives "a", "b" and "".
  for (size_t slash = cdn.find('/'); slash != std::string::npos; slash = cdn.find('/', start)) {
    pieces.push_back(cdn.substr(start, slash - start));
    start = slash + 1;
  }
  pieces.push_back(cdn.substr(start));
  return pieces;
}

CdnParts SplitCDN(const std::string& cdn, debuglog::DebugLog* log) {
  auto trace = [log](const std::string& line) {
    if (log != nullptr) log->WriteLogLine(line, debuglog::kLevelTrace);
  };
  trace("SplitCDN: cdn=" + cdn);
  const std::vector<std::string> pieces = CdnPieces(cdn);
  trace("SplitCDN: count=" + std::to_string(static_cast<long>(pieces.size()) - 1));
  if (pieces.size() == 4) return {pieces[0], pieces[1], pieces[2], pieces[3]};
  if (pieces.size() == 3) return {pieces[0], pieces[1], pieces[2], ""};
  return {"", FormatCDNDate(Today(), log), "", ""};
}

std::string CdnFieldFailing(const std::string& cdn, debuglog::DebugLog* log) {
  // The split runs first, so its trace is written even for a blank number.
  const CdnParts p = SplitCDN(cdn, log);
  if (text::Trim(cdn).empty()) return "";
  const size_t pieces = CdnPieces(cdn).size();
  if (pieces > 4) return "CustomsDeclarationNumber_4";
  // One piece fails part 2 and two pieces fail part 3, the first part that has no piece.
  if (pieces != 0 && pieces < 3) return "CustomsDeclarationNumber_" + std::to_string(pieces + 1);
  // A number with an empty office code and an empty serial counts as absent, whatever its date and
  // part 4 hold.
  if (p[0].empty() && p[2].empty()) return "";
  if (text::Length(p[0]) != 8 || !IsCDNPartNumeric(p[0])) return "CustomsDeclarationNumber_1";
  if (!IsCDNDate(p[1])) return "CustomsDeclarationNumber_2";
  if (text::Length(p[2]) != 7 || !IsCDNPartNumeric(p[2])) return "CustomsDeclarationNumber_3";
  if (text::Length(p[3]) > 3) return "CustomsDeclarationNumber_4";
  return "";
}

bool CdnFilled(const std::string& cdn) {
  const std::vector<std::string> pieces = CdnPieces(cdn);
  return pieces.size() >= 3 && !pieces[0].empty() && !pieces[2].empty();
}

std::string JoinCDN(const std::string& p1, const std::string& p2, const std::string& p3,
                    const std::string& p4) {
  if (p1.empty() && p3.empty()) return "";
  std::string out = p1 + "/" + p2 + "/" + p3;
  if (!text::IsBlankCode(p4)) out += "/" + p4;
  return out;
}

}  // namespace kvad::numbers
