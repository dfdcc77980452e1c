#include "despatchadvice/control/despatch_surface.h"

#include <string>

namespace kvad::despatch {
namespace {

constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 315;
constexpr int kButtonHeight = 375;
// A label sits a little lower than the box beside it, so their texts line up.
constexpr int kLabelDrop = 30;

void PlaceLabel(forms::Label& label, std::string caption, int left, int top, int width) {
  label.SetCaption(std::move(caption));
  label.Move(left, top + kLabelDrop, width, kLabelHeight);
}

void PlaceButton(forms::CommandButton& button, std::string caption, int left, int top, int width) {
  button.SetCaption(std::move(caption));
  button.Move(left, top, width, kButtonHeight);
}

void PlaceDate(forms::DatePicker& picker, int left, int top, bool time, bool check_box) {
  picker.SetFormat(forms::DateFormat::kCustom);
  picker.SetCustomFormat(time ? "HH:mm" : "yyyy-MM-dd");
  picker.SetCheckBox(check_box);
  picker.Move(left, top, 1500, kBoxHeight);
}

}  // namespace

DespatchSurface::DespatchSurface(forms::FormHost* host)
    : Form("AwizoWysylki", host, forms::FormKind::kSurface) {
  SetSize(14400, 11160);

  // Header: the document's own fields on the left, the parties on the right.
  constexpr int kLabelLeft = 120, kLabelWidth = 4140, kValueLeft = 4260, kBoxWidth = 2280;
  auto row = [](int i) { return 120 + i * 390; };
  PlaceLabel(lblNrAwiza, "Номер документа (транспортной накладной):", kLabelLeft, row(0),
             kLabelWidth);
  txtNrAwiza.Move(kValueLeft, row(0), kBoxWidth, kBoxHeight);
  PlaceLabel(lblDataAwiza, "Дата документа:", kLabelLeft, row(1), kLabelWidth);
  PlaceDate(txtDataAwiza, kValueLeft, row(1), false, false);
  PlaceLabel(lblDespatchAdviceTime, "Время документа:", kLabelLeft, row(2), kLabelWidth);
  PlaceDate(txtDespatchAdviceTime, kValueLeft, row(2), true, true);
  PlaceLabel(lblEstimatedDeliveryDate, "Дата  доставки:", kLabelLeft, row(3), kLabelWidth);
  PlaceDate(txtEstimatedDeliveryDate, kValueLeft, row(3), false, false);
  PlaceLabel(lblEstimatedDeliveryTime, "Время доставки:", kLabelLeft, row(4), kLabelWidth);
  PlaceDate(txtEstimatedDeliveryTime, kValueLeft, row(4), true, true);
  PlaceLabel(lblNrZam, "Номер заказа:", kLabelLeft, row(5), kLabelWidth);
  txtNrZam.Move(kValueLeft, row(5), kBoxWidth, kBoxHeight);
  PlaceLabel(lblDataZam, "Дата заказа :", kLabelLeft, row(6), kLabelWidth);
  PlaceDate(dpDataZam, kValueLeft, row(6), false, true);
  PlaceLabel(lblCodeByBuyer, "Код поставщика у покупателя:", kLabelLeft, row(7), kLabelWidth);
  txtCodeByBuyer.Move(kValueLeft, row(7), kBoxWidth, kBoxHeight);
  PlaceLabel(lblGoodsIdentity, "Идентификационный код паллета:", kLabelLeft, row(8), kLabelWidth);
  txtGoodsIdentity.Move(kValueLeft, row(8), kBoxWidth, kBoxHeight);
  cboxPackageDescription.Move(kValueLeft + kBoxWidth + 120, row(8), 3300, kBoxHeight);
  cboxPackageDescription.SetStyle(forms::ComboStyle::kDropDownList);

  constexpr int kPartyLabel = 6840, kPartyLabelWidth = 2400, kPartyValue = 9300;
  PlaceLabel(lblKup, "Покупатель:", kPartyLabel, row(0), kPartyLabelWidth);
  PlaceLabel(lblILNKupWart, "", kPartyValue, row(0), 1800);
  PlaceLabel(lblNameKupWart, "", kPartyValue + 1860, row(0), 3120);
  PlaceLabel(lblSprzed, "Продавец:", kPartyLabel, row(1), kPartyLabelWidth);
  PlaceLabel(lblILNSprzedWart, "", kPartyValue, row(1), 1800);
  PlaceLabel(lblNameSprzedWart, "", kPartyValue + 1860, row(1), 3120);
  PlaceLabel(lblILNMiejscaDost, "ILN места доставки:", kPartyLabel, row(2), kPartyLabelWidth);
  PlaceLabel(lblILNMiejscaDostValue, "", kPartyValue, row(2), 4980);
  PlaceLabel(lblMiejsceDostawy, "Место доставки:", kPartyLabel, row(3), kPartyLabelWidth);
  PlaceLabel(lblNazwaMiejscaDostawy, "", kPartyValue, row(3), 4980);
  PlaceLabel(lblAdresMiejsca, "Адрес места доставки:", kPartyLabel, row(4), kPartyLabelWidth);
  PlaceLabel(lblAdresMiejscaDostawy, "", kPartyValue, row(4), 4980);
  PlaceLabel(lblCurrency, "Currency:", kPartyLabel, row(5), kPartyLabelWidth);
  PlaceLabel(lblCurrencyWart, "RUR", kPartyValue, row(5), 1800);
  PlaceLabel(lblOnLineStatus, "", kPartyLabel, row(7), kPartyLabelWidth);
  PlaceLabel(lblVersion, "", kPartyValue, row(7), 4980);
  lblVersion.SetAlignment(forms::TextAlign::kRight);

  // Packages, with their buttons on the right.
  constexpr int kRight = 12240, kRightWidth = 2040;
  int y = 3720;
  PlaceLabel(lblOpakowania, "Упаковки", 120, y, 3000);
  grdOpakowania.Move(120, y + 300, 12000, 1800);
  PlaceButton(btnDodajOpak, "Добавить упаковку", kRight, y + 300, kRightWidth);
  PlaceButton(btnEdytujOpak, "Изменить упаковку", kRight, y + 735, kRightWidth);
  PlaceButton(btnUsunOpak, "Удалить упаковку", kRight, y + 1170, kRightWidth);

  // Lines, with the bulk-fill row above them.
  y = 5940;
  PlaceLabel(lblPozycje, "Товарные позиции", 120, y, 2400);
  PlaceLabel(lblKraj, "Страна происхождения:", 2640, y, 2100);
  comboCountry.Move(4800, y, 2100, kBoxHeight);
  Image2.Move(6960, y, 330, kBoxHeight);
  Image2.SetToolTipText("Страны");
  PlaceButton(btnNadpisz2, "Заполнить все", 7380, y - 30, 1500);
  btnNadpisz2.SetToolTipText("Заполнить все поля для 'Код страны производителя'");
  PlaceButton(btnUzupelnij2, "Заполнить пустые", 8940, y - 30, 1860);
  btnUzupelnij2.SetToolTipText("Заполнить пустые поля для 'Код страны производителя'");
  PlaceLabel(lblStawkaVAT, "Ставка НДС:", 7800, y, 1200);
  comboStawkaVAT.Move(9060, y, 900, kBoxHeight);
  comboStawkaVAT.SetStyle(forms::ComboStyle::kDropDownList);
  PlaceButton(btnNadpisz, "Заполнить все", 10020, y - 30, 1050);
  PlaceButton(btnUzupelnij, "Заполнить пустые", 11100, y - 30, 1050);
  grdPozycje.Move(120, y + 390, 12000, 3300);
  txtEdycja.Move(120, y + 390, 1000, kBoxHeight);
  PlaceButton(btnDodaj, "Добавить", kRight, y + 390, kRightWidth);
  PlaceButton(btnEdytuj, "Изменить", kRight, y + 825, kRightWidth);
  PlaceButton(btnUsun, "Удалить", kRight, y + 1260, kRightWidth);
  PlaceLabel(lblNiepelnaWagaKom, "", 120, y + 3720, 12000);

  // Totals and the commands.
  y = 10080;
  grdSuma.Move(120, y, 5400, 600);
  txtEdycjaSuma.Move(120, y, 1000, kBoxHeight);
  PlaceButton(btnWczytaj, "Прочитать", 7920, y, kRightWidth);
  PlaceButton(btnZapisz, "Сохранить", 10020, y, kRightWidth);
  // No image ships with the control; a page without the picture file shows its name.
  btnPrzeslij.SetPicture("Отправить");
  btnPrzeslij.SetToolTipText("Отправить");
  btnPrzeslij.Move(kRight, y, kRightWidth, 480);
}

}  // namespace kvad::despatch
