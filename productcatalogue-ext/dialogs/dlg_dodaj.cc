/*
 * Builds and drives the catalogue line dialog. The constructor places every widget through
 * LayFrame and the unseen-field moves, then wires the events. Form_Load fills the code lists on
 * each load, the item-function handler enables fields and the substitute picker, and OK runs
 * Walidacja before ending the dialog with the set mode. The symbol and index helpers translate
 * between combo positions and codes through the code tables, or through rate_table_ for the VAT
 * rates, which Form_Load rebuilds from rates_. Line data passes through members_, which the dialog
 * shares with the roads that open it.
 */
#include "productcatalogue-ext/dialogs/dlg_dodaj.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <utility>

#include "framework/dialog/box_tidy.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/dialogs/code_tables.h"

namespace kvad::catalogue {
namespace {

using dialog::kKeepText;
// Three-decimal number tidy used by the measure, weight and quantity boxes.
constexpr dialog::BoxTidy kNumber3 = dialog::NumberTidy(3);
// The shelf life and the guarantee: whole days, without a separator.
constexpr dialog::BoxTidy kDays = dialog::NumberTidy(0, numbers::ZeroDecimals::kNoSeparator);

// Caption of the message shown for each load step that throws.
constexpr char kLoadTitle[] = "Ошибка в: Form_Load() (Dodaj)";

// One labelled field of a frame.
struct Entry {
  forms::Label* label;
  forms::Widget* field;
  const char* caption;
  int max_length;        // 0 for combos
  dialog::BoxTidy tidy;  // what leaving the field does to its text
};

// Rows are 360 apart and 315 high, leaving 45 between them. The first row starts kFrameHead below
// the frame's top, under its caption.
constexpr int kRowStep = 360;
constexpr int kRowHeight = 315;
constexpr int kFrameHead = 240;
// A generous width of one character of a caption, for labels sized by their text.
constexpr int kCharWidth = 105;
// A box limited to a code of at most this many characters (a GTIN) is made wide enough for all
// of them, at a generous digit width and the box's own margins; longer texts scroll.
constexpr int kCodeLength = 20;
constexpr int kDigitWidth = 105;
constexpr int kBoxMargins = 180;

// Lays a frame out at (left, top) with the entries in `columns` columns, row by row, and
// returns the frame's bottom. An entry whose field is among `wide` takes a row of its own: its
// label is as long as its caption needs (up to the fields of the last column), so a long
// caption is read whole, and its field takes the rest of the row. A field limited to a code
// takes from its label's room what the whole code needs.
int LayFrame(forms::Frame& frame, const char* caption, int left, int top, int width, int columns,
             const std::vector<Entry>& entries,
             std::initializer_list<const forms::Widget*> wide = {}) {
  // Cells share the width less 120 of margin on each side. For the 8160-wide two-column frames,
  // cell_width = 3960, label_width = 2475 and wide_label_width = 3960 + 2475 = 6435. With one
  // column both label widths are 2475.
  const int cell_width = (width - 240) / columns;
  const int label_width = cell_width * 5 / 8;
  const int wide_label_width = (columns - 1) * cell_width + label_width;
  int row = 0, column = 0;
  for (const Entry& entry : entries) {
    const bool full_row = std::find(wide.begin(), wide.end(), entry.field) != wide.end();
    // A wide entry met in mid-row starts a new row, and the rest of the current row stays empty.
    if (full_row && column != 0) {
      ++row;
      column = 0;
    }
    const int x = left + 120 + column * cell_width;
    const int y = top + kFrameHead + row * kRowStep;
    const int caption_width = text::Length(entry.caption) * kCharWidth + 120;
    // For a GTIN box of 14 characters: 14 * 105 + 180 = 1650. Combos (max_length 0) and boxes
    // longer than kCodeLength get 0, so they claim nothing from the label.
    const int code_width = entry.max_length > 0 && entry.max_length <= kCodeLength
                               ? entry.max_length * kDigitWidth + kBoxMargins
                               : 0;
    // Take "GTIN*:" in a two-column frame: caption_width is 6 * 105 + 120 = 750, so the clamp
    // range is 750 to 2475. The cell less the code is 3960 - 1650 = 2310, which lands in range,
    // leaving the field 1650. Take the wide "Функция позиции в каталоге*:" instead: caption_width
    // is 28 * 105 + 120 = 3060, which falls within 2475 to 6435.
    const int own_label_width = full_row
                                    ? std::clamp(caption_width, label_width, wide_label_width)
                                    : std::clamp(cell_width - code_width,
                                                 std::min(caption_width, label_width), label_width);
    // A full row spans the frame less its margins. For the item-function combo that is 7920 - 3060
    // = 4860.
    const int field_width = (full_row ? width - 240 : cell_width) - own_label_width;
    entry.label->SetCaption(entry.caption);
    // Labels sit 30 lower and are 30 shorter than their fields. Both give up 60 of width as a gap
    // before the next cell.
    entry.label->Move(x, y + 30, own_label_width - 60, kRowHeight - 30);
    entry.field->Move(x + own_label_width, y, field_width - 60, kRowHeight);
    // A wide entry always closes its row, so the next entry starts at column 0.
    if (full_row || ++column == columns) {
      ++row;
      column = 0;
    }
  }
  // A last row only partly filled still counts toward the height.
  if (column != 0) ++row;
  // The general frame has eight one-column rows: 240 + 8 * 360 + 120 = 3240 high.
  const int height = kFrameHead + row * kRowStep + 120;
  frame.SetCaption(caption);
  frame.Move(left, top, width, height);
  return top + height;
}

}  // namespace

// Layout places every widget and installs the leave tidying. Connect then wires the events. The
// lists are filled only when the form loads (Form_Load), not here.
DlgDodaj::DlgDodaj(forms::FormHost* host, LineDialogMembers& members, const ProductLookup& lookup)
    : Form("DlgDodaj", host),
      members_(members),
      lookup_(lookup),
      picker_([this] { return std::make_unique<DlgZamiennikProduktu>(this->host(), lookup_); }) {
  SetCaption("Добавить продукт");
  Layout();
  Connect();
}

// A new vector on each call. The pointers are to member widgets, so they stay valid as long as the
// dialog lives.
std::vector<forms::Widget*> DlgDodaj::TUFields() {
  return {&txtEANTU,          &txtUnitPacksizeTU, &txtWeightTU,        &txtWidthTU,
          &txtHeightTU,       &txtGrossWeightTU,  &txtDrainedWeightTU, &txtStackingFactorTU,
          &cboxPackageTypeTU, &txtLengthTU};
}

std::vector<forms::Widget*> DlgDodaj::DUFields() {
  return {&txtEANDU,          &txtUnitPacksizeDU, &txtWeightDU,        &txtWidthDU,
          &txtHeightDU,       &txtGrossWeightDU,  &txtDrainedWeightDU, &txtStackingFactorDU,
          &cboxPackageTypeDU, &txtLengthDU};
}

// ---------------------------------------------------------------------------------------------
// Layout and wiring

void DlgDodaj::Layout() {
  // 16440 is the form width of 16680 less 120 on each side.
  lblPozycjaTow.SetCaption("Номер товарной позиции");
  lblPozycjaTow.SetFontBold(true);
  lblPozycjaTow.Move(120, 120, 16440, kRowHeight);

  const std::vector<Entry> general = {
      {&lblNazwaProd, &txtNazwaProd, "Наименование товара*:", 32, kKeepText},
      {&lblBrandName, &txtBrandName, "Бренд:", 32, kKeepText},
      {&lblSubBrandName, &txtSubBrandName, "Суббренд:", 32, kKeepText},
      {&lblFunctionalName, &txtFunctionalName, "Функциональное имя:", 32, kKeepText},
      {&lblKodKup, &txtKodKup, "Код товара по покупателю:", 14, kKeepText},
      {&lblCenaNetto, &txtCenaNetto, "Цена за торговую единицу:", 10, kPriceTidy},
      {&lblStawkaVAT, &cboxStawkaVAT, "Ставка НДС*:", 0, kKeepText},
      {&lblVariantName, &txtVariantName, "Описание:", 32, kKeepText}};
  // In a two-column frame consecutive entries pair up left and right, so the order of this list is
  // the on-screen order. Reordering it moves fields.
  const std::vector<Entry> parameters = {
      {&lblItemFunctionCode, &cboxItemFunctionCode, "Функция позиции в каталоге*:", 0, kKeepText},
      {&lblEANProd, &txtEANProd, "GTIN*:", 14, kKeepText},
      {&lblPackageType, &cboxPackageType, "Тип упа- ковки(код):", 0, kKeepText},
      {&lblJednostkaMiary, &cboxJednostkaMiary, "Единица измерения:", 0, kKeepText},
      {&lblIloscMinimalna, &txtIloscMinimalna, "Минимальный заказ:", 6, kNumber3},
      {&lblDlugosc, &txtDlugosc, "Глубина:", 10, kNumber3},
      {&lblWaga, &txtWaga, "Вес НЕТТО:", 6, kNumber3},
      {&lblSzerokosc, &txtSzerokosc, "Ширина:", 10, kNumber3},
      {&lblGrossWeight, &txtGrossWeight, "Вес БРУТТО:", 6, kNumber3},
      {&lblWysokosc, &txtWysokosc, "Высота:", 10, kNumber3},
      {&lblDrainedWeight, &txtDrainedWeight, "Сухой вес:", 6, kNumber3},
      {&lblStackingFactor, &txtStackingFactor, "Коэффициент штабелируемости:", 6, kKeepText},
      {&lblColor, &txtColor, "Цвет:", 32, kKeepText},
      {&lblSize, &txtSize, "Размер:", 32, kKeepText},
      {&lblPercentOfAlcohol, &txtPercentOfAlcohol, "Процент содержания алкоголя в продукте:", 6,
       kNumber3},
      {&lblTemperature, &txtTemperature, "Температура хранения :", 6, kNumber3},
      // Reformatted at every change instead (Connect).
      {&lblCzasRealizacji, &txtCzasRealizacji, "Срок годности (количество дней):", 3, kKeepText}};
  const std::vector<Entry> codes = {
      {&lblKodSprzed, &txtKodSprzed, "Код товара по поставщику:", 14, kKeepText},
      {&lblPKWIU, &txtPKWIU, "Код товара по национальному классификатору:", 32, kKeepText},
      {&lblInternationalClassificationCode, &txtInternationalClassificationCode,
       "Код товара по  международному классификатору:", 32, kKeepText},
      {&lblCertificateOfConformity, &txtCertificateOfConformity, "Сертификат соответствия:", 32,
       kKeepText},
      {&lblHygenicCertificateNumber, &txtHygenicCertificateNumber, "Гигиенический сертификат:", 32,
       kKeepText},
      {&lblLanguageCode, &cboxLanguageCode, "Страна происхождения товара:", 0, kKeepText}};
  // Builds the same ten entries for the TU and DU frames; only the widgets and the pack-size
  // caption differ.
  auto unit_group = [](forms::Label& ean_l, forms::TextBox& ean, forms::Label& type_l,
                       forms::ComboBox& type, forms::Label& pack_l, forms::TextBox& pack,
                       const char* pack_caption, forms::Label& length_l, forms::TextBox& length,
                       forms::Label& weight_l, forms::TextBox& weight, forms::Label& width_l,
                       forms::TextBox& width, forms::Label& gross_l, forms::TextBox& gross,
                       forms::Label& height_l, forms::TextBox& height, forms::Label& drained_l,
                       forms::TextBox& drained, forms::Label& stacking_l,
                       forms::TextBox& stacking) {
    return std::vector<Entry>{
        {&ean_l, &ean, "GTIN:", 14, kKeepText},
        {&type_l, &type, "Тип упаковки(код):", 0, kKeepText},
        {&pack_l, &pack, pack_caption, 6, kNumber3},
        {&length_l, &length, "Глубина:", 10, kNumber3},
        {&weight_l, &weight, "Вес НЕТТО:", 6, kNumber3},
        {&width_l, &width, "Ширина:", 10, kNumber3},
        {&gross_l, &gross, "Вес БРУТТО:", 6, kNumber3},
        {&height_l, &height, "Высота:", 10, kNumber3},
        {&drained_l, &drained, "Сухой вес:", 6, kNumber3},
        {&stacking_l, &stacking, "Коэффициент штабелируемости:", 6, kKeepText}};
  };
  const std::vector<Entry> traded = unit_group(
      lblEANTU, txtEANTU, lblPackageTypeTU, cboxPackageTypeTU, lblUnitPacksizeTU, txtUnitPacksizeTU,
      "Количество потребительских упаковок в торговой единице:", lblLengthTU, txtLengthTU,
      lblWeightTU, txtWeightTU, lblWidthTU, txtWidthTU, lblGrossWeightTU, txtGrossWeightTU,
      lblHeightTU, txtHeightTU, lblDrainedWeightTU, txtDrainedWeightTU, lblStackingFactorTU,
      txtStackingFactorTU);
  const std::vector<Entry> despatch =
      unit_group(lblEANDU, txtEANDU, lblPackageTypeDU, cboxPackageTypeDU, lblUnitPacksizeDU,
                 txtUnitPacksizeDU, "Количество торговых упаковок в единице отгрузки:", lblLengthDU,
                 txtLengthDU, lblWeightDU, txtWeightDU, lblWidthDU, txtWidthDU, lblGrossWeightDU,
                 txtGrossWeightDU, lblHeightDU, txtHeightDU, lblDrainedWeightDU, txtDrainedWeightDU,
                 lblStackingFactorDU, txtStackingFactorDU);
  const std::vector<Entry> hidden = {
      {&lblEANTUProd, &txtEANTUProd, "GTIN (тарговой единицы):", 14, kKeepText},
      {&lblIloscWOpakowaniu, &txtIloscWOpakowaniu,
       "Кол. потребительских ед. в тарговой упаковке:", 6, kNumber3},
      {&lblGrupaRabatowa, &txtGrupaRabatowa, "Скидка:", 6, kNumber3},
      {&lblTypProduktu, &cboxTypProduktu, "Тип товара:", 0, kKeepText},
      {&lblItemType, &cboxItemType, "Тип позиции:", 0, kKeepText},
      {&lblObjetosc, &txtObjetosc, "Обем: ", 10, kNumber3},
      {&lblIloscNaPalecie, &txtIloscNaPalecie, "Количество упаковок в слое паллета:", 6, kNumber3}};

  // kRight equals kLeft + kColumnWidth + 120, giving two columns of frames with a 120 gap between
  // them.
  constexpr int kLeft = 120, kRight = 8400, kColumnWidth = 8160, kFirst = 480;
  // The general frame is laid first. Its bottom (480 + 3240 = 3720) plus a 120 gap becomes the
  // parameters frame's top, 3840.
  const int left_bottom = LayFrame(
      fraParametry, "Параметры товара", kLeft,
      LayFrame(fraOgolne, "Общее описание", kLeft, kFirst, kColumnWidth, 1, general) + 120,
      kColumnWidth, 2, parameters,
      {&cboxItemFunctionCode, &txtStackingFactor, &txtPercentOfAlcohol, &txtCzasRealizacji});
  // The right column stacks codes, TU and DU frames the same way, each starting 120 below the one
  // before.
  const int tu_top =
      LayFrame(fraKody, "Коды, идентификаторы", kRight, kFirst, kColumnWidth, 1, codes) + 120;
  const int du_top = LayFrame(fraTU, "Торговая упаковка", kRight, tu_top, kColumnWidth, 2, traded,
                              {&txtUnitPacksizeTU, &txtStackingFactorTU}) +
                     120;
  const int right_bottom = LayFrame(fraDU, "Упаковка отгрузки", kRight, du_top, kColumnWidth, 2,
                                    despatch, {&txtUnitPacksizeDU, &txtStackingFactorDU});
  // The hidden frame and the unseen fields lie inside the form, so they never size it.
  LayFrame(fraUkryte, "", kLeft, kFirst, kColumnWidth, 1, hidden);
  fraUkryte.SetVisible(false);

  // Below the frames: the note on required fields, the substitute and the buttons.
  const int bottom = std::max(left_bottom, right_bottom) + 120;
  // The width 16680 is kRight + kColumnWidth + 120. The extra 1260 holds the note, the substitute
  // frame, which ends at bottom + 1140, and the buttons.
  SetSize(16680, bottom + 1260);
  lblObowiazkowe.SetCaption("* обязательные поля");
  lblObowiazkowe.Move(kLeft, bottom, 3000, 255);
  fraZamiennik.SetCaption("Zamiennik");
  fraZamiennik.Move(kLeft, bottom + 300, 5160, 840);
  cbxZamiennik.SetCaption("Zamiennik produktu");
  cbxZamiennik.Move(240, bottom + 600, 2400, 255);
  Command1.SetCaption("&Заменяемый товар");
  Command1.Move(2760, bottom + 540, 2400, 375);
  Label24.Move(5400, bottom + 360, 5040, 255);
  txtZamiennik.Move(5400, bottom + 660, 5040, kRowHeight);
  txtZamiennik.SetMaxLength(70);
  txtZamiennik.SetEnabled(false);
  btnDodaj.SetCaption(kCaptionAdd);
  btnDodaj.SetDefault(true);
  btnDodaj.Move(5400, bottom + 600, 1920, 375);
  btnZamknij.SetCaption("Отменить ");
  btnZamknij.SetCancel(true);
  // Pressing cancel does not trigger the validation of the field being left.
  btnZamknij.SetCausesValidation(false);
  btnZamknij.Move(7440, bottom + 600, 1920, 375);
  // Hides the picker pieces and sets OK and cancel to lefts 5400 and 7440, the same values given
  // above, so the form opens without the substitute pieces.
  ChangeVisibleZamiennik(false);

  // Never shown (the form of old carried them below its visible area); the VAT code follows
  // the rate.
  cboxKodVAT.Move(kLeft, bottom, 1200, kRowHeight);
  txtNazwaProdRozszerzona.Move(kLeft, bottom, 7000, 600);
  txtNazwaProdRozszerzona.SetMultiLine(true);
  txtNazwaProdRozszerzona.SetMaxLength(255);
  txtOkresGwarancji.Move(kLeft, bottom, 1200, kRowHeight);
  txtOkresGwarancji.SetMaxLength(20);
  txtOkresGwarancji.SetAlignment(forms::TextAlign::kRight);
  // Hidden here because the loop below does not list this box.
  txtOkresGwarancji.SetVisible(false);
  txtIloscNaWarstwie.Move(kLeft, bottom, 1200, kRowHeight);
  txtIloscNaWarstwie.SetMaxLength(20);
  txtIloscNaWarstwie.SetAlignment(forms::TextAlign::kRight);
  txtKodStawkiCelnej.Move(kLeft, bottom, 1200, kRowHeight);
  txtKodStawkiCelnej.SetMaxLength(20);
  for (forms::Widget* unseen : std::initializer_list<forms::Widget*>{
           &cboxKodVAT, &txtNazwaProdRozszerzona, &txtIloscNaWarstwie, &txtKodStawkiCelnej}) {
    unseen->SetVisible(false);
  }

  // Lengths, alignment and the leave handlers of the labelled fields.
  for (const std::vector<Entry>* group :
       {&general, &parameters, &codes, &traded, &despatch, &hidden}) {
    for (const Entry& entry : *group) {
      auto* box = dynamic_cast<forms::TextBox*>(entry.field);
      if (box == nullptr) continue;
      box->SetMaxLength(entry.max_length);
      // The shelf life and the three stacking factors keep their text on leave, but they hold
      // numbers, so they are right-aligned like the number fields.
      const bool number = entry.tidy.IsNumber() || box == &txtCzasRealizacji ||
                          box == &txtStackingFactor || box == &txtStackingFactorTU ||
                          box == &txtStackingFactorDU;
      if (number) box->SetAlignment(forms::TextAlign::kRight);
      dialog::TidyOnLeave(*box, entry.tidy);
    }
  }
  // These two boxes are in no Entry list, so they get their leave tidying here.
  dialog::TidyOnLeave(txtIloscNaWarstwie, kNumber3);
  dialog::TidyOnLeave(txtOkresGwarancji, kDays);
}

void DlgDodaj::Connect() {
  on_load.Connect([this] { Form_Load(); });
  // Reset on each activation, so ClosedByFrame reports only the latest closing.
  on_activate.Connect([this] { closed_by_frame_ = false; });
  // Any unload request clears bOK. Cancel is never set, so the unload is not refused here.
  on_query_unload.Connect([this](bool& /*cancel*/, int mode) {
    members_.bOK = 0;
    if (mode == forms::kUnloadByFrame) closed_by_frame_ = true;
  });
  // The shelf life is reformatted at each keystroke; setting the same text again raises nothing.
  txtCzasRealizacji.on_change.Connect([this] { dialog::TidyBox(txtCzasRealizacji, kDays); });
  cboxItemFunctionCode.on_click.Connect([this] { cboxItemFunctionCode_Click(); });
  // A pick pairs the code even when the rate's text stays what it was.
  cboxStawkaVAT.on_change.Connect([this] { PairVatCode(); });
  cboxStawkaVAT.on_click.Connect([this] { PairVatCode(); });
  cbxZamiennik.on_click.Connect([this] { ChangeVisibleZamiennik(cbxZamiennik.Value() != 0); });
  Command1.on_click.Connect([this] { Command1_Click(); });
  btnDodaj.on_click.Connect([this] { btnDodaj_Click(); });
  btnZamknij.on_click.Connect([this] { btnZamknij_Click(); });
}

// Runs on each load of the form, so the lists are refilled and the rates re-read with the locale
// of that moment.
void DlgDodaj::Form_Load() {
  // Each list is filled on its own: one that fails is reported and the rest still load.
  const std::vector<std::function<void()>> steps = {
      [this] {
        // The TU/DU flags and the line type start unset on every load, before the roads or
        // Walidacja set them.
        members_.HasTU = false;
        members_.HasDU = false;
        members_.linetype = -1;
      },
      [this] { lists::FillCombo(cboxJednostkaMiary, UnitTable()); },
      [this] { lists::FillCombo(cboxKodVAT, VatCodeTable()); },
      [this] {
        // rate_table_ is rebuilt from rates_ right after rates_ is replaced, because its entries
        // are made from rates_' strings.
        rates_ = VatRateTexts();
        rate_table_.clear();
        for (const std::string& rate : rates_) rate_table_.push_back({rate, rate});
        lists::FillCombo(cboxStawkaVAT, rate_table_);
      },
      [this] { lists::FillCombo(cboxTypProduktu, ProductTypeTable()); },
      [this] { lists::FillCombo(cboxItemType, ItemTypeTable()); },
      [this] { cboxPackageType.Clear(); },
      [this] { lists::FillCombo(cboxLanguageCode, CountryTable()); },
  };
  // Only exceptions derived from std::exception are caught and reported.
  for (const auto& step : steps) {
    try {
      step();
    } catch (const std::exception& e) {
      host()->ShowMessage(forms::MessageBox{e.what(), kLoadTitle, forms::MsgIcon::kCritical,
                                            forms::MsgButtons::kOk});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Modes and visibility

void DlgDodaj::SetAction(std::int32_t action) {
  // 0 enables both unit groups; any other action disables both.
  EnableTUFields(action == 0);
  EnableDUFields(action == 0);
}

void DlgDodaj::EnableTUFields(bool enabled) {
  for (forms::Widget* field : TUFields()) field->SetEnabled(enabled);
}

void DlgDodaj::EnableDUFields(bool enabled) {
  for (forms::Widget* field : DUFields()) field->SetEnabled(enabled);
}

void DlgDodaj::ChangeVisibleAll(int position) {
  // Only positions 1 and 4 enable the fields. Any other value, including -1 for an empty
  // selection, disables them.
  const bool enabled = position == kFunctionChange || position == kFunctionNew;
  forms::Widget* const fields[] = {&txtNazwaProd,
                                   &txtBrandName,
                                   &txtSubBrandName,
                                   &txtVariantName,
                                   &txtFunctionalName,
                                   &txtEANProd,
                                   &txtEANTUProd,
                                   &txtKodSprzed,
                                   &txtKodKup,
                                   &cboxTypProduktu,
                                   &cboxItemType,
                                   &cboxJednostkaMiary,
                                   &txtColor,
                                   &txtSize,
                                   &txtGrupaRabatowa,
                                   &cboxStawkaVAT,
                                   &cboxKodVAT,
                                   &txtPKWIU,
                                   &txtCzasRealizacji,
                                   &cboxLanguageCode,
                                   &txtCertificateOfConformity,
                                   &txtHygenicCertificateNumber,
                                   &txtInternationalClassificationCode,
                                   &cboxPackageType,
                                   &txtWaga,
                                   &txtObjetosc,
                                   &txtDlugosc,
                                   &txtSzerokosc,
                                   &txtWysokosc,
                                   &txtCenaNetto,
                                   &txtIloscNaPalecie,
                                   &txtIloscWOpakowaniu,
                                   &txtIloscMinimalna,
                                   &txtGrossWeight,
                                   &txtDrainedWeight,
                                   &txtTemperature,
                                   &txtPercentOfAlcohol,
                                   &txtStackingFactor};
  for (forms::Widget* field : fields) field->SetEnabled(enabled);
}

void DlgDodaj::ChangeVisibleZamiennik(bool visible) {
  Command1.SetVisible(visible);
  Label24.SetVisible(visible);
  txtZamiennik.SetVisible(visible);
  // The lefts 10560 and 12600 put the buttons to the right of the substitute box, which ends at
  // 10440. The lefts 5400 and 7440 put them back in its place.
  btnDodaj.SetLeft(visible ? 10560 : 5400);
  btnZamknij.SetLeft(visible ? 12600 : 7440);
}

void DlgDodaj::cboxItemFunctionCode_Click() {
  const int position = cboxItemFunctionCode.ListIndex();
  // The picker is offered only for a substitute line when the lookup has products to pick.
  // Otherwise the pieces are hidden, but a substitute already stored in members_ is left as it is.
  if (position == kFunctionSubstitute && lookup_.HasProductsToPick()) {
    ChangeVisibleZamiennik(true);
    members_.ZastNazwa.clear();
    members_.ZastEAN.clear();
    members_.ZastSuppCode.clear();
    members_.ZastBuyerCode.clear();
    // The earlier pick is cleared, with -1 as no product, so it does not carry into this line.
    members_.ZastNumber = -1;
    txtZamiennik.SetText("");
  } else {
    ChangeVisibleZamiennik(false);
  }
  ChangeVisibleAll(position);
}

// The code is hidden, so it follows the rate: a picked or typed rate is a standard rate ("S").
// Only a road selects "E" (for a row that carries it), and that leaves the rate as it was set.
void DlgDodaj::PairVatCode() {
  // Nothing changes for an empty rate, or before Form_Load has filled the code list. Index 0 is
  // "S", the first entry of VatCodeTable.
  if (!cboxStawkaVAT.Text().empty() && cboxKodVAT.ListCount() > 0) cboxKodVAT.SetListIndex(0);
}

// ---------------------------------------------------------------------------------------------
// Code tables

std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  // The combo's text is the fallback for -1, so a typed unit not in the list is still read.
  return lists::SymbolAt(UnitTable(), index, cboxJednostkaMiary.Text());
}
int DlgDodaj::indexJednostkiMiary(const std::string& code) {
  return lists::IndexOfSymbol(UnitTable(), code);
}
std::string DlgDodaj::symbolKodVAT(int index) const {
  return lists::SymbolAt(VatCodeTable(), index, cboxKodVAT.Text());
}
int DlgDodaj::indexKodVAT(const std::string& code) {
  return lists::IndexOfSymbol(VatCodeTable(), code);
}
std::string DlgDodaj::symbolStawkaVAT(int index) const {
  return lists::SymbolAt(rate_table_, index, cboxStawkaVAT.Text());
}
// Not static, because it reads this dialog's rate_table_. A rate matches only when written as the
// load-time normalised text.
int DlgDodaj::indexStawkaVAT(const std::string& rate) const {
  return lists::IndexOfSymbol(rate_table_, rate);
}
std::string DlgDodaj::symbolItemType(int index) const {
  return lists::SymbolAt(ItemTypeTable(), index, cboxItemType.Text());
}
int DlgDodaj::indexItemType(const std::string& code) {
  return lists::IndexOfSymbol(ItemTypeTable(), code);
}
std::string DlgDodaj::symbolTypProduktu(int index) const {
  return lists::SymbolAt(ProductTypeTable(), index, cboxTypProduktu.Text());
}
int DlgDodaj::indexTypProduktu(const std::string& code) {
  return lists::IndexOfSymbol(ProductTypeTable(), code);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void DlgDodaj::Command1_Click() {
  DlgZamiennikProduktu& picker = *picker_;
  picker.FillLists();
  picker.Show(forms::ShowMode::kModal, this);
  // Only a confirmed pick (bOK 1) replaces the stored substitute; a cancelled picker leaves
  // members_ as before.
  if (picker.bOK == 1) {
    members_.ZastNazwa = picker.ZastNazwa;
    members_.ZastEAN = picker.ZastEAN;
    members_.ZastSuppCode = picker.ZastSuppCode;
    members_.ZastBuyerCode = picker.ZastBuyerCode;
    members_.ZastNumber = picker.ZastNumber;
  }
  // The GTIN wins over the supplier's code.
  if (!members_.ZastSuppCode.empty()) {
    Label24.SetCaption("Код заменяемого товара по поставщику");
    txtZamiennik.SetText(members_.ZastSuppCode);
  }
  if (!members_.ZastEAN.empty()) {
    Label24.SetCaption("GTIN заменяемого товара");
    txtZamiennik.SetText(members_.ZastEAN);
  }
}

void DlgDodaj::btnDodaj_Click() {
  // When the check fails the dialog stays open. Otherwise it ends, reporting mode_ through bOK.
  if (Walidacja()) dialog::EndLineDialog(*this, members_.bOK, mode_);
}

// Cancel ends the dialog with no mode.
void DlgDodaj::btnZamknij_Click() { dialog::EndLineDialog(*this, members_.bOK, std::nullopt); }

}  // namespace kvad::catalogue
