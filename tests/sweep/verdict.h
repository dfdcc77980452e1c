#pragma once
// Whether a changed document came to what its change must come to, against the document as it
// was: "" when it did, else what went wrong.

#include <string>

#include "tests/sweep/road_run.h"
#include "tests/sweep/value_changes.h"

namespace kvad::sweep {

std::string Verdict(const Change& change, const Outcome& base, const Outcome& changed);

}  // namespace kvad::sweep
