#include <exception>

#include "framework/numbers/cdn.h"
#include "invoice/control/kvad_faktura_ru.h"

namespace kvad::invoice {

void KVADFakturaRU::btnEdytuj_Click() {
  // The shown edit of a line comes with the line dialog's own computation and check. Until
  // then only the quiet edit of a recalculation runs: it loads the row into the dialog as it
  // stands, so the row writer puts the same line back and the totals and shading follow it.
  if (!QuietEdit || LineCount == 0) return;
  CommitCellEdits();
  const forms::Grid& lines = surface_.grdPozycje;
  const int r = lines.Row();
  auto cell = [&](int col) -> const std::string& { return lines.TextMatrix(r, col); };
  DlgDodaj& d = LineDialog();
  d.correctflag = 0;
  d.txtEANProd.SetText(cell(1));
  d.txtNazwaProd.SetText(cell(2));
  d.txtIloscWart.SetText(cell(3));
  d.txtInvoiceUnitNetPrice.SetText(cell(4));
  d.cboxStawkaVAT.SetText(cell(5));
  d.txtNetAmount.SetText(cell(8));
  d.txtTaxAmount.SetText(cell(7));
  d.txtGrossAmount.SetText(cell(16));
  d.txtKodKup.SetText(cell(17));
  d.txtKodSprzed.SetText(cell(18));
  d.ckbOpakZwrotne.SetValue(cell(19) == "RC" ? 1 : 0);
  d.cboxJednostkaMiary.SetText(cell(22));
  d.comboCountry.SetText(cell(20));

  const numbers::CdnParts parts = numbers::SplitCDN(cell(21));
  d.txtCDN1.SetText(parts[0]);
  const std::string& date = parts[1];
  try {
    d.dpCDN2.SetValueText(date.size() == 6 ? date.substr(0, 2) + "-" + date.substr(2, 2) + "-" +
                                                 date.substr(4, 2)
                                           : date);
  } catch (const std::exception&) {
    // A date the picker refuses leaves it on the date it holds.
  }
  d.txtCDN3.SetText(parts[2]);
  d.txtCDN4.SetText(parts[3]);
}

void KVADFakturaRU::grdPozycje_DblClick() {
  if (LineCount <= 0) return;
  forms::Grid& lines = surface_.grdPozycje;
  switch (lines.Col()) {
    case 1:
      btnEdytuj_Click();
      break;
    case 2: {
      // A tall row shows a long name on two lines.
      const int row = lines.Row();
      lines.SetRowHeight(
          row, lines.RowHeight(row) < 2 * BaseRowHeight ? 2 * BaseRowHeight : BaseRowHeight);
      break;
    }
    case 3:
    case 5:
      lines_editor_.StartCellEdit(forms::kKeySpace);
      break;
    default:
      break;
  }
}

}  // namespace kvad::invoice
