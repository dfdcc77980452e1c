#pragma once
// The package-reference string: how a despatched line is spread over packages. Entries are
// joined by "$", and each entry holds up to four fields joined by "@": the package id, its
// description, its level and the quantity of the line in it (as shown, with the user's decimal
// separator). The empty string means the line is packed nowhere. Descriptions may not hold
// either separator, so the string never needs escaping.

#include <string>
#include <string_view>
#include <vector>

#include "framework/log/debug_log.h"

namespace kvad::despatch {

inline constexpr char kEntrySeparator[] = "$";
inline constexpr char kFieldSeparator[] = "@";

// The entries of a string, each split into its fields; none for the empty string.
std::vector<std::vector<std::string>> SplitPackRefs(std::string_view refs);

// The string without the entries whose package id is one of `removed`. Traces its input and
// output at level 4 of `log` (null: none). Throws std::out_of_range for an empty entry.
std::string RemoveOldPackRef(const std::string& refs, const std::vector<std::string>& removed,
                             debuglog::DebugLog* log);

// The sum of the quantities of the entries that have one (a fourth field not empty), with 3
// decimals in the user's format ("0,000" for none); a quantity past the reach of a number (kept as
// a file gave it) has no sum, and its own text comes back. Traces at level 4. Throws
// std::invalid_argument for any other quantity that is no number in the user's format.
std::string GetPackedQuantity(const std::string& refs, debuglog::DebugLog* log);

// The Package-Reference elements of a line as document text: the package id and, for an entry
// with a quantity (a fourth field not empty), the quantity with "." as separator, both escaped as
// XML text. An empty entry ends the list there.
std::string PackRefStringToXml(const std::string& refs);

}  // namespace kvad::despatch
