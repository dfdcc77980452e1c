#pragma once
// Whether a changed document came to what its change must come to, against the document as it
// was: "" when it did, else what went wrong.

#include <string>

#include "tests/sweep/road_run.h"
#include "tests/sweep/value_changes.h"

namespace kvad::sweep {

std::string Verdict(const Change& change, const Outcome& base, const Outcome& changed);

// Whether two runs went alike as far as the user sees: saved, sent, and the same boxes.
bool TakenAlike(const Outcome& one, const Outcome& other);

// A missing value ("-1" or empty, however laid out) against the document without its element:
// "" when it came to what that one came to, else what went wrong. Where the document without the
// element is saved or sent, so must the document with the missing value be, without a box the
// other does not show; a refusal there is a fault.
std::string AsWithout(const Outcome& without, const Outcome& changed);

}  // namespace kvad::sweep
