// The certificate's lines: the line dialog filled from a line and written back into one, and the
// line check.

#include <array>
#include <string>

#include "qualitycert/control/kvad_quality_pipe_cert.h"
#include "qualitycert/dialogs/pipe_numbers.h"

namespace kvad::qualitycert {
namespace {

struct LineBox {
  int column;
  forms::TextBox* box;
};

// The dialog's box of each line column, in column order.
std::array<LineBox, 9> LineBoxes(DlgDodaj& d) {
  return {{{kColCertificate, &d.txtQualityPipeSertificateNo},
           {kColPipeNumber, &d.txtPipeNumber},
           {kColLength, &d.txtLength},
           {kColWeight, &d.txtPipeWeight},
           {kColCoatingThickness, &d.txtCoatingThickness},
           {kColAdhesive, &d.txtAdhesive},
           {kColImpactStrength, &d.txtImpactStrength},
           {kColDielectricalSolidity, &d.txtDielectricalSolidity},
           {kColLotCoating, &d.txtLotCoatingNo}}};
}

}  // namespace

void KVADQualityPipeCert::PrefillNewLine(int current_row) {
  const forms::Grid& lines = surface_.grdPozycje;
  for (const LineBox& field : LineBoxes(LineDialog())) {
    // The coating's values and batch of the current pipe are offered for the next one.
    const bool offered = current_row >= 1 && field.column >= kColCoatingThickness;
    field.box->SetText(offered ? lines.TextMatrix(current_row, field.column) : "");
  }
}

void KVADQualityPipeCert::PrefillLine(int row) {
  const forms::Grid& lines = surface_.grdPozycje;
  for (const LineBox& field : LineBoxes(LineDialog())) {
    field.box->SetText(lines.TextMatrix(row, field.column));
  }
}

void KVADQualityPipeCert::CopyDialogIntoRow(int row) {
  forms::Grid& lines = surface_.grdPozycje;
  // The number boxes took their form when the user left them.
  for (const LineBox& field : LineBoxes(LineDialog())) {
    lines.SetTextMatrix(row, field.column, field.box->Text());
  }
}

bool KVADQualityPipeCert::PozycjaKompletna(int row) const {
  const forms::Grid& lines = surface_.grdPozycje;
  for (const grid::ColumnSpec& spec : kLineColumns) {
    if (!spec.required) continue;
    const std::string& cell = lines.TextMatrix(row, spec.column);
    // A number its column's decimals would carry past the reach of a number is shown as given
    // and is none.
    const bool holds =
        spec.decimals == grid::kText ? !cell.empty() : IsPipeNumber(cell, spec.decimals);
    if (!holds) return false;
  }
  return true;
}

}  // namespace kvad::qualitycert
