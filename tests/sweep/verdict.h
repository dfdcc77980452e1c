#pragma once
// Whether a changed document came to what its change must come to, against the document as it
// was: "" when it did, else what went wrong.

#include <string>

#include "tests/sweep/road_run.h"
#include "tests/sweep/value_changes.h"

namespace kvad::sweep {

std::string Verdict(const Change& change, const Outcome& base, const Outcome& changed);

// A value left out ("-1" or empty, however laid out) against the document without its element:
// "" when the boxes, the file saved and the request sent are the same, byte for byte, else where
// they first differ.
std::string AsWithout(const Outcome& without, const Outcome& changed);

// A value left out whose form a reader declares a value of its own: "" when it is kept, so that it
// comes to something else than the document without the element, or at least the reading step
// hands it to the readers as given (`read_as_given`: a control that reads no such element reads
// both alike); else what went wrong.
std::string KeptAsDeclared(const Outcome& without, const Outcome& changed, bool read_as_given);

}  // namespace kvad::sweep
