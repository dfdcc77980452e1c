// The response type: the answer as a whole a change, refused or fully accepted. Choosing one
// rewrites the confirmed quantities, recolours the lines, recounts the totals, and frees or
// locks the expected delivery date and time.

#include <string>

#include "framework/grid/grid_cells.h"
#include "framework/numbers/picker_dates.h"
#include "orderresponse/control/orderresponse_layout.h"
#include "orderresponse/control/potwierdzenie_zam.h"

namespace kvad::orderresponse {

bool PotwierdzenieZam::ConfirmedQuantityEditable() const {
  return surface_.cboxTyp.ListIndex() == kTypeChange;
}

void PotwierdzenieZam::ApplyResponseType(int type) {
  forms::Grid& grid = surface_.grdPozycje;
  {
    forms::RedrawOff redraw(grid);
    for (int r = 1; r <= LineCount; ++r) {
      switch (type) {
        case kTypeChange:
          grid::ShadeRow(grid, r, kFirstShadedCol, kLastShadedCol, forms::kWhite);
          break;
        case kTypeRefused:
          grid.SetTextMatrix(r, kColConfirmed, "0");
          grid::ShadeRow(grid, r, kFirstShadedCol, kLastShadedCol, kSettledLine);
          break;
        case kTypeAccepted:
          grid.SetTextMatrix(r, kColConfirmed, grid.TextMatrix(r, kColOrdered));
          grid::ShadeRow(grid, r, kFirstShadedCol, kLastShadedCol, kSettledLine);
          break;
        default:
          break;
      }
    }
    PoprawGrdSuma();
  }
  grid.Refresh();
  grid.SetRow(1);
  grid.SetCol(1);
}

// Both commit an open edit first: the type then writes over what was typed, never the other way.
void PotwierdzenieZam::btnPrzelicz_Click() {
  CommitCellEdits();
  ApplyResponseType(surface_.cboxTyp.ListIndex());
}

void PotwierdzenieZam::cboxTyp_Click() {
  btnPrzelicz_Click();
  ApplyDeliveryPickers();
}

void PotwierdzenieZam::ApplyDeliveryPickers() {
  OrderResponseSurface& s = surface_;
  const bool free =
      CurrentPartnerILN() != kFixedDeliveryIln && s.cboxTyp.ListIndex() == kTypeChange;
  s.txtDataDost.SetEnabled(free);
  s.txtCzasDost.SetEnabled(free);
  if (free) return;
  if (!OrderDeliveryDate.empty()) s.txtDataDost.SetValue(numbers::ReadDate(OrderDeliveryDate));
  if (!OrderDeliveryTime.empty()) s.txtCzasDost.SetValueText(OrderDeliveryTime);
}

}  // namespace kvad::orderresponse
