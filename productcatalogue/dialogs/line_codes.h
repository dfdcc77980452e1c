#pragma once
// The rule a catalogue line's EAN meets, held once: the line dialog applies it before it accepts
// a line and the control's line check applies it to every line of the grid, so a line read from
// a file or the portal carries only an EAN a typed one could.

#include <string>

namespace kvad::products {

// An EAN is a code: none, or digits alone, as the document carries it.
bool IsAcceptedEan(const std::string& ean);

}  // namespace kvad::products
