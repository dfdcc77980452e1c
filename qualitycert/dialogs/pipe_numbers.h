#pragma once
// What a pipe's number field holds: the one rule of the line dialog and the line check.

#include <string>

namespace kvad::qualitycert {

// True when `text` is a number in the user's form within the reach of a number at `decimals`,
// and not one written as "-1" at those decimals (-0,5 to -1,49 without decimals): that is the
// documents' mark of no value, and the certificate would read it back as missing. No such
// measurement of a pipe is real.
bool IsPipeNumber(const std::string& text, int decimals);

}  // namespace kvad::qualitycert
