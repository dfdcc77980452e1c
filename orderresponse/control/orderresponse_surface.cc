/*
 * Lays out every widget the surface header declares, in twips, once, when the surface is built.
 * The constructor sizes the form, moves each frame, then places the captions and value widgets
 * inside it. Three local helpers give the repeated looks: a white value label, a date picker with
 * its own format, and an image button named by its text. Only positions and looks are set here;
 * the header's texts, dates, grids and the response type are filled in later by the start-up and
 * the file load.
 */
#include "orderresponse/control/orderresponse_surface.h"

#include <string>
#include <tuple>

#include "framework/shell/surface_placing.h"

namespace kvad::orderresponse {
namespace {

using shell::kBoxHeight;

constexpr shell::SurfacePlacer kPlace;

// A value shown by a label, white like a read-only box.
void PlaceValue(forms::Label& label, int left, int top, int width) {
  // Value labels take the same height as the pickers and combo boxes, so every header row lines
  // up.
  label.Move(left, top, width, kBoxHeight);
  label.SetBackColor(forms::kWhite);
  label.SetForeColor(forms::kBlack);
}

void PlaceDate(forms::DatePicker& picker, const char* format, int left, int top) {
  // The custom mode is chosen first; the format string then decides what the picker shows:
  // "yyyy-MM-dd" for the two date pickers, "HH:mm" for the delivery time.
  picker.SetFormat(forms::DateFormat::kCustom);
  picker.SetCustomFormat(format);
  picker.Move(left, top, 1500, kBoxHeight);
}

// No image ships with the control; a page without the picture file shows its name.
void PlaceImageButton(forms::ImageButton& button, const char* name, int left, int top) {
  // The same text serves as picture name and tooltip, so the button's name shows even when no
  // picture is found.
  button.SetPicture(name);
  button.SetToolTipText(name);
  button.Move(left, top, 1560, 480);
}

}  // namespace

OrderResponseSurface::OrderResponseSurface(forms::FormHost* host)
    : Form("PotwierdzenieZam", host, forms::FormKind::kSurface) {
  SetSize(14430, 10560);

  // Header: the answer's own fields on the left, the parties and the delivery point on the right.
  frmNaglowek.Move(120, 120, 14190, 3480);
  kPlace.Label(Label2, "Данные Заголовка Подтверждения Заказа", 240, 150, 6000);
  // Header rows are 375 apart from 540: row(0)=540, row(5)=2415, row(7)=3165; the last box ends
  // near 3465, inside the header frame that ends at 120+3480=3600.
  auto row = [](int i) { return 540 + i * 375; };
  constexpr int kLabelLeft = 240, kLabelWidth = 3660, kValueLeft = 3960, kValueWidth = 2340;
  kPlace.Label(lblNrPotw, "Номер подтверждения:", kLabelLeft, row(0), kLabelWidth);
  PlaceValue(txtNrPotw, kValueLeft, row(0), kValueWidth);
  kPlace.Label(lblDataPotw, "Дата подтверждения:", kLabelLeft, row(1), kLabelWidth);
  PlaceDate(txtDataPotw, "yyyy-MM-dd", kValueLeft, row(1));
  kPlace.Label(Label1, "Тип подтверждения:", kLabelLeft, row(2), kLabelWidth);
  // Drop-down-list style limits the box to its listed items; its list index is what the load sets
  // and the response-type code is read from.
  cboxTyp.Move(kValueLeft, row(2), kValueWidth, kBoxHeight);
  cboxTyp.SetStyle(forms::ComboStyle::kDropDownList);
  kPlace.Label(lblPrzyczyna, "Przyczyna braku lub czкњciowej realizacji:", kLabelLeft, row(3),
               kLabelWidth);
  cboxPrzyczyna.Move(kValueLeft, row(3), kValueWidth, kBoxHeight);
  cboxPrzyczyna.SetStyle(forms::ComboStyle::kDropDownList);
  kPlace.Label(lblNrZam, "Номер заказа:", kLabelLeft, row(4), kLabelWidth);
  PlaceValue(lblNrZamWart, kValueLeft, row(4), kValueWidth);
  kPlace.Label(lblDataZam, "Дата заказа :", kLabelLeft, row(5), kLabelWidth);
  PlaceValue(lblDataZamWart, kValueLeft, row(5), kValueWidth);
  kPlace.Label(lblDataDost, "Подтверждение срока поставки :", kLabelLeft, row(6), kLabelWidth);
  PlaceDate(txtDataDost, "yyyy-MM-dd", kValueLeft, row(6));
  kPlace.Label(lblCzasDost, "Подтверждение времени поставки :", kLabelLeft, row(7), kLabelWidth);
  PlaceDate(txtCzasDost, "HH:mm", kValueLeft, row(7));

  // The party column starts at 6480, just right of the left column's values, which end at
  // 3960+2340=6300.
  constexpr int kPartyLabel = 6480, kPartyLabelWidth = 2580, kPartyValue = 9120, kPartyWidth = 5040;
  kPlace.Label(lblILNKup, "Имя Покупателя:", kPartyLabel, row(0), kPartyLabelWidth);
  PlaceValue(lblILNKupWart, kPartyValue, row(0), kPartyWidth);
  kPlace.Label(lblILNSprzed, "Имя Продавца:", kPartyLabel, row(1), kPartyLabelWidth);
  PlaceValue(lblILNSprzedWart, kPartyValue, row(1), kPartyWidth);
  kPlace.Label(lblILNMiejscaDost, "ILN места доставки:", kPartyLabel, row(2), kPartyLabelWidth);
  PlaceValue(lblILNMiejscaDostWart, kPartyValue, row(2), kPartyWidth);
  kPlace.Label(Label8, "Название места доставки :", kPartyLabel, row(3), kPartyLabelWidth);
  PlaceValue(lblNazwaMiejscaDostWart, kPartyValue, row(3), kPartyWidth);
  kPlace.Label(Label7, "Адрес места доставки:", kPartyLabel, row(4), kPartyLabelWidth);
  PlaceValue(lblAdresMiejscaDostWart, kPartyValue, row(4), kPartyWidth);

  // Remarks, below the delivery point.
  frmUwagi.Move(6480, row(5), 7710, 1080);
  // The remarks frame starts at row(5)=2415, under the address row; 2415+1080=3495 keeps it within
  // the header band.
  kPlace.Label(Label5, "Замечания", 6600, row(5) + 30, 3000);
  txtUwagi.SetMultiLine(true);
  txtUwagi.SetHolds(forms::Holds::kFreeText);
  txtUwagi.Move(6600, row(5) + 330, 7470, 690);

  // Lines, with their buttons on the right.
  frmPozycje.Move(120, 3720, 14190, 4560);
  kPlace.Label(Label4, "Товарные позиции", 240, 3750, 3000);
  grdPozycje.Move(240, 4080, 12060, 4080);
  // The in-place edit box starts hidden at the origin; only its size is fixed here.
  txtEdycja.SetVisible(false);
  txtEdycja.Move(0, 0, 1000, kBoxHeight);
  // The three line buttons stack 540 apart (4080, 4620, 5160); each is 480 high, leaving a 60-twip
  // gap, right of the grid, which ends at 240+12060=12300.
  for (auto [button, name, top] :
       {std::tuple<forms::ImageButton*, const char*, int>{&btnEdytuj, "Изменить", 4080},
        {&btnUsun, "Удалить", 4620},
        {&btnPrzelicz, "Пересчитать", 5160}}) {
    PlaceImageButton(*button, name, 12540, top);
  }

  // Totals, then the document buttons, the mode and the version.
  frmPodsumowanie.Move(120, 8400, 5640, 1080);
  kPlace.Label(Label3, "Итоги", 240, 8430, 3000);
  grdSuma.Move(240, 8760, 5280, 600);
  txtEdycjaSuma.SetVisible(false);
  txtEdycjaSuma.Move(0, 0, 1000, kBoxHeight);
  // The document buttons step 1680 from 6120; each is 1560 wide, so 120 separates them.
  PlaceImageButton(btnWczytaj, "Прочитать", 6120, 8640);
  PlaceImageButton(btnZapisz, "Сохранить", 7800, 8640);
  PlaceImageButton(btnPrzeslij, "Отправить", 9480, 8640);
  // Status and version start with empty captions.
  kPlace.Label(lblOnLineStatus, "", 11280, 8640, 1500);
  kPlace.Label(lblVersion, "", 6120, 9600, 8190);
  lblVersion.SetAlignment(forms::TextAlign::kRight);
}

}  // namespace kvad::orderresponse
