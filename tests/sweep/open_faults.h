#pragma once
// Values left out ("-1" or empty) that a control still reads otherwise than the same document
// without the element: faults the sweep has found and that are not mended yet. A case listed
// here does not fail the sweep, but it must still come to its fault: the entry goes with the
// mending, and a case that holds while listed fails.

#include <string>
#include <vector>

namespace kvad::sweep {

struct OpenFault {
  const char* control;   // "invoice"
  const char* document;  // below the source folder
  std::string element;   // its path with its occurrence ("#2"), or without for every one
  const char* compact;   // the missing value's compact form: "-1" or ""
  const char* why;       // what the control does with it
};

// The open fault of that case, if any.
const OpenFault* OpenFaultOf(const std::string& control, const std::string& document,
                             const std::string& element, const std::string& compact);

// Every open fault.
const std::vector<OpenFault>& OpenFaults();

}  // namespace kvad::sweep
