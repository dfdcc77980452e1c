/*
 * Lays out the certificate's surface once, in its constructor. It sets the form's size and color,
 * then the three frames and two header columns placed row by row. Next come the lines grid with
 * its line buttons, and the summary and document buttons along the bottom. PlaceHeaderColumn
 * stacks each caption and its field at a fixed step, and gives text boxes their length limit and
 * the kind of content they hold; any other widget in a row is only moved. The value labels, date
 * pickers and size boxes are finished after the columns are placed, because those steps read or
 * override what the placing set.
 */
#include "qualitycert/control/qualitycert_surface.h"

#include <initializer_list>
#include <tuple>

#include "framework/shell/surface_parts.h"
#include "framework/shell/surface_placing.h"

namespace kvad::qualitycert {
namespace {

using shell::kBoxHeight;
using shell::kButtonHeight;
using shell::PlaceDocumentButton;

// One placer, built from the surface color and white, sets up every caption here, so all labels
// are styled alike.
constexpr shell::SurfacePlacer kPlace{QualityCertSurface::kSurfaceColor, forms::kWhite};

// The header's rows, each a caption and its field; a text box takes at most `max_length`
// characters, of a code those within the white space typed around it.
struct HeaderRow {
  forms::Label* label;
  const char* caption;
  forms::Widget* field;
  // Only text boxes use this limit, which is why the date pickers and the value labels pass 0.
  int max_length;
  // A text box holds a value unless its row asks for free text; the columns pass kFreeText for
  // names, standards and materials.
  forms::Holds holds = forms::Holds::kValue;
};

constexpr forms::Holds kFreeText = forms::Holds::kFreeText;

// The vertical step between header rows. The first row sits at 420 and the tenth at 420 + 9 × 380
// = 3840, inside the header frame, which ends at 120 + 4260 = 4380.
constexpr int kRowHeight = 380;

void PlaceHeaderColumn(std::initializer_list<HeaderRow> rows, int label_left, int box_left,
                       int box_width) {
  int y = 420;
  for (const HeaderRow& row : rows) {
    // The caption fills the gap up to its field, less 60 twips: 3900 − 240 − 60 = 3600 wide in the
    // left column and 10680 − 7080 − 60 = 3540 in the right.
    kPlace.Label(*row.label, row.caption, label_left, y, box_left - label_left - 60);
    row.field->Move(box_left, y, box_width, kBoxHeight);
    // Only text boxes take a length limit and a kind of content; a date picker or label in the
    // field slot is just moved.
    if (auto* box = dynamic_cast<forms::TextBox*>(row.field)) {
      box->SetMaxLength(row.max_length);
      box->SetHolds(row.holds);
    }
    y += kRowHeight;
  }
}

}  // namespace

QualityCertSurface::QualityCertSurface(forms::FormHost* host)
    : Form("KVADQualityPipeCert", host, forms::FormKind::kSurface) {
  // The frames below fit this width: 120 + 14190 = 14310, within 14430.
  SetSize(14430, 9000);
  SetBackColor(kSurfaceColor);
  for (auto [frame, caption, top, width, height] :
       {std::tuple<forms::Frame*, const char*, int, int, int>{
            &frmDaneNaglowka, "Данные загаловка рапортa по погрузке", 120, 14190, 4260},
        {&frmPozycje, "Товарные позиции", 4440, 14190, 3300},
        {&frmPodsumowanie, "Итоги", 7860, 3600, 900}}) {
    frame->SetCaption(caption);
    shell::PlaceFrame(*frame, kSurfaceColor, 120, top, width, height);
  }

  // Header: the certificate, the bill and the parties on the left; the product, its coating and
  // the certificate's date on the right.
  PlaceHeaderColumn(
      {{&lblQualityPipeCoatingSertificateNo,
        "№ сертификата качества покрытия :", &txtQualityPipeCoatingSertificateNo, 16},
       {&lblRwBillNo, "Накладная №:", &txtRwBillNo, 16},
       {&lblRWBillDate, "Дата накладной:", &txtRWBillDate, 0},
       {&lblPipeCoatingProduser, "Завод-изготовитель покрытия:", &txtPipeCoatingProduser, 128,
        kFreeText},
       {&lblConsigner, "Грузополучатель:", &txtConsigner, 128, kFreeText},
       {&lblClient, "Заказчик:", &txtClient, 128, kFreeText},
       {&lblPipeProducer, "Завод-изготовитель труб:", &txtPipeProducer, 256, kFreeText},
       {&lblVendor, "Поставщик:", &txtVendor, 128, kFreeText},
       {&lblWagon, "№ вагона:", &txtWagon, 8},
       {&lblILNNadawca, "ILN отправителя:", &lblILNNadawcaWart, 0}},
      240, 3900, 3000);
  PlaceHeaderColumn(
      {{&lblProductDenomination, "Наименование товара:", &txtProductDenomination, 256, kFreeText},
       {&lblDiameter, "Диаметр трубы [мм]:", &txtDiameter, 12},
       {&lblThickness, "Толщина стенки [мм]:", &txtThickness, 12},
       {&lblCoatingStandard, "ТУ покрытия:", &txtCoatingStandard, 32, kFreeText},
       {&lblBasicLayerMaterial, "Материал покрытия осн. слоя:", &txtBasicLayerMaterial, 128,
        kFreeText},
       {&lblBasicAdhesiveMaterial, "Материал покрытия адгезивного слоя:", &txtBasicAdhesiveMaterial,
        128, kFreeText},
       {&lblBasicPrimerMaterial, "Материал покрытия грунт. слоя:", &txtBasicPrimerMaterial, 128,
        kFreeText},
       {&lblQualityPipeCoatingSertificatesDate,
        "Дата выдачи сертификата:", &txtQualityPipeCoatingSertificatesDate, 0},
       {&lblILNOdbiorca, "ILN получателя:", &lblILNOdbiorcaWart, 0}},
      7080, 10680, 3360);
  // This has to follow the column placing, because it re-places each ILN value label at the very
  // left, top and width the column just gave it.
  for (forms::Label* value : {&lblILNNadawcaWart, &lblILNOdbiorcaWart}) {
    shell::PlaceValue(*value, value->Left(), value->Top(), value->Width());
  }
  for (forms::DatePicker* date : {&txtRWBillDate, &txtQualityPipeCoatingSertificatesDate}) {
    date->SetFormat(forms::DateFormat::kCustom);
    date->SetCustomFormat("yyy-MM-dd");
  }
  for (forms::TextBox* number : {&txtDiameter, &txtThickness}) {
    number->SetAlignment(forms::TextAlign::kRight);
  }

  // Lines, with their buttons on the right.
  grdPozycje.Move(240, 4740, 11700, 2880);
  txtEdycja.SetVisible(false);
  txtEdycja.Move(0, 0, 1000, kBoxHeight);
  // The line buttons stand right of the grid (240 + 11700 = 11940, left of 12120), stacked 435
  // twips apart starting level with the grid's top.
  for (auto [button, caption, top] :
       {std::tuple<forms::CommandButton*, const char*, int>{&btnDodaj, "Добавить", 4740},
        {&btnEdytuj, "Изменить", 5175},
        {&btnUsun, "Удалить", 5610}}) {
    button->SetCaption(caption);
    button->Move(12120, top, 2070, kButtonHeight);
  }

  // Summary, then the document buttons, the mode and the version.
  grdSuma.Move(240, 8160, 3120, 330);
  // The four document buttons sit 1680 twips apart on one row, under the lines frame, which ends
  // at 4440 + 3300 = 7740.
  PlaceDocumentButton(btnNowy, "Новый", 4200, 8040);
  PlaceDocumentButton(btnWczytaj, "Загрузить", 5880, 8040);
  PlaceDocumentButton(btnZapisz, "Сохранить", 7560, 8040);
  PlaceDocumentButton(btnPrzeslij, "Отправить", 9240, 8040);
  kPlace.Label(lblOnLineStatus, "", 10920, 8040, 1080);
  kPlace.Label(lblVersion, "", 9240, 8640, 5070);
  lblVersion.SetAlignment(forms::TextAlign::kRight);
}

}  // namespace kvad::qualitycert
