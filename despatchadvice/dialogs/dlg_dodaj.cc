/*
 * Runs the dialog that edits one despatch-advice line: product fields, quantities, price, VAT,
 * dates, country, customs declaration parts, and a grid of packages that hold the goods. The
 * constructor lays out and wires the widgets, and Form_Load fills the code lists and the product
 * picker, reusing lists kept in the context when it has them. A change to the shipped quantity or
 * the price recomputes the amount. The package buttons open a modal quantity dialog whose ceiling
 * is the shipped quantity less what the grid already packs. btnDodaj_Click accepts through
 * Walidacja and sets members_.bOK to 1, while closing sets it to 0; both only hide the form.
 */
#include "despatchadvice/dialogs/dlg_dodaj.h"

#include <array>
#include <exception>
#include <optional>
#include <utility>

#include "despatchadvice/common/line_rules.h"
#include "despatchadvice/common/line_values.h"
#include "despatchadvice/common/package_refs.h"
#include "framework/dialog/box_tidy.h"
#include "framework/lists/code_tables.h"
#include "framework/lists/key_press.h"
#include "framework/lists/key_sort.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "invoice/common/code_tables.h"
#include "invoice/common/country_codes.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

constexpr char kErrorPrefix[] = "Произошла ошибка в ";
constexpr char kTitle[] = "KVAD";
// The order matters: symbolKodVAT maps index 0 to the first code and any other index to the
// second, and CheckVAT treats index 1 as the second code.
constexpr std::array<std::string_view, 2> kVatCodes = {"S", "E"};
// CheckVAT treats index 0 as the zero rate and any index from 1 up as a nonzero rate.
constexpr std::array<std::string_view, 3> kVatRates = {"0", "10", "18"};
// Held in PackageColumn order, because ClearPackageGrid writes header c into column c.
constexpr std::array<const char*, 5> kPackageHeaders = {"№ п.п", "ID упаковки", "Описание упаковки",
                                                        "Уровень", "Количество"};
// The columns of the line's package grid.
enum PackageColumn : int {
  // Given width 0 by LayOutPackageGrid, so it stays hidden; Command1_Click puts the row number
  // here through AddItem.
  kPackOrdinal = 0,
  kPackId = 1,
  kPackDescription = 2,
  kPackLevel = 3,
  kPackQuantity = 4,
  // Both a column count and an index bound: it sizes kWidths and limits the header loop and the
  // fields StringToGrid copies.
  kPackageCols = 5,
};
// The two partners that accept more than they ordered.
constexpr std::array<std::string_view, 2> kOverDeliveryPartners = {"2938150627489",
                                                                   "2918356204714"};

// Passes no warnings target, so callers can compare and subtract box texts without a message on
// bad input.
numbers::Decimal Silent(std::string text) {
  return numbers::MyDecimal(text, /*warnings=*/nullptr);  // 0 stands for no value here
}

}  // namespace

// members_ binds to *context_.members, so the context must carry a members object that outlives
// the dialog.
DlgDodaj::DlgDodaj(container::Container& container, LineDialogContext context)
    : Form("DlgDodaj", &container),
      container_(container),
      context_(std::move(context)),
      members_(*context_.members),
      picker_(container,
              {cboxEANProd, txtlEANProdWart, cboxNazwaProd, txtNazwaProdWart, cboxKodAPP, txtKodKup,
               cboxKodSprzed, txtKodSprzed},
              {.fill = [this](int, const order::PickerProduct& p) { setFieldsValues(p); },
               // The product word runs into the prefix, and the name brings its own blank.
               .error_title =
                   [](std::string_view handler) {
                     return std::string(kTitle) + kErrorPrefix + " " + std::string(handler);
                   }},
              context_.log),
      quantity_dialog_([&container] { return std::make_unique<DlgdodajPule>(container); }) {
  SetCaption("Добавь продукт");
  Layout();
  ConnectHandlers();
  on_load.Connect([this] { Form_Load(); });
  // Only a close through the frame marks the line as not accepted; cancel is left untouched, so
  // the unload goes ahead.
  on_query_unload.Connect([this](bool& /*cancel*/, int mode) {
    if (mode == forms::kUnloadByFrame) {
      members_.bOK = 0;
      closed_by_frame_ = true;
    }
  });
}

void DlgDodaj::Layout() {
  SetSize(11400, 8400);
  lblPozycjaTow.SetCaption("Номер товарной позиции");
  lblPozycjaTow.SetFontBold(true);
  lblPozycjaTow.Move(120, 120, 6000, 255);
  struct Row {
    forms::Label* label;
    const char* caption;
    forms::Widget* list;
    forms::Widget* field;
  };
  const Row rows[] = {
      {&lblEANProd, "Штрих-код товара:", &cboxEANProd, &txtlEANProdWart},
      {&lblNazwaProd, "Наименование товара:", &cboxNazwaProd, &txtNazwaProdWart},
      {&lblKodKup, "Код товара у покупателя:", &cboxKodAPP, &txtKodKup},
      {&lblKodSprzed, "Код товара у продавца:", &cboxKodSprzed, &txtKodSprzed},
  };
  // Four product rows, 390 apart from 480, leave y at 480 + 4 * 390 = 2040.
  int y = 480;
  for (const Row& row : rows) {
    row.label->SetCaption(row.caption);
    row.label->Move(120, y + 30, 2500, 255);
    row.list->Move(2700, y, 4000, 315);
    row.field->Move(6800, y, 4400, 315);
    y += 390;
  }
  forms::HoldFreeText({&cboxNazwaProd, &txtNazwaProdWart});
  const Row pairs[] = {
      {&lblIloscZam, "Количество заказа:", &txtIloscZam, nullptr},
      {&lblIloscPotw, "Количество отгружено:", &txtIloscPotw, nullptr},
      {&lblJednostkaMiary, "Единица измерения:", &cboxJednostkaMiary, nullptr},
      {&lblCenaNetto, "Цена за единицу без НДС:", &txtCenaNetto, nullptr},
      {&lblAmount, "Сумма без НДС:", &txtAmount, nullptr},
      {&lblStawkaVAT, "Ставка НДС в %:", &cboxStawkaVAT, nullptr},
      {&lblKodVAT, "Код ставки НДС:", &cboxKodVAT, nullptr},
      {&lblProdDate, "Дата изготовления:", &dtProdDate, nullptr},
      {&lblExpiryDate, "Срок годности:", &dtExpiryDate, nullptr},
      {&lblCountry, "Код страны производителя:", &comboCountry, nullptr},
  };
  for (size_t i = 0; i < std::size(pairs); ++i) {
    // The pairs fill two columns: even indexes go left at 120 and odd ones right at 5760, so the
    // ten entries take five rows.
    const int x = i % 2 == 0 ? 120 : 5760;
    const int row_y = y + static_cast<int>(i / 2) * 390;
    pairs[i].label->SetCaption(pairs[i].caption);
    pairs[i].label->Move(x, row_y + 30, 2500, 255);
    pairs[i].list->Move(x + 2580, row_y, 2400, 315);
  }
  // Moves y past those five rows: 2040 + 5 * 390 = 3990.
  y += 5 * 390;
  // The country box, placed by the loop in the right column of the last pair row, is moved again
  // and narrowed so the ISO button fits beside it.
  comboCountry.Move(8340, y - 390, 2000, 315);
  btnISOcodes.SetCaption("ISO");
  btnISOcodes.Move(10400, y - 390, 800, 315);
  lblCDN.SetCaption("ГТД:");
  lblCDN.Move(120, y + 30, 2500, 255);
  // The customs declaration is entered in four parts, the second being a date picker in ddMMyy
  // form.
  txtCDN1.Move(2700, y, 1500, 315);
  dpCDN2.Move(4300, y, 1400, 315);
  txtCDN3.Move(5800, y, 1400, 315);
  txtCDN4.Move(7300, y, 1400, 315);
  y += 480;
  fraPackages.SetCaption("Секция упаковки");
  fraPackages.Move(120, y, 11100, 2400);
  grdPozycje.Move(240, y + 300, 8000, 1900);
  Command1.SetCaption("Добавить");
  Command2.SetCaption("Удалить");
  Command3.SetCaption("Изменить");
  Command1.Move(8400, y + 300, 2700, 375);
  Command2.Move(8400, y + 780, 2700, 375);
  Command3.Move(8400, y + 1260, 2700, 375);
  lblPackedQuantity.SetCaption("Упакованное количество:");
  // The value under its caption: beside it, a long caption and the value run into each other.
  lblPackedQuantity.Move(8400, y + 1740, 2700, 255);
  lblPackedQuantityValue.Move(8400, y + 2010, 2700, 255);
  // Moves past the 2400-high package frame and a gap to the button row.
  y += 2520;
  btnDodaj.SetCaption("&Добавить");
  btnDodaj.Move(8160, y, 1440, 375);
  btnDodaj.SetDefault(true);
  btnZamknij.SetCaption("&Назад");
  btnZamknij.Move(9720, y, 1440, 375);
  btnZamknij.SetCancel(true);
  for (forms::TextBox* number : {&txtIloscZam, &txtIloscPotw, &txtCenaNetto, &txtAmount})
    number->SetAlignment(forms::TextAlign::kRight);
  dtProdDate.SetFormat(forms::DateFormat::kCustom);
  dtProdDate.SetCustomFormat("yyyy-MM-dd");
  dtExpiryDate.SetFormat(forms::DateFormat::kCustom);
  dtExpiryDate.SetCustomFormat("yyyy-MM-dd");
  // The check box lets the expiry date hold no value, which SetExpiryFromProduction uses when no
  // expiry can be computed.
  dtExpiryDate.SetCheckBox(true);
  dpCDN2.SetFormat(forms::DateFormat::kCustom);
  dpCDN2.SetCustomFormat("ddMMyy");
}

void DlgDodaj::ConnectHandlers() {
  cboxNazwaProd.on_key_press.Connect(
      [](int& key_ascii) { key_ascii = lists::AnsiKeyToUnicode(key_ascii); });
  // The argument tells CheckVAT which box was clicked: 0 for the code, 1 for the rate.
  cboxKodVAT.on_click.Connect([this] { CheckVAT(0); });
  cboxStawkaVAT.on_click.Connect([this] { CheckVAT(1); });
  // Both quantities are tidied to three decimals when the box is left.
  for (forms::TextBox* quantity : {&txtIloscZam, &txtIloscPotw})
    dialog::TidyOnLeave(*quantity, dialog::TrimmedNumberTidy(3));
  // The price keeps its own decimals (two at least); the amount is shown with two.
  dialog::TidyOnLeave(txtCenaNetto, dialog::TrimmedKeptNumberTidy(2));
  dialog::TidyOnLeave(txtAmount, dialog::TrimmedNumberTidy(2));
  // The shipped quantity drives both the amount and the free quantity, so the package buttons are
  // re-enabled here too.
  txtIloscPotw.on_change.Connect([this] {
    txtAmount.SetText(MyCalculateAmount());
    SetButtons();
  });
  txtCenaNetto.on_change.Connect([this] { txtAmount.SetText(MyCalculateAmount()); });
  // Each new production date recomputes the expiry date from the product's stored period.
  dtProdDate.on_change.Connect([this] { SetExpiryFromProduction(); });
  dialog::PadCdnPartsOnLeave(CustomsBoxes());
  btnISOcodes.on_click.Connect(
      [this] { invoice::PickCountryInto(comboCountry, context_.countries, *this); });
  btnDodaj.on_click.Connect([this] { btnDodaj_Click(); });
  btnZamknij.on_click.Connect([this] { btnZamknij_Click(); });
  Command1.on_click.Connect([this] { Command1_Click(); });
  Command2.on_click.Connect([this] { Command2_Click(); });
  Command3.on_click.Connect([this] { Command3_Click(); });
}

void DlgDodaj::Trace(std::string_view message) const {
  // Logging is skipped when the context has no log.
  if (context_.log != nullptr) context_.log->WriteLogLine(message, debuglog::kLevelTrace);
}

// ---------------------------------------------------------------------------------------------
// Load and the dictionary

void DlgDodaj::Form_Load() {
  // Reset on each load, because the dialog can be hidden and shown again after a frame close.
  closed_by_frame_ = false;
  Trace("Form_Load start");
  try {
    // The wait cursor lasts only for the try block; a failure at any step shows a critical message
    // and skips the steps after it.
    container::WaitCursor wait(container_);
    picker_.ResetSyncMode();
    lists::FillCombo(cboxJednostkaMiary, invoice::UnitTable());
    lists::FillCombo(comboCountry, invoice::CountryShortList());
    cboxKodVAT.Clear();
    // Items are added in array order so that list indexes match kVatCodes and kVatRates.
    for (std::string_view code : kVatCodes) cboxKodVAT.AddItem(std::string(code));
    cboxStawkaVAT.Clear();
    for (std::string_view rate : kVatRates) cboxStawkaVAT.AddItem(std::string(rate));
    LayOutPackageGrid();
    Trace("Form_Load utworzono obiekty MSXML2 ");
    ShowDictionary();
  } catch (const std::exception& e) {
    container_.Message(e.what(), std::string(kErrorPrefix) + "Form_Load() (Dodaj)",
                       forms::MsgIcon::kCritical);
  }
  Trace("Form_Load zmiana kursora na poczatkowy");
}

void DlgDodaj::LayOutPackageGrid() {
  grdPozycje.SetCols(kPackageCols);
  grdPozycje.SetFixedCols(0);
  constexpr int kWidths[kPackageCols] = {0, 0, 4605, 950, 2200};
  for (int c = 0; c < kPackageCols; ++c) grdPozycje.SetColWidth(c, kWidths[c]);
  grdPozycje.SetColAlignment(kPackId, forms::CellAlign::kCenterCenter);
  grdPozycje.SetColAlignment(kPackLevel, forms::CellAlign::kCenterCenter);
  grdPozycje.SetColAlignment(kPackQuantity, forms::CellAlign::kRightCenter);
  ClearPackageGrid();
}

const xml::Document* DlgDodaj::EnableProductLists() {
  // With no catalogue callback, or a callback that yields null, the four product lists are
  // disabled and nothing is loaded.
  const xml::Document* catalogue = context_.catalogue ? context_.catalogue() : nullptr;
  forms::ComboBox* lists[] = {&cboxNazwaProd, &cboxEANProd, &cboxKodAPP, &cboxKodSprzed};
  for (forms::ComboBox* list : lists) list->SetEnabled(catalogue != nullptr);
  return catalogue;
}

void DlgDodaj::ShowDictionary() {
  // Lists kept from an earlier load are shown as they are, without reading the catalogue again.
  const bool kept = context_.kept_lists != nullptr && *context_.kept_lists != nullptr;
  if (!kept) return LoadDictionary();
  if (EnableProductLists() != nullptr) picker_.Show(*context_.kept_lists);
}

void DlgDodaj::LoadDictionary() {
  const xml::Document* catalogue = EnableProductLists();
  if (catalogue == nullptr) return;
  Trace("Form_Load start przetwarzania slownika produktow");
  const xml::Node root = catalogue->Root();
  // Only a root of this name fills the picker; any other root leaves the lists enabled but empty
  // and keeps nothing.
  if (root && root.Name() == "Document-ProductCatalogue") {
    picker_.Fill(order::ReadCatalogueLines(root), context_.language);
    // The built lists are stored back in the context, so the next ShowDictionary takes the kept
    // path.
    if (context_.kept_lists != nullptr) *context_.kept_lists = picker_.Lists();
  }
  Trace("Form_Load przetworzono slownik produktow");
}

void DlgDodaj::setFieldsValues(const order::PickerProduct& p) {
  // Any failure inside is reported in an error box titled with the prefix and the handler name.
  forms::RunWithErrorBox(
      &container_, [&] { return std::string(std::string(kErrorPrefix) + " setFieldsValues()"); },
      [&] {
        txtKodSprzed.SetText(p.supplier_code);
        txtKodKup.SetText(p.buyer_code);
        const int unit = indexJednostkiMiary(p.unit_code);
        // A unit symbol that is not in the unit table is shown as typed text instead of a list
        // choice.
        if (unit < 0) {
          cboxJednostkaMiary.SetText(p.unit_code);
        } else {
          cboxJednostkaMiary.SetListIndex(unit);
        }
        txtCenaNetto.SetText(PriceAsShown(p.net_price));
        // Set after the price, so the amount uses the new price with the current shipped quantity.
        txtAmount.SetText(MyCalculateAmount());
        ShowRate(p.tax_rate);
        cboxKodVAT.SetListIndex(indexKodVAT(p.tax_category_code));
        // The period must be stored before SetExpiryFromProduction, which reads members_.Period
        // and members_.PeriodFormat.
        members_.Period = p.period;
        members_.PeriodFormat = p.period_format;
        SetExpiryFromProduction();
        members_.weight = p.weight;
      });
}

void DlgDodaj::SetExpiryFromProduction() {
  const std::string expiry = MyCalculateExpiryDate();
  // An empty result leaves the expiry picker with no value.
  if (!expiry.empty()) {
    dtExpiryDate.SetValueText(expiry);
  } else {
    dtExpiryDate.SetValue(numbers::PickerToday());
    dtExpiryDate.SetValue(std::nullopt);
  }
}

// ---------------------------------------------------------------------------------------------
// Code lists and computed fields

std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  return lists::SymbolAt(invoice::UnitTable(), index, cboxJednostkaMiary.Text());
}

int DlgDodaj::indexJednostkiMiary(std::string_view symbol) const {
  return lists::IndexOfSymbol(invoice::UnitTable(), symbol);
}

std::string DlgDodaj::symbolKodVAT(int index) const {
  // -1 (nothing chosen) returns the typed text; 0 gives "S" and any other index gives "E".
  if (index == -1) return cboxKodVAT.Text();
  return index == 0 ? "S" : "E";
}

int DlgDodaj::indexKodVAT(std::string_view symbol) const {
  return lists::IndexOfSymbol(kVatCodes, symbol);
}

std::string DlgDodaj::symbolStawkaVAT(int index) const {
  return lists::SymbolAt(kVatRates, index, cboxStawkaVAT.Text());
}

int DlgDodaj::indexStawkaVAT(std::string_view symbol) const {
  return lists::IndexOfSymbol(kVatRates, symbol);
}

void DlgDodaj::ShowRate(const std::string& rate) {
  // A rate missing from kVatRates clears the list choice and is shown as typed text.
  const int index = indexStawkaVAT(rate);
  if (index < 0) {
    cboxStawkaVAT.SetListIndex(-1);
    cboxStawkaVAT.SetText(rate);
  } else {
    cboxStawkaVAT.SetListIndex(index);
  }
}

void DlgDodaj::CheckVAT(int source) {
  // Picking the second code forces the zero rate, and picking a nonzero rate forces the first
  // code; any other choice changes nothing.
  if (source == 0 && cboxKodVAT.ListIndex() == 1) {
    cboxStawkaVAT.SetListIndex(0);
  } else if (source == 1 && cboxStawkaVAT.ListIndex() >= 1) {
    cboxKodVAT.SetListIndex(0);
  }
}

void DlgDodaj::ReDimSplitArrays(long /*size*/) {}

std::string DlgDodaj::MyCalculateAmount() const {
  // Computed from the shipped quantity, not the ordered one, as box texts.
  return LineAmount(txtIloscPotw.Text(), txtCenaNetto.Text());
}

std::string DlgDodaj::MyCalculateExpiryDate() const {
  // When the picker holds no value, the date it displays is used instead.
  const forms::DateTime made = dtProdDate.Value().value_or(dtProdDate.Displayed());
  return CalcExpiryDate(numbers::CalendarDate(made), members_.Period, members_.PeriodFormat);
}

std::int16_t DlgDodaj::IndexGrdPozycje(int r, int c) const {
  // Row-major cell index: for example r = 3, c = 4 on a five-column grid gives 3 * 5 + 4 = 19;
  // anything outside the int16 range throws.
  const long index = static_cast<long>(r) * grdPozycje.Cols() + c;
  if (index < INT16_MIN || index > INT16_MAX) throw std::overflow_error("Overflow");
  return static_cast<std::int16_t>(index);
}

// ---------------------------------------------------------------------------------------------
// Accepting and closing

void DlgDodaj::Refuse(const char* text, forms::MsgIcon icon, forms::Widget* focus) {
  container_.Message(text, kTitle, icon);
  // Focus moves only when a widget is given and can take it.
  if (focus != nullptr && focus->CanTakeFocus()) focus->SetFocus();
}

bool DlgDodaj::Walidacja() {
  using forms::MsgIcon;
  // Raises the box's validate event first, so handlers connected to it act on the text before it
  // is checked; the cancel flag is ignored.
  auto validate = [](forms::Widget& box) {
    bool cancel = false;
    box.on_validate.Raise(cancel);
  };
  // Checks run in order and stop at the first failure, which is shown with focus on the box at
  // fault.
  if (!numbers::IsLocaleNumber(txtlEANProdWart.Text())) {
    Refuse("Стоимость для поля 'Штрих-код товара' есть ошибочная или отсутсвует",
           MsgIcon::kCritical, &txtlEANProdWart);
    return false;
  }
  // The quantities as the line check takes them, so that what is accepted here is saved and
  // sent: neither below 0.
  validate(txtIloscZam);
  // The ordered quantity may be empty, but the shipped quantity below must be valid.
  if (!txtIloscZam.Text().empty() && !IsShownQuantity(txtIloscZam.Text())) {
    Refuse("Неправильно количество в поле 'Количество заказа'", MsgIcon::kCritical, &txtIloscZam);
    return false;
  }
  validate(txtIloscPotw);
  if (!IsShownQuantity(txtIloscPotw.Text())) {
    Refuse("Стоимость для поля 'Количество отгружено' есть ошибочная или отсутсвует",
           MsgIcon::kCritical, &txtIloscPotw);
    return false;
  }
  if (!txtIloscZam.Text().empty()) {
    const std::string partner = context_.partner_iln ? context_.partner_iln() : "";
    // Partners are matched by the identifier from the context; with no callback the partner is
    // empty and never exempt.
    const bool exempt = partner == kOverDeliveryPartners[0] || partner == kOverDeliveryPartners[1];
    if (!exempt &&
        Silent(text::Trim(txtIloscPotw.Text())) > Silent(text::Trim(txtIloscZam.Text()))) {
      Refuse("Подтверждённое количество больше заказанного количества товара", MsgIcon::kCritical,
             &txtIloscPotw);
      return false;
    }
  }
  // Negative when more is packed than shipped, for example shipped 5 with 6 packed gives -1.
  if (GetMaxQuantity().IsNegative()) {
    Refuse(kBelowPackedText, MsgIcon::kCritical, nullptr);
    return false;
  }
  validate(txtCenaNetto);
  if (!txtCenaNetto.Text().empty() && !numbers::IsLocaleNumber(txtCenaNetto.Text())) {
    Refuse("Неправильно количество в поле 'Цена за единицу без НДС'", MsgIcon::kCritical,
           &txtCenaNetto);
    return false;
  }
  validate(txtAmount);
  if (!txtAmount.Text().empty() && !numbers::IsLocaleNumber(txtAmount.Text())) {
    Refuse("Неправильно количество в поле 'Сумма без НДС'", MsgIcon::kCritical, &txtAmount);
    return false;
  }
  // The parts as the line check wants them, so that what is accepted here is saved and sent.
  if (forms::TextBox* part = opened_customs.PartAtFault(CustomsBoxes())) {
    Refuse("ГТД - обязательный", MsgIcon::kExclamation, part);
    return false;
  }
  const invoice::IsoCodeCheck country =
      invoice::CheckCountry(context_.countries, comboCountry.Text());
  if (!country.found) {
    Refuse(invoice::kMsgBadIsoCode, MsgIcon::kExclamation, nullptr);
    return false;
  }
  // On success the typed country is replaced by the code the check found.
  comboCountry.SetText(country.code);
  return true;
}

void DlgDodaj::btnDodaj_Click() {
  if (!Walidacja()) return;
  members_.bOK = 1;
  const std::string code = comboCountry.Text();
  // A two-letter code found in the country table is added to the list as "(code)name", for example
  // "(AB)N", unless an entry comparing equal in the context language is already there.
  if (text::Length(code) == 2) {
    for (const invoice::CountryCode& country : invoice::CountryCodes()) {
      if (country.code != code) continue;
      const std::string entry = "(" + code + ")" + std::string(country.name);
      bool listed = false;
      for (int i = 0; i < comboCountry.ListCount() && !listed; ++i)
        listed = lists::CompareText(comboCountry.List(i), entry, context_.language) == 0;
      if (!listed) comboCountry.AddItem(entry);
      break;
    }
  }
  if (cboxNazwaProd.Enabled() && cboxNazwaProd.CanTakeFocus()) cboxNazwaProd.SetFocus();
  // The package buttons are enabled only when the context has packages, so the warning appears
  // only then; it informs and does not stop the accept.
  if (Command1.Enabled() || Command3.Enabled()) {
    // The packages as they hold the goods, to the last decimal, as the save counts them.
    if (Silent(txtIloscPotw.Text()) > PackedQuantity())
      container_.Message("Отгруженный товар упакован не полностью", "DesAdvPcRU",
                         forms::MsgIcon::kNone);
  }
  // Hidden, not unloaded, so the caller can still read the fields and members_.bOK.
  Hide();
}

void DlgDodaj::btnZamknij_Click() {
  // Marks the line as not accepted before hiding.
  members_.bOK = 0;
  if (cboxNazwaProd.Enabled() && cboxNazwaProd.CanTakeFocus()) cboxNazwaProd.SetFocus();
  Hide();
}

// ---------------------------------------------------------------------------------------------
// The package section

void DlgDodaj::ClearPackageGrid() {
  grdPozycje.Clear();
  // Leaves the header row and one empty data row; an empty ID in row 1 is read elsewhere as "no
  // packages".
  grdPozycje.SetRows(2);
  for (int c = 0; c < kPackageCols; ++c) {
    grdPozycje.SetTextMatrix(0, c, kPackageHeaders[static_cast<size_t>(c)]);
    // Each header cell is selected in turn because the alignment and bold calls act on the current
    // cell.
    grdPozycje.SetRow(0);
    grdPozycje.SetCol(c);
    grdPozycje.SetCellAlignment(forms::CellAlign::kCenterCenter);
    grdPozycje.SetCellFontBold(true);
  }
  // Row 1 is left current, so Command2_Click and Command3_Click act on it by default.
  grdPozycje.SetRow(1);
}

std::string DlgDodaj::GridToString() const {
  try {
    // The empty placeholder row saves as an empty string.
    if (grdPozycje.Rows() == 2 && grdPozycje.TextMatrix(1, kPackId).empty()) return "";
    std::string out;
    for (int r = 1; r < grdPozycje.Rows(); ++r) {
      if (r > 1) out += kEntrySeparator;
      // Each row is saved as ID, description, level and quantity joined by kFieldSeparator, with
      // kEntrySeparator between rows; the ordinal column is not saved.
      out += grdPozycje.TextMatrix(r, kPackId) + kFieldSeparator +
             grdPozycje.TextMatrix(r, kPackDescription) + kFieldSeparator +
             grdPozycje.TextMatrix(r, kPackLevel) + kFieldSeparator +
             grdPozycje.TextMatrix(r, kPackQuantity);
    }
    return out;
  } catch (const std::exception&) {
    // Any failure while reading the grid saves as an empty string.
    return "";
  }
}

void DlgDodaj::StringToGrid(const std::string& refs) {
  try {
    ClearPackageGrid();
    const std::vector<std::vector<std::string>> entries = SplitPackRefs(refs);
    // An empty or unsplittable string leaves the cleared grid with its empty placeholder row.
    if (entries.empty()) return;
    grdPozycje.SetRows(static_cast<int>(entries.size()) + 1);
    for (size_t i = 0; i < entries.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      // Fields go to the columns from kPackId on, at most four per entry; extra fields are dropped
      // and the ordinal column stays empty.
      for (size_t f = 0; f < entries[i].size() && f < size_t{kPackageCols - kPackId}; ++f)
        grdPozycje.SetTextMatrix(row, kPackId + static_cast<int>(f), entries[i][f]);
    }
  } catch (const std::exception&) {
    // A failure partway through leaves a cleared grid rather than a partly filled one.
    ClearPackageGrid();
  }
}

numbers::Decimal DlgDodaj::GetMaxQuantity() {
  Trace("GetMaxQuantity lblPackedQuantityValue = " + lblPackedQuantityValue.Caption());
  Trace("GetMaxQuantity txtIloscPotw = " + txtIloscPotw.Text());
  // The free quantity reads the packed label, not the grid: shipped 10 with the label at 7.5 gives
  // 2.5. The label changes only in RefreshPackedQuantity, so after StringToGrid it keeps its old
  // value until that runs.
  return Silent(text::Trim(txtIloscPotw.Text())) - Silent(lblPackedQuantityValue.Caption());
}

numbers::Decimal DlgDodaj::PackedQuantity() const {
  // Each quantity as it stands, never rounded before the sum; a text that is no number adds 0.
  numbers::Decimal sum;
  // Row 0 is the header and is skipped.
  for (int r = 1; r < grdPozycje.Rows(); ++r) {
    const std::optional<numbers::Decimal> quantity =
        numbers::DecimalWithEitherSeparator(grdPozycje.TextMatrix(r, kPackQuantity));
    if (quantity) sum = sum + *quantity;
  }
  return sum;
}

void DlgDodaj::RefreshPackedQuantity() {
  // Shown with three decimals, which is the text GetMaxQuantity reads back.
  lblPackedQuantityValue.SetCaption(PackedQuantity().Text(3));
}

void DlgDodaj::SetButtons() {
  const numbers::Decimal k = GetMaxQuantity();
  const numbers::Decimal x = Silent(text::Trim(txtIloscPotw.Text()));
  const int packages = context_.package_count ? context_.package_count() : 0;
  // Add needs at least one package and some free quantity. Remove and Change need something
  // packed: for example shipped 10 with nothing packed gives k = 10 = x, so both stay off.
  Command1.SetEnabled(packages >= 1 && k > numbers::Decimal());
  Command2.SetEnabled(packages >= 1 && !(x == k));
  Command3.SetEnabled(packages >= 1 && !(x == k));
  Trace("SetButtons k = " + k.Text(3));
  Trace("SetButtons x = " + x.Text(3));
}

bool DlgDodaj::AskPackage(const std::string& caption, const std::string& button,
                          const numbers::Decimal& maximum, const std::string& quantity,
                          const std::string& description) {
  DlgdodajPule& d = QuantityDialog();
  d.SetCaption(caption);
  d.btnDodaj.SetCaption(button);
  d.txtQuantity.SetText("");
  d.cboxPackages.Clear();
  const int packages = context_.package_count ? context_.package_count() : 0;
  // Lists at most package_count descriptions, and never more than the context's description list
  // holds.
  for (int i = 0; i < packages && context_.packages != nullptr &&
                  i < static_cast<int>(context_.packages->descriptions.size());
       ++i)
    d.cboxPackages.AddItem(context_.packages->descriptions[static_cast<size_t>(i)]);
  if (d.cboxPackages.ListCount() > 0) d.cboxPackages.SetListIndex(0);
  if (!description.empty()) {
    // A matching description overrides the first-item default; if several match, the last one
    // wins.
    for (int i = 0; i < d.cboxPackages.ListCount(); ++i)
      if (d.cboxPackages.List(i) == description) d.cboxPackages.SetListIndex(i);
  }
  // The range is set before the quantity text is filled in.
  d.SetRange(maximum);
  d.txtQuantity.SetText(quantity);
  d.Show(forms::ShowMode::kModal, this);
  const bool accepted = d.bOK == 1;
  // Closed by its frame the dialog is unloaded and made anew at the next use.
  if (!d.Visible() && d.bOK == 0) quantity_dialog_.Unload();
  return accepted;
}

void DlgDodaj::WriteChosenPackage(int row) {
  DlgdodajPule& d = QuantityDialog();
  // Reads the choice left in the quantity dialog, so it is called only after AskPackage returns
  // true.
  const auto chosen = static_cast<size_t>(d.cboxPackages.ListIndex());
  const PackageLists& lists = *context_.packages;
  grdPozycje.SetTextMatrix(row, kPackId, lists.ids[chosen]);
  grdPozycje.SetTextMatrix(row, kPackDescription, lists.descriptions[chosen]);
  grdPozycje.SetTextMatrix(row, kPackLevel, std::to_string(lists.levels[chosen]));
  // The quantity is stored trimmed and normalized to three decimals.
  grdPozycje.SetTextMatrix(row, kPackQuantity,
                           numbers::NormalizedNumber(text::Trim(d.txtQuantity.Text()), 3));
  grdPozycje.SetRow(row);
}

void DlgDodaj::Command1_Click() {
  const numbers::Decimal free = GetMaxQuantity();
  // The free quantity is both the ceiling and the suggested quantity.
  const bool accepted = AskPackage("Добавь товар в упаковку", "&Добавить", free, free.Text(3), "");
  if (accepted) {
    int row = 1;
    // The empty placeholder row is filled in place; otherwise a row is appended, numbered by its
    // index, so a grid with a header and two rows gets row 3 with ordinal "3".
    if (!(grdPozycje.Rows() == 2 && grdPozycje.TextMatrix(1, kPackId).empty())) {
      row = grdPozycje.Rows();
      grdPozycje.AddItem(std::to_string(row));
    }
    WriteChosenPackage(row);
    RefreshPackedQuantity();
    SetButtons();
  }
  // Focus returns to the grid whether or not the package was added.
  if (grdPozycje.CanTakeFocus()) grdPozycje.SetFocus();
}

void DlgDodaj::Command2_Click() {
  // With a single data row the grid is cleared back to its placeholder, so it always keeps row 1.
  if (grdPozycje.Rows() == 2) {
    ClearPackageGrid();
  } else {
    grdPozycje.RemoveItem(grdPozycje.Row());
  }
  if (grdPozycje.CanTakeFocus()) grdPozycje.SetFocus();
  RefreshPackedQuantity();
  SetButtons();
}

void DlgDodaj::Command3_Click() {
  // A sole data row is always row 1; otherwise the current row is changed.
  const int row = grdPozycje.Rows() == 2 ? 1 : grdPozycje.Row();
  const numbers::Decimal in_row = Silent(grdPozycje.TextMatrix(row, kPackQuantity));
  // The row's own quantity is freed while it is edited, so free 2 and a row of 3 give a ceiling of
  // 5; the row's description is preselected.
  if (AskPackage("Изменить упаковку, к которой приписан товар", "&Подтвердить",
                 GetMaxQuantity() + in_row, in_row.Text(3),
                 grdPozycje.TextMatrix(row, kPackDescription)))
    WriteChosenPackage(row);
  // The label and buttons are refreshed even when the change is cancelled.
  RefreshPackedQuantity();
  SetButtons();
}

}  // namespace kvad::despatch
