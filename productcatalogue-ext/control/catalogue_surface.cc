/*
 * Sizes the catalogue surface and places every widget that its header declares, frame by frame, at
 * fixed positions in twips. The header frame holds six rows of labels and fields, the lines frame
 * holds the grid with its three buttons, and the summary frame sits beside the document buttons
 * along the bottom row. Labels and details buttons go through one shared placer, and frames go
 * through a wrapper, so all of them take the surface colour. The widgets already exist when the
 * constructor body runs; this file only moves them and sets their captions and formats.
 */
#include "productcatalogue-ext/control/catalogue_surface.h"

#include <string>
#include <tuple>

#include "framework/shell/surface_parts.h"
#include "framework/shell/surface_placing.h"

namespace kvad::catalogue {
namespace {

using shell::kBoxHeight;
using shell::kButtonHeight;
using shell::PlaceDocumentButton;
using shell::PlaceValue;

// One placer for every label and details button in the file. It is built with the surface colour
// and white, so each call passes only the widget, its caption and its position.
constexpr shell::SurfacePlacer kPlace{CatalogueSurface::kSurfaceColor, forms::kWhite};

// A date picker shown as yyyy-MM-dd, with the "no value" box when the field may stay empty.
void PlaceDate(forms::DatePicker& picker, bool may_be_empty, int left, int top) {
  picker.SetFormat(forms::DateFormat::kCustom);
  picker.SetCustomFormat("yyyy-MM-dd");
  // The document date passes false, so it always holds a date. The validity dates pass true, so
  // they can stay unchecked, as the start-up leaves them.
  picker.SetCheckBox(may_be_empty);
  picker.Move(left, top, 1800, kBoxHeight);
}

// Binds the surface colour, so every frame matches the form's background.
void PlaceFrame(forms::Frame& frame, int left, int top, int width, int height) {
  shell::PlaceFrame(frame, CatalogueSurface::kSurfaceColor, left, top, width, height);
}

}  // namespace

CatalogueSurface::CatalogueSurface(forms::FormHost* host)
    : Form("KVADProdukty", host, forms::FormKind::kSurface) {
  // The frames use left 120 and width 14190, which leaves 120 twips on each side: 120 + 14190 +
  // 120 = 14430.
  SetSize(14430, 9720);
  SetBackColor(kSurfaceColor);

  // Header.
  PlaceFrame(frmDaneNaglowka, 120, 120, 14190, 3120);
  kPlace.Label(Label4, "           Данные заголовка", 240, 150, 6000);
  // Header rows run 420 twips apart: 540, 960, 1380, 1800, 2220 and 2640. The last row still fits
  // inside the header frame, which ends at 120 + 3120 = 3240.
  int y = 540;
  kPlace.Label(lblNrProd, "Номер документа:", 240, y, 2400);
  txtNrProd.Move(2700, y, 2200, kBoxHeight);
  kPlace.Label(lblDataProd, "Дата документа:", 5100, y, 1900);
  PlaceDate(txtDataProd, false, 7060, y);

  y = 960;
  kPlace.Label(Label1, "Данные считать действительными с даты:", 240, y, 3900);
  PlaceDate(txtDataObowiazywaniaOd, true, 4200, y);
  kPlace.Label(lblPeriodStartTime, "Считать данные действительными со времени:", 6180, y, 4500);
  // Time-only format with a check box, so the start time can stay empty like the validity dates.
  txtPeriodStartTime.SetFormat(forms::DateFormat::kTime);
  txtPeriodStartTime.SetCheckBox(true);
  txtPeriodStartTime.Move(10740, y, 1400, kBoxHeight);

  y = 1380;
  kPlace.Label(Label2, "Данные считать действительными до даты:", 240, y, 3900);
  PlaceDate(txtDataObowiazywaniaDo, true, 4200, y);
  kPlace.Label(Label3, "Тип документа:", 6180, y, 1500);
  cboxTypDok.Move(7740, y, 2400, kBoxHeight);

  y = 1800;
  kPlace.Label(lbCatalogueCurrency, "Валюта каталога товаров:", 240, y, 2600);
  cboxCatalogueCurrency.Move(2900, y, 1000, kBoxHeight);
  // As a drop-down list, the currency can only be one of the items that are added at show time.
  cboxCatalogueCurrency.SetStyle(forms::ComboStyle::kDropDownList);
  kPlace.Label(lblLanguageCode, "Язык написания:", 4200, y, 1600);
  cboxLanguageCode.Move(5860, y, 900, kBoxHeight);
  kPlace.Label(lbComment, "Текстовый комментарий:", 6900, y, 2300);
  txtComment.Move(9260, y, 4900, kBoxHeight);

  y = 2220;
  kPlace.Label(lblILNNadawca, "Поставщик:", 240, y, 1800);
  PlaceValue(lblILNNadawcaWart, 2100, y, 4300);
  kPlace.Details(btnSellerDetails, 6460, y);
  kPlace.Label(lblILNOdbiorca, "Покупатель:", 7100, y, 2300);
  PlaceValue(lblILNOdbiorcaWart, 9460, y, 4000);
  kPlace.Details(btnBuyerDetails, 13520, y);
  y = 2640;
  kPlace.Label(blbILNManufacturer, "Производитель:", 240, y, 1800);
  PlaceValue(lblILNManufacturerWart, 2100, y, 4300);
  kPlace.Details(btnManufactureDetails, 6460, y);
  kPlace.Label(lblILNPayee, "Получатель платежа:", 7100, y, 2300);
  PlaceValue(lblILNPayeeWart, 9460, y, 4000);
  kPlace.Details(btnPayeeDetails, 13520, y);

  // Lines, with their buttons on the right.
  PlaceFrame(frmPozycje, 120, 3360, 14190, 5100);
  kPlace.Label(LabPozycje, "Товарные позиции", 240, 3390, 3000);
  grdPozycje.Move(240, 3720, 11700, 4620);
  txtEdycja.SetVisible(false);
  txtEdycja.Move(0, 0, 1000, kBoxHeight);
  // The line buttons stand at left 12120, to the right of the grid, which ends at 240 + 11700 =
  // 11940. They step down 435 twips at a time: 3720, 4155, 4590.
  for (auto [button, caption, top] :
       {std::tuple<forms::CommandButton*, const char*, int>{&btnDodaj, "Добавить", 3720},
        {&btnEdytuj, "Изменить", 4155},
        {&btnUsun, "Удалить", 4590}}) {
    button->SetCaption(caption);
    button->Move(12120, top, 2070, kButtonHeight);
  }

  // Summary, then the document buttons, the mode and the version.
  PlaceFrame(frmPodsumowanie, 120, 8580, 3600, 1020);
  kPlace.Label(LabSumma, "Подведение итогов", 240, 8610, 3000);
  grdSuma.Move(240, 8940, 3300, 330);
  // Document buttons step 1680 twips to the right from 4200, on the same row as the summary frame.
  PlaceDocumentButton(btnNowy, "Новый", 4200, 8760);
  PlaceDocumentButton(btnWczytaj, "Загрузить", 5880, 8760);
  PlaceDocumentButton(btnZapisz, "Сохранить", 7560, 8760);
  PlaceDocumentButton(btnPrzeslij, "Отправить", 9240, 8760);
  kPlace.Label(lblOnLineStatus, "", 11040, 8760, 1500);
  // Right-aligned text ends at 12660 + 1650 = 14310, the same right edge as the frames.
  kPlace.Label(lblVersion, "", 12660, 8760, 1650);
  lblVersion.SetAlignment(forms::TextAlign::kRight);
}

}  // namespace kvad::catalogue
