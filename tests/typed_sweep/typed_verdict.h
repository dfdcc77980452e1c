#pragma once
// Whether a value put into a box in one of its forms came to what the value typed as it is came
// to, and the line of the sweep's outcome list that tells what was saved, sent and shown.

#include <string>

#include "tests/sweep/road_run.h"
#include "tests/typed_sweep/typed_boxes.h"
#include "tests/typed_sweep/typed_values.h"

namespace kvad::typed_sweep {

struct TypedVerdict {
  bool holds;
  std::string text;  // "same as typed", "refused", "kept", or what went wrong
};

// Whether a number typed as it is (one more than the box held) reaches the box's element in the
// file saved or the request sent: a box that merely shows a value the document also holds
// elsewhere (a rate that only a button writes into the lines) does not.
bool ReachesElement(const TypedBox& box, const sweep::Outcome& plain,
                    const sweep::Outcome& untouched);

// `plain`: the run with the value typed as it is; `untouched`: the run with nothing typed;
// `in_box`: the box's text once the value was put in. Where the value typed as it is was taken,
// the value with white space around it must be taken as it, and so must a number typed with
// either separator where the form says so: a refusal is a fault.
TypedVerdict Judge(const TypedForm& form, const sweep::Outcome& plain,
                   const sweep::Outcome& untouched, const sweep::Outcome& outcome,
                   const std::string& in_box);

// White space alone put into the box against the box emptied (`empty`): the same file, request
// and boxes shown, a refusal included.
TypedVerdict JudgeAgainstEmpty(const sweep::Outcome& empty, const sweep::Outcome& outcome);

// One line: control, box, form, separator, the value put in, what the box then held; the box's
// element as saved and as sent ("-": nothing saved or sent), the boxes the run showed that the
// untouched run did not, the verdict.
std::string OutcomeLine(const std::string& control, const TypedBox& box, const TypedForm& form,
                        const std::string& separator, const std::string& in_box,
                        const sweep::Outcome& untouched, const sweep::Outcome& outcome,
                        const TypedVerdict& verdict);

// The line of a box the sweep leaves alone, with why.
std::string SkippedLine(const std::string& control, const TypedBox& box,
                        const std::string& separator);

}  // namespace kvad::typed_sweep
