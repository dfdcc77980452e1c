/*
 * Keeps the sweep's list of open faults and looks a case up in it: an entry matches when control,
 * document, compact form and element agree, the element compared without its occurrence when the
 * entry names none.
 */
#include "tests/sweep/open_faults.h"

#include <string>
#include <vector>

namespace kvad::sweep {

const std::vector<OpenFault>& OpenFaults() {
  static const std::vector<OpenFault> entries = {};
  return entries;
}

const OpenFault* OpenFaultOf(const std::string& control, const std::string& document,
                             const std::string& element, const std::string& compact) {
  for (const OpenFault& fault : OpenFaults()) {
    // An entry without an occurrence stands for every occurrence of its element.
    const bool every = fault.element.find('#') == std::string::npos;
    // For "A/B#2" against an entry "A/B" this compares "A/B"; a case element without '#' is
    // compared whole.
    const std::string listed = every ? element.substr(0, element.rfind('#')) : element;
    if (control == fault.control && document == fault.document && listed == fault.element &&
        compact == fault.compact) {
      return &fault;
    }
  }
  return nullptr;
}

}  // namespace kvad::sweep
