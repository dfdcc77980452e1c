/*
 * Sets up the catalogue surface. The constructor sizes the form and places each widget at fixed
 * coordinates, top to bottom: header frame, lines grid with its buttons, summary grid, document
 * buttons, status line. Every row that is aligned to the right ends at kWidth - 120, the same edge
 * as the grids.
 */
#include "productcatalogue/control/products_surface.h"

#include "framework/shell/surface_placing.h"

namespace kvad::products {
namespace {

using shell::kBoxHeight;
using shell::kButtonHeight;

constexpr int kWidth = 12000;
constexpr int kButtonWidth = 1500;

}  // namespace

ProductsSurface::ProductsSurface(forms::FormHost* host)
    : Form("KVADProdukty", host, forms::FormKind::kSurface) {
  SetSize(kWidth, 8640);
  const shell::SurfacePlacer placer;

  // Header: the area's title, then two rows of two label-and-value pairs. The captions are the
  // translated texts SetControlsText puts there.
  placer.Label(LabDaneNaglowka, "", 120, 120, 6000);
  LabDaneNaglowka.SetFontBold(true);
  frmNaglowek.Move(120, 420, kWidth - 240, 1080);
  // The frame's widgets are placed on the surface's coordinates.
  constexpr int kLeftLabel = 240, kLeftValue = 2640, kRightLabel = 6000, kRightValue = 8400;
  // The first header row sits 240 below the frame's top (y = 660), and the second row is 420 lower
  // (y = 1080), so both stay inside the frame, which ends at 1500.
  int y = 420 + 240;
  placer.Label(lblNrProd, "", kLeftLabel, y, 2280);
  txtNrProd.Move(kLeftValue, y, 2400, kBoxHeight);
  placer.Label(lblILNNadawca, "", kRightLabel, y, 2280);
  lblILNNadawcaWart.Move(kRightValue, y + shell::kLabelDrop, 3000, shell::kLabelHeight);
  y += 420;
  placer.Label(lblDataProd, "", kLeftLabel, y, 2280);
  txtDataProd.Move(kLeftValue, y, 1800, kBoxHeight);
  txtDataProd.SetFormat(forms::DateFormat::kCustom);
  txtDataProd.SetCustomFormat("yyyy-MM-dd");
  txtDataProd.SetCheckBox(true);
  placer.Label(lblILNOdbiorca, "", kRightLabel, y, 2280);
  lblILNOdbiorcaWart.Move(kRightValue, y + shell::kLabelDrop, 3000, shell::kLabelHeight);

  // Lines, their buttons on the right under the grid.
  placer.Label(LabPozycje, "", 120, 1620, 6000);
  LabPozycje.SetFontBold(true);
  grdPozycje.Move(120, 1920, kWidth - 240, 4200);
  txtEdycja.Move(120, 1920, 1000, 285);
  txtEdycja.SetVisible(false);
  // The three buttons end at the grid's right edge: left = 12000 - 120 - 4500 = 7380, so they sit
  // at 7380, 8880 and 10380 and end at 11880.
  int left = kWidth - 120 - 3 * kButtonWidth;
  for (order::UserControl1* button : {&btnDodaj, &btnEdytuj, &btnUsun}) {
    button->Face().Move(left, 6240, kButtonWidth, kButtonHeight);
    left += kButtonWidth;
  }

  // Summary.
  placer.Label(LabSumma, "", 120, 6720, 3000);
  LabSumma.SetFontBold(true);
  grdSuma.Move(120, 7020, 3300, 330);

  // Document buttons.
  left = kWidth - 120 - 4 * kButtonWidth;
  // The four buttons start at 12000 - 120 - 6000 = 5880 and end at 11880, like the line buttons.
  for (order::UserControl1* button : {&btnNowy, &btnWczytaj, &btnZapisz, &btnPrzeslij}) {
    button->Face().Move(left, 7020, kButtonWidth, kButtonHeight);
    left += kButtonWidth;
  }

  lblOnLineStatus.Move(120, 8160, 3000, shell::kLabelHeight);
  // The label starts at 6880 and is 5000 wide, so its right-aligned text ends at 11880.
  lblVersion.Move(kWidth - 5120, 8160, 5000, shell::kLabelHeight);
  lblVersion.SetAlignment(forms::TextAlign::kRight);
}

}  // namespace kvad::products
