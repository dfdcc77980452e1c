#pragma once
// Helpers shared by the files of the invoice control.

#include <string>
#include <string_view>

#include "framework/portal/xml_helpers.h"
#include "invoice/common/amount.h"
#include "platform/forms/forms.h"

namespace kvad::invoice::internal {

// The box of a document file that is no XML.
inline constexpr char kNotXmlFile[] = "Некорректный XML формат файла";

using portal::kNoObject;

// A currency code the invoice takes as roubles: "RUB" or the former "RUR", in any case, with
// the white space a writer or a typist lays around it.
bool IsRoubles(std::string_view code);

// A grid cell read as an amount in the user's locale; a cell that is no number is a run-time
// error ("Type mismatch") of the routine reading it.
Amount CellAmount(const std::string& cell);

}  // namespace kvad::invoice::internal
