#pragma once
// Reading a Document-LocalizationsCatalog, the partner's delivery locations as the portal's
// dictionary answer carries them. The order's location picker and the despatch advice's header
// and package dialog all read it the same way.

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
};

// Each `localization` of the answer's catalogue, in document order. A missing value reads as
// `missing` (the callers use "" or "-1"). Nothing when the answer's root element holds no
// document-content/Document-LocalizationsCatalog; throws std::runtime_error when the catalogue
// holds no localizations list.
std::optional<std::vector<Localization>> ReadLocalizations(const xml::Document& answer,
                                                           std::string_view missing);

}  // namespace kvad::portal
