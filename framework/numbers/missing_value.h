#pragma once
// A document's way of leaving a value out: no element, an empty one, or the "-1" its writers
// put in place of one, whatever white space an XML writer lays around it.

#include <string_view>

namespace kvad::numbers {

// True when the element's text stands for no value: blank, or "-1" with only white space
// (blanks, tabs, line breaks) around it.
bool MissingValue(std::string_view text);

}  // namespace kvad::numbers
