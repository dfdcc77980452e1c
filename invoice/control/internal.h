#pragma once
// Helpers shared by the files of the invoice control.

#include <functional>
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

// Empty a grid for a new document: the header and one blank row (the lines grid's row white).
void ClearGrdPozycje(forms::Grid& grid, const std::function<void()>& reset_counters);
void ClearGrdStawki(forms::Grid& grid);
void ClearGrdSuma(forms::Grid& grid);

}  // namespace kvad::invoice::internal
