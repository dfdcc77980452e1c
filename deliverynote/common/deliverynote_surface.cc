#include "deliverynote/common/deliverynote_surface.h"

#include "deliverynote/common/edition.h"
#include "framework/shell/surface_placing.h"

namespace kvad::deliverynote {
namespace {

using shell::kBoxHeight;

constexpr shell::SurfacePlacer kPlace{DeliveryNoteSurface::kSurfaceColor, forms::kWhite};

constexpr forms::Color kEditorColor = forms::Rgb(224, 224, 224);

// The in-place editor of a grid: hidden until a cell is edited.
void PrepareEditor(forms::TextBox& box) {
  box.SetVisible(false);
  box.SetBackColor(kEditorColor);
  box.Move(0, 0, 1000, kBoxHeight);
}

// A value the note takes from the user's firm, the partner or the order: shown, not typed.
void PlaceValue(forms::Label& label, int left, int top, int width) {
  kPlace.Label(label, "", left, top, width);
  label.SetBackColor(forms::kWhite);
  label.SetForeColor(forms::kBlack);
}

}  // namespace

DeliveryNoteSurface::DeliveryNoteSurface(forms::FormHost* host, const Edition& edition)
    : Form("KVADFakturaRU", host, forms::FormKind::kSurface) {
  SetSize(14430, 9660);
  SetBackColor(kSurfaceColor);

  // Header, three rows.
  int y = 120;
  kPlace.Label(lblNrFakt, "Накладная №:", 120, y, 1500);
  txtNrFakt.Move(1680, y, 1800, kBoxHeight);
  kPlace.Label(lblDataFakt, "от:", 3600, y, 360);
  txtDataFakt.Move(4020, y, 1500, kBoxHeight);
  kPlace.Label(lblOnLineStatus, "", 10980, y, 1200);
  kPlace.Label(lblVersion, "", 12300, y, 2010);
  lblVersion.SetAlignment(forms::TextAlign::kRight);

  y = 540;
  kPlace.Label(lblNrZamow, "Номер заказа:", 120, y, 1500);
  txtNrZamow.Move(1680, y, 1800, kBoxHeight);
  kPlace.Label(lblDataZamow, "от:", 3600, y, 360);
  txtDataZamow.Move(4020, y, 1500, kBoxHeight);
  // An order taken in without a readable date leaves it empty for the user to give.
  txtDataZamow.SetCheckBox(true);
  kPlace.Label(lblDeliveryDate, "Дата поставки:", 5700, y, 1500);
  txtDeliveryDate.Move(7260, y, 1500, kBoxHeight);
  // Shown for the TORVANE partner only.
  lblDeliveryDate.SetVisible(false);
  txtDeliveryDate.SetVisible(false);

  y = 960;
  kPlace.Label(lblTaxInvoiceNumber, "Счет-фактура №:", 120, y, 1500);
  txtTaxInvoiceNumber.Move(1680, y, 1800, kBoxHeight);
  kPlace.Label(lblTaxInvoiceDate, "от:", 3600, y, 360);
  txtTaxInvoiceDate.Move(4020, y, 1500, kBoxHeight);
  // A note without a tax invoice has no date: the picker can hold none.
  txtTaxInvoiceDate.SetCheckBox(true);

  // Parties: the seller and the buyer side by side, the three delivery GLNs below.
  y = 1440;
  kPlace.Label(lblSprzedawca, "Поставщик", 120, y, 4500);
  kPlace.Label(lblILNSprzed, "GLN:", 120, y + 330, 900);
  PlaceValue(lblILNSprzedWart, 1080, y + 330, 1800);
  kPlace.Label(lblNIPSprzed, "ИНН:", 3000, y + 330, 600);
  PlaceValue(lblNIPSprzedWart, 3660, y + 330, 1800);
  kPlace.Label(lblKupujacy, "Покупатель", 5700, y, 4500);
  kPlace.Label(lblILNKup, "GLN:", 5700, y + 330, 900);
  PlaceValue(lblILNKupWart, 6660, y + 330, 1800);
  kPlace.Label(lblNIPKup, "ИНН:", 8580, y + 330, 600);
  PlaceValue(lblNIPKupWart, 9240, y + 330, 1800);

  y = 2160;
  kPlace.Label(lblILNDeliveryPoint, "GLN доставки:", 120, y, 1500);
  PlaceValue(txtILNDeliveryPoint, 1680, y, 1800);
  kPlace.Label(lblILNInvoicee, "GLN получателя счета:", 3600, y, 2100);
  PlaceValue(txtILNInvoicee, 5760, y, 1800);
  kPlace.Label(lblILNPayer, "GLN плательщика:", 7680, y, 1680);
  PlaceValue(txtILNPayer, 9420, y, 1800);

  // Lines, with their buttons on the right.
  y = 2640;
  kPlace.Label(lblPozycje, "Товарные позиции", 120, y, 3000);
  grdPozycje.Move(120, y + 300, 11940, 3900);
  PrepareEditor(txtEdycja);
  const int right = 12180;
  const int right_width = 2130;
  kPlace.Button(btnDodaj, "Добавить", right, y + 300, right_width);
  kPlace.Button(btnEdytuj, "Изменить", right, y + 735, right_width);
  kPlace.Button(btnUsun, "Удалить", right, y + 1170, right_width);
  kPlace.Button(btnPrzelicz, "Пересчитать", right, y + 1605, right_width);
  kPlace.Label(lblStawkaVAT, "Ставка НДС:", right, y + 2160, right_width);
  comboStawkaVAT.Move(right, y + 2445, right_width, kBoxHeight);
  kPlace.Button(btnNadpisz, "Заполнить все", right, y + 2820, right_width);
  kPlace.Button(btnUzupelnij, "Заполнить пустые", right, y + 3255, right_width);
  for (forms::Widget* vat_fill : std::initializer_list<forms::Widget*>{
           &lblStawkaVAT, &comboStawkaVAT, &btnNadpisz, &btnUzupelnij}) {
    vat_fill->SetVisible(edition.vat_fill);
  }

  // Sums per VAT rate and the totals, with the commands on the right.
  y = 6960;
  kPlace.Label(lblStawki, "Суммы по ставкам НДС", 120, y, 3000);
  grdStawki.Move(120, y + 300, 11940, 1080);
  PrepareEditor(txtEdycjaStawki);
  kPlace.Label(lblSuma, "Итого", 120, y + 1440, 3000);
  grdSuma.Move(120, y + 1740, 11940, 600);
  PrepareEditor(txtEdycjaSuma);

  kPlace.Button(btnNowy, "Новый", right, y + 300, right_width);
  kPlace.Button(btnWczytaj, "Загрузить", right, y + 735, right_width);
  kPlace.Button(btnZapisz, "Сохранить", right, y + 1170, right_width);
  // No image ships with the control; a page without the picture file shows its name.
  btnPrzeslij.SetPicture("Отправить");
  btnPrzeslij.SetToolTipText("Отправить");
  btnPrzeslij.Move(right, y + 1605, right_width, 480);
}

}  // namespace kvad::deliverynote
