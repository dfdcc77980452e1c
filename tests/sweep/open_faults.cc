#include "tests/sweep/open_faults.h"

#include <string>
#include <vector>

namespace kvad::sweep {

const std::vector<OpenFault>& OpenFaults() {
  static const std::vector<OpenFault> entries = {
      // Not a fault of the control: a catalogue line without its type is no line of the
      // catalogue, so the document without it saves one line fewer; its "-1" or empty type is
      // refused, which loses nothing.
      {"catalogue", "examples/documents/catalogue-2024-1.xml",
       "Document-ProductCatalogue/ProductCatalogue-Lines/Line/Line-Item/LineType", "-1",
       "the document without it drops the line unread"},
      {"catalogue", "examples/documents/catalogue-2024-1.xml",
       "Document-ProductCatalogue/ProductCatalogue-Lines/Line/Line-Item/LineType", "",
       "the document without it drops the line unread"},
  };
  return entries;
}

const OpenFault* OpenFaultOf(const std::string& control, const std::string& document,
                             const std::string& element, const std::string& compact) {
  for (const OpenFault& fault : OpenFaults()) {
    // An entry without an occurrence stands for every occurrence of its element.
    const bool every = fault.element.find('#') == std::string::npos;
    const std::string listed = every ? element.substr(0, element.rfind('#')) : element;
    if (control == fault.control && document == fault.document && listed == fault.element &&
        compact == fault.compact) {
      return &fault;
    }
  }
  return nullptr;
}

}  // namespace kvad::sweep
