/*
 * Builds the reconciliation-statement surface in one constructor: it sizes the form, then places
 * every widget the header declares. Labels go through the shared placer with a caption and a
 * position; other widgets are moved directly with `Move` (left, top, width, height) in twips. The
 * page runs downwards through these blocks: the header rows, the line-entry row, the lines grid,
 * the summary grid, and the totals row with the commands. Each block's top comes from a fixed `y`,
 * so moving one block means moving the ones below it.
 */
#include "reconciliation/control/reconciliation_surface.h"

#include <initializer_list>

#include "framework/shell/surface_placing.h"

namespace kvad::reconciliation {
namespace {

using shell::kBoxHeight;

// One shared placer does every label placement in this file.
constexpr shell::SurfacePlacer kPlace;

}  // namespace

ReconciliationSurface::ReconciliationSurface(forms::FormHost* host)
    : Form("CAOCSU", host, forms::FormKind::kSurface) {
  // The height is the bottom of the totals grid: 9360 + 300 + 900 = 10560, so growing any block
  // past its `y` runs off the form.
  SetSize(14400, 10560);

  // The statement's header: its own fields on the left, the parties and currency on the right.
  kPlace.Label(lblTytul,
               "АКТ СВЕРКИ В САИМОРАСЧЁТОВ ПО ДВИЖЕНИЮ ТОВАРНОЙ ПРОДУКЦИИ СО СКЛАДА ПОКУПАТЕЛЯ",
               120, 120, 14160);
  lblTytul.SetAlignment(forms::TextAlign::kCenter);
  lblTytul.SetFontBold(true);
  // Header rows are 390 twips apart from 510: row(0)=510, row(1)=900, row(2)=1290, row(3)=1680.
  auto row = [](int i) { return 510 + i * 390; };
  constexpr int kLabelLeft = 120, kLabelWidth = 2400, kValueLeft = 2580;
  kPlace.Label(lblCaocsuNumber, "Номер документа:", kLabelLeft, row(0), kLabelWidth);
  kPlace.Label(lbl_txtCaocsuNumber, "", kValueLeft, row(0), 3000);
  kPlace.Label(lblCoacsuDate, "Дата создания:", kLabelLeft, row(1), kLabelWidth);
  dtCoacsuDate.Move(kValueLeft, row(1), 1500, kBoxHeight);
  kPlace.Label(lblPeriod, "Период сверки:", kLabelLeft, row(2), kLabelWidth);
  kPlace.Label(lbl_txtPeriodStartDate, "2007-01-01", kValueLeft, row(2), 1200);
  // The end date starts 1320 after the start date, which is the start date's 1200 width plus a 120
  // gap.
  kPlace.Label(lbl_txtPeriodEndDate, "2007-01-01", kValueLeft + 1320, row(2), 1200);

  constexpr int kPartyLabel = 6600, kPartyLabelWidth = 1500, kPartyValue = 8160;
  kPlace.Label(lblSeller, "Поставщик:", kPartyLabel, row(0), kPartyLabelWidth);
  kPlace.Label(lbl_txtSellerILN, "", kPartyValue, row(0), 6120);
  kPlace.Label(lblBuyer, "Покупатель:", kPartyLabel, row(1), kPartyLabelWidth);
  kPlace.Label(lbl_txtBuyerILN, "", kPartyValue, row(1), 6120);
  kPlace.Label(lblCurrency, "Валота:", kPartyLabel, row(2), kPartyLabelWidth);
  kPlace.Label(lbl_txtCurrency, "", kPartyValue, row(2), 1800);
  kPlace.Label(lblOnLineStatus, "", kPartyLabel, row(3), kPartyLabelWidth);
  kPlace.Label(lblVersion, "", kPartyValue, row(3), 6120);
  lblVersion.SetAlignment(forms::TextAlign::kRight);

  // The supplier's own line: captions above their boxes, the add picture at the end.
  int y = 2160;
  // Boxes sit 270 below their captions, at 2430.
  const int box = y + 270;
  kPlace.Label(lblDocOperType, "Наименование операции, Тип документа", 120, y, 4200);
  cboxDocOperType.Move(120, box, 4200, kBoxHeight);
  cboxDocOperType.SetStyle(forms::ComboStyle::kDropDownList);
  kPlace.Label(lblDocumentNumber, "№ документа", 4440, y, 1850);
  txtDocumentNUmber.Move(4440, box, 1850, kBoxHeight);
  kPlace.Label(lblDocumentDate, "Дата", 6420, y, 1400);
  dtDocumentDate.Move(6420, box, 1400, kBoxHeight);
  kPlace.Label(lblDebit, "Дебет", 7940, y, 1400);
  txtSuppTotalGrossAmountD.Move(7940, box, 1400, kBoxHeight);
  kPlace.Label(lblCredit, "Кредит", 9460, y, 1400);
  txtSuppTotalGrossAmountC.Move(9460, box, 1400, kBoxHeight);
  // No image ships with the control; a page without the picture file shows its name.
  btnDodaj.SetPicture("Добавить");
  btnDodaj.SetToolTipText("Добавить");
  // The button is raised 30 above the boxes' top and uses the button height rather than the box
  // height.
  btnDodaj.Move(10980, box - 30, 1500, shell::kButtonHeight);

  // The lines with their editors (hidden until a cell is edited) and the delete button.
  y = 3120;
  constexpr int kGridWidth = 12240;
  kPlace.Label(lblPozycje, "Товарные позиции", 120, y, 3000);
  grdPozycje.Move(120, y + 300, kGridWidth, 3780);
  // All four editors are stacked at the grid's top-left corner with one size and hidden; nothing
  // here moves them again.
  for (forms::Widget* editor : std::initializer_list<forms::Widget*>{
           &txtEdycja, &txtEdycjaNum, &cboxDocOperTypeShow, &dtDocumentDateShow}) {
    editor->Move(120, y + 300, 1400, kBoxHeight);
    editor->SetVisible(false);
  }
  cboxDocOperTypeShow.SetStyle(forms::ComboStyle::kDropDownList);
  // The delete button sits 120 right of the grid's edge (120 + 12240 = 12360, button at 12480),
  // and it is moved through its face.
  btnUsun.Face().Move(12480, y + 300, 1800, shell::kButtonHeight);

  y = 7260;
  kPlace.Label(lblPodsumowanie, "подведение итогов", 120, y, 3000);
  // The summary grid starts at 7560 and ends at 9300, which is 60 above the totals caption.
  grdPozycjePodsumowanie.Move(120, y + 300, kGridWidth, 1740);

  y = 9360;
  kPlace.Label(lblSuma, "Итоги", 120, y, 3000);
  grdSuma.Move(120, y + 300, 7900, 900);
  btnWczytaj.SetPicture("Прочитать");
  btnWczytaj.SetToolTipText("Прочитать");
  btnWczytaj.Move(8400, y + 300, 1800, shell::kButtonHeight);
  btnZapisz.SetPicture("Сохранить");
  btnZapisz.SetToolTipText("Сохранить");
  btnZapisz.Move(10320, y + 300, 1800, shell::kButtonHeight);
  btnPrzeslij.SetPicture("Отправить");
  btnPrzeslij.SetToolTipText("Отправить");
  btnPrzeslij.Move(12240, y + 300, 1800, shell::kButtonHeight);
}

}  // namespace kvad::reconciliation
