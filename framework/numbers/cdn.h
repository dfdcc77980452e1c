#pragma once
// The customs declaration number of an invoice line: up to four parts joined by "/":
// the customs office code (8 characters, may begin with "П"), the declaration date "ddmmyy",
// the declaration's serial number (7 characters, may begin with "П") and an optional further
// number. The line dialog edits the parts separately.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "framework/log/debug_log.h"

namespace kvad::numbers {

using CdnParts = std::array<std::string, 4>;

// The part left-padded with zeros to width characters; a leading "П" stays in front and counts
// in the width: ("123", 8) is "00000123", ("П123", 8) is "П0000123". A longer number keeps all
// its digits; a part that is no number comes back unchanged (after the "П"); empty stays empty.
// Throws NumberError for a negative width, or a width of 0 with a leading "П".
std::string PadCDNPart(const std::string& part, int width);

// True when the part begins with "П" or a digit and, with every "П" removed, is a number in the
// user's locale. "П123" and "1П23" are numeric; "" and "A123" are not.
bool IsCDNPartNumeric(const std::string& part);

// The date a part "ddmmyy" stands for, its two-digit year read as every date field reads one
// (locale::FullYear: the year of its century nearest today); nothing when the part is no date of
// the calendar: "150308" is 2008-03-15, "311324" (month 13) and "300224" are none.
std::optional<std::chrono::year_month_day> CdnDate(const std::string& part);

// True when the part is a date "ddmmyy" of the calendar, as CdnDate reads it.
bool IsCDNDate(const std::string& part);

// The pieces of a number between its separators "/": none for an empty text, one for a text
// without "/".
std::vector<std::string> CdnPieces(const std::string& cdn);

// The four parts of a number. Four pieces are taken as they are, three get an empty part 4; any
// other count (empty text, one, two, five or more pieces) gives an empty part 1, today's date as
// FormatCDNDate gives it, and empty parts 3 and 4. Traces "SplitCDN: cdn=<number>" and
// "SplitCDN: count=<pieces - 1>" (-1 for an empty text) at level 4 into `log`, the calling
// control's own log (nullptr: no trace).
CdnParts SplitCDN(const std::string& cdn, debuglog::DebugLog* log);

// The line check of a number, the same for every control: "" when the number is absent (blank,
// or parts 1 and 3 both empty) or whole; otherwise the field of its first fault,
// "CustomsDeclarationNumber_1" to "_4". A number that cannot be split into three or four parts
// is not whole: a part cannot hold the separator, so a fifth piece is part 4's fault, a missing
// piece the fault of the first part missing.
std::string CdnFieldFailing(const std::string& cdn, debuglog::DebugLog* log);

// True when the number names its parts 1 and 3, as a split into any count of pieces shows them:
// a number the check refuses is still a number given.
bool CdnFilled(const std::string& cdn);

// "p1/p2/p3", followed by "/p4" when p4 is not blank (p4 itself is appended untrimmed); empty
// when p1 and p3 are both empty. A p4 of white space alone (a pasted empty spreadsheet cell
// brings a tab or a line break) is blank.
std::string JoinCDN(const std::string& p1, const std::string& p2, const std::string& p3,
                    const std::string& p4);

}  // namespace kvad::numbers
