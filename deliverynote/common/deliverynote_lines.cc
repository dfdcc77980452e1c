// The lines grid: the check of every line, which counts the complete ones and shades the others.

#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/common/shared_columns.h"
#include "framework/grid/grid_cells.h"
#include "framework/grid/line_steps.h"

namespace kvad::deliverynote {

void KVADFakturaRU::CheckAndShadeLines() {
  container::WaitCursor wait(Page());
  forms::Grid& lines = surface_.grdPozycje;
  CompleteLineCount = grid::CountCompleteLines(LineCount, [this, &lines](int r) {
    lines.SetRow(r);
    if (FirstEmptyLineField(r)) return true;
    grid::ShadeRow(lines, r, edition_.first_shaded_col, edition_.last_shaded_col, kIncompleteLine);
    return false;
  });
  lines.SetRow(1);
  lines.SetCol(kColEan);
}

}  // namespace kvad::deliverynote
