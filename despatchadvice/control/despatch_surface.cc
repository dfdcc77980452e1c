/*
 * Lays out the despatch-advice surface once, in the constructor: every widget declared in the
 * header gets its place, size, caption and style here, in twips, on a 14400 by 11160 form. The
 * header's label and value pairs stand on rows 390 twips apart. The party block uses the same rows
 * further right. The package grid, the line grid and the totals sit in bands below, at fixed tops
 * of 3720, 5940 and 10080. Nothing here reads data: value labels start with empty captions and are
 * filled later by the control.
 */
#include "despatchadvice/control/despatch_surface.h"

#include <string>

#include "framework/shell/surface_placing.h"

namespace kvad::despatch {
namespace {

using shell::kBoxHeight;

// Every label and button on the surface is placed through this one constant placer, so a change to
// how it places widgets reaches all of them.
constexpr shell::SurfacePlacer kPlace;

// Time pickers show 24-hour "HH:mm" and date pickers "yyyy-MM-dd", all 1500 twips wide. The check
// box goes to the three pickers that the writer treats as optional: advice time, delivery time and
// order date.
void PlaceDate(forms::DatePicker& picker, int left, int top, bool time, bool check_box) {
  picker.SetFormat(forms::DateFormat::kCustom);
  picker.SetCustomFormat(time ? "HH:mm" : "yyyy-MM-dd");
  picker.SetCheckBox(check_box);
  picker.Move(left, top, 1500, kBoxHeight);
}

}  // namespace

DespatchSurface::DespatchSurface(forms::FormHost* host)
    : Form("AwizoWysylki", host, forms::FormKind::kSurface) {
  // 14400 by 11160 twips is 10 by 7.75 inches, at 1440 twips to the inch.
  SetSize(14400, 11160);

  // Header: the document's own fields on the left, the parties on the right.
  constexpr int kLabelLeft = 120, kLabelWidth = 4140, kValueLeft = 4260, kBoxWidth = 2280;
  // row(0) is 120 and row(8) is 3240. The last header row therefore ends well above the packages
  // band at 3720.
  auto row = [](int i) { return 120 + i * 390; };
  kPlace.Label(lblNrAwiza, "Номер документа (транспортной накладной):", kLabelLeft, row(0),
               kLabelWidth);
  // Value boxes start at 4260, which is kLabelLeft 120 plus kLabelWidth 4140, so they follow the
  // label column directly.
  txtNrAwiza.Move(kValueLeft, row(0), kBoxWidth, kBoxHeight);
  kPlace.Label(lblDataAwiza, "Дата документа:", kLabelLeft, row(1), kLabelWidth);
  PlaceDate(txtDataAwiza, kValueLeft, row(1), false, false);
  kPlace.Label(lblDespatchAdviceTime, "Время документа:", kLabelLeft, row(2), kLabelWidth);
  PlaceDate(txtDespatchAdviceTime, kValueLeft, row(2), true, true);
  kPlace.Label(lblEstimatedDeliveryDate, "Дата  доставки:", kLabelLeft, row(3), kLabelWidth);
  PlaceDate(txtEstimatedDeliveryDate, kValueLeft, row(3), false, false);
  kPlace.Label(lblEstimatedDeliveryTime, "Время доставки:", kLabelLeft, row(4), kLabelWidth);
  PlaceDate(txtEstimatedDeliveryTime, kValueLeft, row(4), true, true);
  kPlace.Label(lblNrZam, "Номер заказа:", kLabelLeft, row(5), kLabelWidth);
  txtNrZam.Move(kValueLeft, row(5), kBoxWidth, kBoxHeight);
  kPlace.Label(lblDataZam, "Дата заказа :", kLabelLeft, row(6), kLabelWidth);
  PlaceDate(dpDataZam, kValueLeft, row(6), false, true);
  kPlace.Label(lblCodeByBuyer, "Код поставщика у покупателя:", kLabelLeft, row(7), kLabelWidth);
  txtCodeByBuyer.Move(kValueLeft, row(7), kBoxWidth, kBoxHeight);
  kPlace.Label(lblGoodsIdentity, "Идентификационный код паллета:", kLabelLeft, row(8), kLabelWidth);
  txtGoodsIdentity.Move(kValueLeft, row(8), kBoxWidth, kBoxHeight);
  // The package description list sits right of the pallet code box, at 4260 + 2280 + 120 = 6660,
  // and ends at 9960. The drop-down list style lets the user pick only listed items.
  cboxPackageDescription.Move(kValueLeft + kBoxWidth + 120, row(8), 3300, kBoxHeight);
  cboxPackageDescription.SetStyle(forms::ComboStyle::kDropDownList);

  constexpr int kPartyLabel = 6840, kPartyLabelWidth = 2400, kPartyValue = 9300;
  kPlace.Label(lblKup, "Покупатель:", kPartyLabel, row(0), kPartyLabelWidth);
  // Name labels start 1860 past the ILN labels, at 11160. That leaves 60 twips after the 1800-wide
  // ILN, and the 3120 width ends at 14280, inside the form.
  kPlace.Label(lblILNKupWart, "", kPartyValue, row(0), 1800);
  kPlace.Label(lblNameKupWart, "", kPartyValue + 1860, row(0), 3120);
  kPlace.Label(lblSprzed, "Продавец:", kPartyLabel, row(1), kPartyLabelWidth);
  kPlace.Label(lblILNSprzedWart, "", kPartyValue, row(1), 1800);
  kPlace.Label(lblNameSprzedWart, "", kPartyValue + 1860, row(1), 3120);
  kPlace.Label(lblILNMiejscaDost, "ILN места доставки:", kPartyLabel, row(2), kPartyLabelWidth);
  kPlace.Label(lblILNMiejscaDostValue, "", kPartyValue, row(2), 4980);
  kPlace.Label(lblMiejsceDostawy, "Место доставки:", kPartyLabel, row(3), kPartyLabelWidth);
  kPlace.Label(lblNazwaMiejscaDostawy, "", kPartyValue, row(3), 4980);
  kPlace.Label(lblAdresMiejsca, "Адрес места доставки:", kPartyLabel, row(4), kPartyLabelWidth);
  kPlace.Label(lblAdresMiejscaDostawy, "", kPartyValue, row(4), 4980);
  kPlace.Label(lblCurrency, "Currency:", kPartyLabel, row(5), kPartyLabelWidth);
  // The writer copies this caption into the document's Currency element.
  kPlace.Label(lblCurrencyWart, "RUR", kPartyValue, row(5), 1800);
  // Row 6 of the party block stays empty; the mode and version labels take row 7.
  kPlace.Label(lblOnLineStatus, "", kPartyLabel, row(7), kPartyLabelWidth);
  kPlace.Label(lblVersion, "", kPartyValue, row(7), 4980);
  lblVersion.SetAlignment(forms::TextAlign::kRight);

  // Packages, with their buttons on the right.
  constexpr int kRight = 12240, kRightWidth = 2040;
  int y = 3720;
  kPlace.Label(lblOpakowania, "Упаковки", 120, y, 3000);
  // The grid starts 300 below its label, at 4020, and ends at 5820. Its 12000 width ends at 12120,
  // just left of the buttons at kRight 12240, which step 435 down.
  grdOpakowania.Move(120, y + 300, 12000, 1800);
  kPlace.Button(btnDodajOpak, "Добавить упаковку", kRight, y + 300, kRightWidth);
  kPlace.Button(btnEdytujOpak, "Изменить упаковку", kRight, y + 735, kRightWidth);
  kPlace.Button(btnUsunOpak, "Удалить упаковку", kRight, y + 1170, kRightWidth);

  // Lines, with the bulk-fill row above them.
  y = 5940;
  kPlace.Label(lblPozycje, "Товарные позиции", 120, y, 1980);
  kPlace.Label(lblKraj, "Страна происхождения:", 2160, y, 2580);
  comboCountry.Move(4800, y, 2100, kBoxHeight);
  Image2.Move(6960, y, 330, kBoxHeight);
  Image2.SetToolTipText("Страны");
  // The bulk-fill buttons sit 30 twips higher than the labels of their row.
  kPlace.Button(btnNadpisz2, "Заполнить все", 7380, y - 30, 1500);
  btnNadpisz2.SetToolTipText("Заполнить все поля для 'Код страны производителя'");
  kPlace.Button(btnUzupelnij2, "Заполнить пустые", 8940, y - 30, 1860);
  btnUzupelnij2.SetToolTipText("Заполнить пустые поля для 'Код страны производителя'");
  // These four share space with the country buttons to their left. The start-up hides all four.
  kPlace.Label(lblStawkaVAT, "Ставка НДС:", 7800, y, 1200);
  comboStawkaVAT.Move(9060, y, 900, kBoxHeight);
  comboStawkaVAT.SetStyle(forms::ComboStyle::kDropDownList);
  kPlace.Button(btnNadpisz, "Заполнить все", 10020, y - 30, 1050);
  kPlace.Button(btnUzupelnij, "Заполнить пустые", 11100, y - 30, 1050);
  grdPozycje.Move(120, y + 390, 12000, 3300);
  // The edit box shares the grid's top-left corner; the totals' box does the same over grdSuma.
  txtEdycja.Move(120, y + 390, 1000, kBoxHeight);
  kPlace.Button(btnDodaj, "Добавить", kRight, y + 390, kRightWidth);
  kPlace.Button(btnEdytuj, "Изменить", kRight, y + 825, kRightWidth);
  kPlace.Button(btnUsun, "Удалить", kRight, y + 1260, kRightWidth);
  // At 5940 + 3720 = 9660 this label falls just below the line grid, which ends at 9630.
  kPlace.Label(lblNiepelnaWagaKom, "", 120, y + 3720, 12000);

  // Totals and the commands.
  y = 10080;
  // The totals grid ends at 10680, and the command buttons share its top.
  grdSuma.Move(120, y, 5400, 600);
  txtEdycjaSuma.Move(120, y, 1000, kBoxHeight);
  kPlace.Button(btnWczytaj, "Прочитать", 7920, y, kRightWidth);
  kPlace.Button(btnZapisz, "Сохранить", 10020, y, kRightWidth);
  // No image ships with the control; a page without the picture file shows its name.
  btnPrzeslij.SetPicture("Отправить");
  btnPrzeslij.SetToolTipText("Отправить");
  // As tall as the command buttons of its row.
  btnPrzeslij.Move(kRight, y, kRightWidth, shell::kButtonHeight);
}

}  // namespace kvad::despatch
