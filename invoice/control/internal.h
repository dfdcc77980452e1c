#pragma once
// Helpers shared by the files of the invoice control.

#include <string>

#include "invoice/common/amount.h"
#include "platform/forms/forms.h"

namespace kvad::invoice::internal {

// The box of a document file that is no XML.
inline constexpr char kNotXmlFile[] = "Некорректный XML формат файла";

// The run-time error of a routine whose node the document lacks.
inline constexpr char kNoObject[] = "Object variable or With block variable not set";

// A grid cell read as an amount in the user's locale; a cell that is no number is a run-time
// error ("Type mismatch") of the routine reading it.
Amount CellAmount(const std::string& cell);

}  // namespace kvad::invoice::internal
