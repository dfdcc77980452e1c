/*
 * Places every widget of the load-report surface in twips and sets the captions; the widgets
 * already exist as members. There are three bands: the header frame, the lines frame with its side
 * buttons, then the summary and the document buttons along the bottom.
 */
#include "loadreport/control/loadreport_surface.h"

#include <tuple>

#include "framework/shell/surface_parts.h"
#include "framework/shell/surface_placing.h"

namespace kvad::loadreport {
namespace {

using shell::kBoxHeight;
using shell::kButtonHeight;
using shell::PlaceDocumentButton;
using shell::PlaceValue;

constexpr shell::SurfacePlacer kPlace{LoadReportSurface::kSurfaceColor, forms::kWhite};

// The shell call is qualified because this helper's name hides it.
void PlaceFrame(forms::Frame& frame, const char* caption, int left, int top, int width,
                int height) {
  frame.SetCaption(caption);
  shell::PlaceFrame(frame, LoadReportSurface::kSurfaceColor, left, top, width, height);
}

}  // namespace

LoadReportSurface::LoadReportSurface(forms::FormHost* host)
    : Form("KVADLoadReport", host, forms::FormKind::kSurface) {
  // Frames span 120 to 14310 (120 plus 14190), which leaves a 120-twip margin on each side of the
  // 14430 width.
  SetSize(14430, 9360);
  SetBackColor(kSurfaceColor);

  // Header: the stations and the producer on the left, the date and the parties on the right.
  PlaceFrame(frmDaneNaglowka, "Данные заголовка отчета об отгрузке", 120, 120, 14190, 1740);
  // Rows step by 420 twips (480, 900, 1320); left boxes start at 3000 and right values at 9960.
  int y = 480;
  kPlace.Label(lblStationSendCode, "Код Станции Отправления:", 240, y, 2700);
  cboxStationSendCode.Move(3000, y, 3600, kBoxHeight);
  // The code can only be picked from its list; the name and producer boxes keep the default style.
  cboxStationSendCode.SetStyle(forms::ComboStyle::kDropDownList);
  kPlace.Label(lblGeneratedDate, "Дата создания документа:", 7200, y, 2700);
  PlaceValue(txtGeneratedDate, 9960, y, 1800);
  y = 900;
  kPlace.Label(lblStationSend, "Станция отправления:", 240, y, 2700);
  cboxStationSend.Move(3000, y, 3600, kBoxHeight);
  kPlace.Label(lblILNNadawca, "ILN отправителя:", 7200, y, 2700);
  PlaceValue(lblILNNadawcaWart, 9960, y, 3000);
  y = 1320;
  kPlace.Label(lblPipeProducer, "Завод-Изготовитель труб:", 240, y, 2700);
  cboxPipeProducer.Move(3000, y, 3600, kBoxHeight);
  kPlace.Label(lblILNOdbiorca, "ILN получателя:", 7200, y, 2700);
  PlaceValue(lblILNOdbiorcaWart, 9960, y, 3000);

  // Lines, with their buttons on the right.
  PlaceFrame(frmPozycje, "Товарные позиции", 120, 1980, 14190, 5400);
  // The grid ends at 11940 (240 plus 11700), clear of the buttons at 12120.
  grdPozycje.Move(240, 2280, 11700, 4980);
  txtEdycja.SetVisible(false);
  txtEdycja.Move(0, 0, 1000, kBoxHeight);
  // The buttons stack 435 twips apart, starting at the grid's top, 2280.
  for (auto [button, caption, top] :
       {std::tuple<forms::CommandButton*, const char*, int>{&btnDodaj, "Добавить", 2280},
        {&btnEdytuj, "Изменить", 2715},
        {&btnUsun, "Удалить", 3150}}) {
    button->SetCaption(caption);
    button->Move(12120, top, 2070, kButtonHeight);
  }

  // Summary, then the document buttons, the mode and the version.
  PlaceFrame(frmPodsumowanie, "Итоги", 120, 7500, 3600, 900);
  grdSuma.Move(240, 7800, 3120, 330);
  PlaceDocumentButton(btnNowy, "Новый", 4200, 7680);
  PlaceDocumentButton(btnWczytaj, "Загрузить", 5880, 7680);
  PlaceDocumentButton(btnZapisz, "Сохранить", 7560, 7680);
  PlaceDocumentButton(btnPrzeslij, "Отправить", 9240, 7680);
  // The mode and the version clear of the send button, level with the buttons' captions.
  constexpr int kCaptionRow = 7680 + (480 - kBoxHeight) / 2;
  kPlace.Label(lblOnLineStatus, "", 11040, kCaptionRow, 960);
  // The version label runs from 12060 to 14310, flush with the frames' right edge, and its text is
  // right-aligned.
  kPlace.Label(lblVersion, "", 12060, kCaptionRow, 2250);
  lblVersion.SetAlignment(forms::TextAlign::kRight);
}

}  // namespace kvad::loadreport
