#pragma once
// The sweep's outcomes as a list (KVAD_SWEEP_OUTCOMES=FILE): a line per case, naming the case
// and what came of it, so that the lists of two trees can be sorted and compared line by line.
// Nothing in a line depends on the day, the machine or the run: the file and request are named
// by where they first differ from the document as it is (and a digest), not by their bytes.

#include <string>

#include "tests/sweep/road_run.h"

namespace kvad::sweep {

struct CaseLabel {
  std::string control;   // "invoice"
  std::string document;  // below the source folder
  std::string road;      // "file", "intake"
  std::string element;   // its path with its occurrence: "Document-Invoice/.../EAN#2"
  std::string kind;      // "code", "number", "date", "time"
  std::string change;    // "pretty-printed"; "as it is" for the document unchanged
  std::string value;     // the value written in its place
};

// A digest of the bytes, as 16 hex digits.
std::string Digest(const std::string& bytes);

// The text with its line breaks and tabs written as \n, \r, \t.
std::string OneLine(const std::string& text);

// The line of one case: `changed` against `base`, the document as it is.
std::string OutcomeLine(const CaseLabel& name, const Outcome& base, const Outcome& changed,
                        const std::string& fault);

// Appends the line to the list KVAD_SWEEP_OUTCOMES names, if any. Tests run side by side write
// to the same list: each line goes in one write to a file opened for appending, so that lines
// never interleave.
void WriteOutcome(const std::string& line);

}  // namespace kvad::sweep
