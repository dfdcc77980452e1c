#pragma once
// Helpers shared by the files of the invoice control.

#include <string>

#include "invoice/common/amount.h"
#include "platform/forms/forms.h"

namespace kvad::invoice::internal {

// Today's date, and the date with the time of day, as the date pickers take them.
forms::DateTime Today();
forms::DateTime Now();

// A grid cell read as an amount in the user's locale; a cell that is no number is a run-time
// error ("Type mismatch") of the routine reading it.
Amount CellAmount(const std::string& cell);

}  // namespace kvad::invoice::internal
