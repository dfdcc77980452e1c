#pragma once
// Reading a Document-LocalizationsCatalog: the partner's delivery locations as the portal's
// dictionary answer carries them (the order's location picker, the despatch advice's header and
// package dialog), or a catalogue file of its own (the load report's stations and parties).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/document.h"

namespace kvad::portal {

struct Localization {
  std::string number;  // shown to the user
  std::string iln;     // the location's GLN
  std::string address;
  std::string code;  // a station's railway code
};

// Each `localization` of the answer's catalogue, in document order. A missing value reads as
// `missing` (the callers use "" or "-1"). The catalogue is the document's root element, or the
// answer's document-content/Document-LocalizationsCatalog. Nothing when there is none; throws
// std::runtime_error when the catalogue holds no localizations list.
// Every element of the list is taken as an entry, whatever its name: the portal's answers are
// read so. With `only_localization` a catalogue file's other elements (a comment written as
// an element, say) are no entries.
std::optional<std::vector<Localization>> ReadLocalizations(const xml::Document& answer,
                                                           std::string_view missing,
                                                           bool only_localization = false);

// Whether a dictionary answer carries a catalogue of delivery locations with its list, the one
// thing every control that keeps the answer reads: an answer without it is no dictionary to
// start from.
bool CarriesLocalizations(const xml::Document& answer);

}  // namespace kvad::portal
