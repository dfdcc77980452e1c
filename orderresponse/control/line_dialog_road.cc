// The line dialog's road: the edit button shows the current line in the dialog, and an accepted
// dialog is written back into the line, which then turns white and is counted again.

#include <optional>
#include <string>

#include "framework/dialog/unread_dates.h"
#include "framework/grid/grid_cells.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "orderresponse/control/orderresponse_layout.h"
#include "orderresponse/control/potwierdzenie_zam.h"
#include "platform/text/text.h"

namespace kvad::orderresponse {

void PotwierdzenieZam::btnEdytuj_Click() {
  if (LineCount < 1) return;
  CommitCellEdits();
  shell::BusyScope busy(surface_, Page(), false);
  forms::Grid& grid = surface_.grdPozycje;
  const int r = grid.Row();
  DlgDodaj& dialog = LineDialog();
  dialog.lblEANProdWart.SetCaption(grid.TextMatrix(r, kColEan));
  dialog.lblNazwaProdWart.SetCaption(grid.TextMatrix(r, kColName));
  const std::string& unit = grid.TextMatrix(r, kColUnit);
  const int unit_index = dialog.indexJednostkiMiary(unit);
  if (unit_index < 0) {
    dialog.cboxJednostkaMiary.SetText(unit);
  } else {
    dialog.cboxJednostkaMiary.SetListIndex(unit_index);
  }
  dialog.lblIloscZamWart.SetCaption(grid.TextMatrix(r, kColOrdered));
  dialog.txtIloscPotw.SetText(grid.TextMatrix(r, kColConfirmed));
  // Outside a change the box shows the quantity the type gave the line, and keeps it.
  dialog.txtIloscPotw.SetLocked(!ConfirmedQuantityEditable());
  // A typed quantity fits the ordered one as a typed cell must.
  dialog.ConfirmedQuantityFits = [this, r](const std::string& confirmed) {
    return CheckConfirmedQuantity(surface_.grdPozycje.TextMatrix(r, kColOrdered), confirmed, false);
  };
  dialog.txtCenaNetto.SetText(grid.TextMatrix(r, kColPrice));
  dialog.txtRabat.SetText(grid.TextMatrix(r, kColDiscount));
  // The line's date as the response date (in the user's short form), the dialog or a file
  // ("yyyy-mm-dd") wrote it; a text that names no day opens with today, so that the user can give
  // one, and the user is told first, so that today never replaces it unseen.
  const std::string& date = grid.TextMatrix(r, kColDeliveryDate);
  const std::optional<forms::DateTime> day = LineDate(r);
  dialog.dtDataDostawy.SetValue(day.value_or(numbers::PickerToday()));
  if (!day && !text::Trim(date).empty()) {
    Message(dialog::UnreadDatesWord({{grid.TextMatrix(0, kColDeliveryDate), date}}),
            forms::MsgIcon::kExclamation);
  }
  dialog.lblPozycjaTow.SetCaption("Позиция номер " + grid.TextMatrix(r, kColLineNumber));
  dialog.bOK = 0;
  dialog.Show(forms::ShowMode::kModal, &surface_);
  if (dialog.bOK != 1) return;
  forms::RedrawOff redraw(grid);
  ZatwierdzPozycje(grid.Row());
  grid::ShadeRow(grid, grid.Row(), kFirstShadedCol, kLastShadedCol, forms::kWhite);
}

void PotwierdzenieZam::ZatwierdzPozycje(int row) {
  RunGuarded("ZatwierdzPozycje", [&] {
    DlgDodaj& dialog = LineDialog();
    forms::Grid& grid = surface_.grdPozycje;
    grid.SetTextMatrix(row, kColUnit,
                       dialog.symbolJednostkiMiary(dialog.cboxJednostkaMiary.ListIndex()));
    for (int c = kColSubstituteEan; c <= kColSubstituteSupplierCode; ++c) {
      grid.SetTextMatrix(row, c, "");
    }
    if (ConfirmedQuantityEditable()) {
      grid.SetTextMatrix(row, kColConfirmed,
                         numbers::FormatDecimals(dialog.txtIloscPotw.Text(), 3));
    }
    grid.SetTextMatrix(
        row, kColPrice,
        numbers::NormalizedKeepingDecimals(dialog.txtCenaNetto.Text(), PriceColumn().decimals));
    grid.SetTextMatrix(row, kColDiscount, numbers::FormatDecimals(dialog.txtRabat.Text(), 2));
    grid.SetTextMatrix(row, kColDeliveryDate, numbers::PickerXmlDateOrEmpty(dialog.dtDataDostawy));
    typed_dates_.Set(row, false);
    grid.SetRow(row);
    CountCompleteLines();
  });
}

}  // namespace kvad::orderresponse
