#include "invoice/dialogs/dlg_dodaj.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/dialog/box_tidy.h"
#include "framework/dialog/cdn_boxes.h"
#include "framework/grid/column_walk.h"
#include "framework/lists/combo_sync.h"
#include "framework/lists/ean_list.h"
#include "framework/lists/key_press.h"
#include "framework/lists/name_list.h"
#include "framework/lists/product_lists.h"
#include "framework/log/debug_log.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "invoice/common/code_tables.h"
#include "invoice/common/rate_list.h"
#include "invoice/dialogs/invoice_layout.h"
#include "invoice/dialogs/line_fields.h"
#include "platform/container/container.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

constexpr char kTitle[] = "KVAD";
constexpr char kAddCaption[] = "&Dodaj";

// Field messages of the line check.
constexpr char kMsgNoEan[] = "Не задано поле 'EAN продукта'";
constexpr char kMsgBadEan[] = "Некорректное значение поля 'EAN продукта'";
constexpr char kMsgNoName[] = "Не задано поле 'Название продукта'";
constexpr char kMsgBadName[] = "Некорректное значение поля 'Название продукта'";
constexpr char kMsgBadBuyerCode[] = "Некорректное значение поля 'Внутренний код покупателя'";
constexpr char kMsgNoSupplierCode[] = "Не задано поле 'Внутренний код продавца'";
constexpr char kMsgBadSupplierCode[] = "Некорректное значение поля 'Внутренний код продавца'";
constexpr char kMsgNetAmount[] = "Некорректное значение поля 'Сума без НДС'";
constexpr char kMsgGrossAmount[] = "Некорректное значение поля 'Сума с НДС'";
constexpr char kMsgUnit[] = "Не задано поле 'Единица измерения'";
constexpr char kMsgBadUnit[] = "Некорректное значение поля 'Единица измерения'";
constexpr char kMsgCdn[] = "ГТД - обязательный";

constexpr int kQuantityDecimals = 3;
constexpr int kPriceDecimals = 5;
constexpr int kAmountDecimals = 3;
constexpr int kDocumentDecimals = 2;  // a line's amounts are billed in kopecks

// A number box that holds a number too large for it: a number in the user's form that written
// with the box's decimals passes the reach of a number. (A text past that reach is no number: its
// own check refuses it.)
bool Overflows(const std::string& text, int decimals) {
  const std::optional<numbers::Decimal> value = numbers::ToLocaleDecimal(text);
  return value && !FitsNumberBox(*value, decimals);
}

// A number box holding a number that fits it.
bool HoldsNumber(const std::string& text, int decimals) {
  const std::optional<numbers::Decimal> value = numbers::ToLocaleDecimal(text);
  return value && FitsNumberBox(*value, decimals);
}

// An amount as a line keeps it: its exact value rounded once to kopecks.
numbers::Decimal LineAmount(const numbers::Decimal& exact) {
  return exact.Rounded(kDocumentDecimals);
}

// An amount as its box shows it. One past the reach of a number is written whole: it is then no
// number, and the line's check refuses it.
std::string AmountText(const numbers::Decimal& amount) { return amount.Text(kAmountDecimals); }

// A number box holding a number that fits it and is not below 0.
bool HoldsLineNumber(const std::string& text, int decimals) {
  return HoldsNumber(text, decimals) && IsLineNumber(text);
}

// A line's quantity with its 3 decimals and its price with its own (5 at least), as the grid
// keeps them; nothing while one is no number.
std::optional<numbers::Decimal> QuantityValue(const std::string& quantity) {
  return numbers::ToLocaleDecimal(numbers::NormalizedNumber(quantity, kQuantityDecimals));
}

std::optional<numbers::Decimal> PriceValue(const std::string& price) {
  return numbers::ToLocaleDecimal(grid::ColumnNumber(PriceColumn(), price));
}

// A line's rate as a number: 0 for the not-taxed text; nothing for a text that is no rate.
std::optional<numbers::Decimal> RateValue(const std::string& rate) {
  return lists::RateOf(rate, kLineRates);
}

// The net amount of a line from the exact product of quantity and price, so that a line's
// quantity x price gives the net amount it is written with; the VAT of a net amount at a rate;
// the gross of a net and its VAT.
numbers::Decimal NetValue(const numbers::Decimal& quantity, const numbers::Decimal& price) {
  return LineAmount(quantity * price);
}

numbers::Decimal TaxValue(const numbers::Decimal& rate, const numbers::Decimal& net) {
  return LineAmount((rate * net).Percent());
}

numbers::Decimal GrossValue(const numbers::Decimal& tax, const numbers::Decimal& net) {
  return LineAmount(tax + net);
}

// The same as the boxes show them; nothing while a value is no number.
std::optional<std::string> NetText(const std::string& quantity, const std::string& price) {
  const std::optional<numbers::Decimal> q = QuantityValue(quantity);
  const std::optional<numbers::Decimal> p = PriceValue(price);
  if (!q || !p) return std::nullopt;
  return AmountText(NetValue(*q, *p));
}

std::optional<std::string> TaxText(const std::string& rate, const std::string& net) {
  const std::optional<numbers::Decimal> r = RateValue(rate);
  const std::optional<numbers::Decimal> n = numbers::ToLocaleDecimal(net);
  if (!r || !n) return std::nullopt;
  return AmountText(TaxValue(*r, *n));
}

std::optional<std::string> GrossText(const std::string& tax, const std::string& net) {
  const std::optional<numbers::Decimal> t = numbers::ToLocaleDecimal(tax);
  const std::optional<numbers::Decimal> n = numbers::ToLocaleDecimal(net);
  if (!t || !n) return std::nullopt;
  return AmountText(GrossValue(*t, *n));
}

}  // namespace

bool IsLineNumber(const std::string& text) { return numbers::IsNonNegativeNumber(text); }

bool IsLineQuantity(const std::string& text) { return HoldsLineNumber(text, kQuantityDecimals); }

bool IsLinePrice(const std::string& text) { return HoldsLineNumber(text, kPriceDecimals); }

// The box shows 3 decimals, the invoice writes kopecks: an amount must stay within the reach of
// a number in both ("99...9.995" fits the box and is none in the invoice).
bool IsLineAmount(const std::string& text) {
  const std::optional<numbers::Decimal> value = numbers::ToLocaleDecimal(text);
  return value && FitsNumberBox(*value, kAmountDecimals) &&
         FitsNumberBox(*value, kDocumentDecimals);
}

LineAmountField AmountBeyondItsBox(const std::string& quantity, const std::string& price,
                                   const std::string& rate) {
  const std::optional<numbers::Decimal> q = QuantityValue(quantity);
  const std::optional<numbers::Decimal> p = PriceValue(price);
  const std::optional<numbers::Decimal> r = RateValue(rate);
  if (!q || !p || !r) return LineAmountField::kNone;
  const numbers::Decimal net = NetValue(*q, *p);
  if (!FitsNumberBox(net, kAmountDecimals)) return LineAmountField::kNet;
  const numbers::Decimal tax = TaxValue(*r, net);
  if (!FitsNumberBox(tax, kAmountDecimals)) return LineAmountField::kTax;
  if (!FitsNumberBox(GrossValue(tax, net), kAmountDecimals)) return LineAmountField::kGross;
  return LineAmountField::kNone;
}

bool FitsNumberBox(const numbers::Decimal& value, int decimals) {
  return numbers::WithinReach(value, decimals);
}

bool IsLineRate(const std::string& rate) { return RateValue(rate).has_value(); }

DlgDodaj::DlgDodaj(container::Container& container, Services services)
    : Form("DlgDodaj", &container), container_(container), services_(std::move(services)) {
  Layout();
  Connect();
}

void DlgDodaj::Layout() {
  SetSize(7800, 7000);
  constexpr int kLabelLeft = 120;
  constexpr int kLabelWidth = 2760;
  constexpr int kFieldLeft = 3000;
  constexpr int kRowHeight = 315;
  auto label = [&](forms::Label& l, const char* caption, int top) {
    l.SetCaption(caption);
    l.Move(kLabelLeft, top + 30, kLabelWidth, kRowHeight - 30);
  };
  lblPozycjaTow.Move(kLabelLeft, 120, 7400, kRowHeight);
  lblPozycjaTow.SetFontBold(true);

  int top = 560;
  label(lblNazwaProd, "Название продукта:", top);
  cboxNazwaProd.Move(kFieldLeft, top, 4560, kRowHeight);
  txtNazwaProd.Move(kFieldLeft, top + 360, 4560, kRowHeight);
  txtNazwaProd.SetMaxLength(35);
  forms::HoldFreeText({&cboxNazwaProd, &txtNazwaProd});
  top += 800;
  label(lblEANProd, "EAN продукта:", top);
  cboxEANProd.Move(kFieldLeft, top, 2400, kRowHeight);
  txtEANProd.Move(kFieldLeft, top + 360, 2400, kRowHeight);
  txtEANProd.SetMaxLength(14);
  top += 800;
  label(lblKodKup, "Внутренний код покупателя:", top);
  txtKodKup.Move(kFieldLeft, top, 2400, kRowHeight);
  txtKodKup.SetMaxLength(18);
  top += 400;
  label(lblKodSprzed, "Внутренний код продавца:", top);
  txtKodSprzed.Move(kFieldLeft, top, 2400, kRowHeight);
  txtKodSprzed.SetMaxLength(18);
  top += 400;
  label(lblIloscWart, "Количество по счету-фактуре:", top);
  txtIloscWart.Move(kFieldLeft, top, 1500, kRowHeight);
  txtIloscWart.SetMaxLength(10);
  txtIloscWart.SetAlignment(forms::TextAlign::kRight);
  top += 400;
  label(lblJednostkaMiary, "Единица измерения:", top);
  cboxJednostkaMiary.Move(kFieldLeft, top, 2400, kRowHeight);
  top += 400;
  label(lblInvoiceUnitNetPrice, "Цена без НДС:", top);
  txtInvoiceUnitNetPrice.Move(kFieldLeft, top, 1500, kRowHeight);
  txtInvoiceUnitNetPrice.SetMaxLength(10);
  txtInvoiceUnitNetPrice.SetAlignment(forms::TextAlign::kRight);
  top += 400;
  label(lblNetAmount, "Сума без НДС:", top);
  txtNetAmount.Move(kFieldLeft, top, 1500, kRowHeight);
  top += 400;
  label(lblStawkaVAT, "Ставка НДС:", top);
  cboxStawkaVAT.Move(kFieldLeft, top, 1500, kRowHeight);
  txtTaxAmount.Move(kFieldLeft + 1620, top, 1500, kRowHeight);
  top += 400;
  label(lblGrossAmount, "Сума с НДС:", top);
  txtGrossAmount.Move(kFieldLeft, top, 1500, kRowHeight);
  for (forms::TextBox* box : {&txtNetAmount, &txtTaxAmount, &txtGrossAmount}) {
    box->SetAlignment(forms::TextAlign::kRight);
    box->SetLocked(true);
    box->SetEnabled(false);
  }
  top += 400;
  label(lblCountry, "Код страны производителя:", top);
  comboCountry.Move(kFieldLeft, top, 2400, kRowHeight);
  btnISOcodes.Move(kFieldLeft + 2460, top, 600, kRowHeight);
  btnISOcodes.SetPicture("ISO");
  top += 400;
  label(lblCDN, "ГТД:", top);
  txtCDN1.Move(kFieldLeft, top, 1140, kRowHeight);
  txtCDN1.SetMaxLength(8);
  dpCDN2.Move(kFieldLeft + 1200, top, 1380, kRowHeight);
  txtCDN3.Move(kFieldLeft + 2640, top, 1020, kRowHeight);
  txtCDN3.SetMaxLength(7);
  txtCDN4.Move(kFieldLeft + 3720, top, 600, kRowHeight);
  txtCDN4.SetMaxLength(3);
  top += 560;
  ImageDodaj.Move(4800, top, 1200, 420);
  ImageDodaj.SetPicture("Добавить");
  ImageModyfikuj.Move(4800, top, 1200, 420);
  ImageModyfikuj.SetPicture("Изменить");
  ImageModyfikuj.SetVisible(false);
  ImageZamknij.Move(6240, top, 1200, 420);
  ImageZamknij.SetPicture("Закрыть");
  SetEscapeButton(&ImageZamknij);

  frmHidden.SetCaption("Elementy ukryte");
  frmHidden.SetVisible(false);
  frmHidden.Move(120, top, 3000, 900);
  ckbOpakZwrotne.SetCaption("Возвратная тара");
  ckbOpakZwrotne.Move(240, top + 240, 2400, 255);
  btnDodaj.SetCaption(kAddCaption);
  btnDodaj.Move(240, top + 540, 1200, 300);
}

void DlgDodaj::Connect() {
  on_load.Connect([this] { Form_Load(); });
  on_activate.Connect([this] { Form_Activate(); });
  on_query_unload.Connect([this](bool&, int) { DialogResult = 0; });

  txtIloscWart.on_change.Connect([this] {
    named_.erase(&txtIloscWart);
    txtIloscWart_Change();
  });
  txtInvoiceUnitNetPrice.on_change.Connect([this] {
    named_.erase(&txtInvoiceUnitNetPrice);
    txtIloscWart_Change();
  });
  cboxStawkaVAT.on_change.Connect([this] { cboxStawkaVAT_Change(); });
  txtTaxAmount.on_change.Connect([this] { txtTaxAmount_Change(); });

  txtIloscWart.on_validate.Connect(
      [this](bool&) { LeaveLineNumberBox(txtIloscWart, kQuantityDecimals, kQuantityMessage); });
  txtInvoiceUnitNetPrice.on_validate.Connect(
      [this](bool&) { LeaveLineNumberBox(txtInvoiceUnitNetPrice, kPriceDecimals, kPriceMessage); });
  txtNetAmount.on_validate.Connect([this](bool&) {
    LeaveNumberBox(txtNetAmount, kAmountDecimals);
    cboxStawkaVAT_Change();
  });
  txtTaxAmount.on_validate.Connect(
      [this](bool&) { LeaveNumberBox(txtTaxAmount, kAmountDecimals); });
  txtGrossAmount.on_validate.Connect(
      [this](bool&) { LeaveNumberBox(txtGrossAmount, kAmountDecimals); });
  dialog::PadCdnPartsOnLeave(CustomsBoxes());

  btnISOcodes.on_click.Connect(
      [this] { PickCountryInto(comboCountry, services_.countries, *this); });
  ImageDodaj.on_click.Connect([this] { Accept(); });
  ImageModyfikuj.on_click.Connect([this] { Accept(); });
  ImageZamknij.on_click.Connect([this] { Close(); });

  cboxEANProd.on_change.Connect([this] { cboxEANProd_Change(); });
  cboxNazwaProd.on_change.Connect([this] { cboxNazwaProd_Change(); });
  cboxNazwaProd.on_key_press.Connect(
      [](int& key_ascii) { key_ascii = lists::AnsiKeyToUnicode(key_ascii); });
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void DlgDodaj::Form_Load() {
  combo_sync_mode_ = lists::kSyncNone;
  try {
    lists::FillCombo(cboxJednostkaMiary, UnitTable());
  } catch (const std::exception& e) {
    RoutineError("Form_Load() (Добавить)", e.what());
  }
  try {
    lists::FillCombo(comboCountry, CountryShortList());
  } catch (const std::exception& e) {
    RoutineError("Form_Load() (Добавить)", e.what());
  }
}

void DlgDodaj::Form_Activate() {
  named_.clear();  // each use names its own texts
  if (dic_sorted) return;
  dic_sorted = true;
  SortAndLoadDictionaries();
}

void DlgDodaj::SortAndLoadDictionaries() {
  container::WaitCursor wait(container_);
  std::vector<std::string> rates;
  try {
    products_.clear();
    ean_order_ = {};
    name_order_ = {};
    cboxEANProd.Clear();
    cboxNazwaProd.Clear();
    const xml::Document* catalog =
        services_.product_catalog ? services_.product_catalog() : nullptr;
    if (catalog == nullptr) {
      cboxNazwaProd.SetEnabled(false);
      cboxEANProd.SetEnabled(false);
    } else {
      Trace("Form_Load start przetwarzania slownika produktow");
      if (std::optional<std::vector<CatalogItem>> items = ReadProductCatalog(*catalog)) {
        products_ = std::move(*items);
        std::vector<std::string_view> eans;
        std::vector<std::string_view> names;
        eans.reserve(products_.size());
        names.reserve(products_.size());
        for (const CatalogItem& item : products_) {
          eans.push_back(item.ean);
          names.push_back(item.name);
        }
        lists::ListProducts({cboxEANProd, ean_order_, cboxNazwaProd, name_order_}, eans, names,
                            services_.language);
      }
      Trace("Form_Load przetworzono slownik produktow");
    }
  } catch (const std::exception& e) {
    RoutineError("SortAndLoadDictionaries() (Добавить)", e.what());
  }
  try {
    for (const CatalogItem& item : products_) rates.push_back(item.rate_text);
    for (std::string& rate : StandardRates()) rates.push_back(std::move(rate));
    cboxStawkaVAT.Clear();
    for (std::string& rate : BuildRateList(rates, RateListRules{.language = services_.language})) {
      cboxStawkaVAT.AddItem(std::move(rate));
    }
  } catch (const std::exception& e) {
    RoutineError("SortAndLoadDictionaries() (Добавить)", e.what());
  }
}

// ---------------------------------------------------------------------------------------------
// Code tables

std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  return lists::SymbolAt(UnitTable(), index, cboxJednostkaMiary.Text());
}

std::string DlgDodaj::UnitCode() const {
  return symbolJednostkiMiary(cboxJednostkaMiary.ListIndex());
}

int DlgDodaj::indexJednostkiMiary(const std::string& symbol) {
  return lists::IndexOfSymbol(UnitTable(), symbol);
}

std::string DlgDodaj::symbolKraj(int index, const std::string& country_text) {
  return lists::SymbolAt(CountryShortList(), index, country_text);
}

int DlgDodaj::indexKraj(const std::string& symbol) {
  return lists::IndexOfSymbol(CountryShortList(), symbol);
}

// ---------------------------------------------------------------------------------------------
// The amount chain

void DlgDodaj::txtIloscWart_Change() {
  if (txtIloscWart.Text().empty() || txtInvoiceUnitNetPrice.Text().empty()) return;
  std::optional<std::string> net = NetText(txtIloscWart.Text(), txtInvoiceUnitNetPrice.Text());
  if (!net) {
    ClearAmounts();
    return;
  }
  txtNetAmount.SetText(std::move(*net));
  cboxStawkaVAT_Change();
}

void DlgDodaj::ClearAmounts() {
  txtNetAmount.SetText("");
  txtTaxAmount.SetText("");
  txtGrossAmount.SetText("");
}

void DlgDodaj::cboxStawkaVAT_Change() {
  const std::string& rate_text = cboxStawkaVAT.Text();
  const std::string& net_text = txtNetAmount.Text();
  if (rate_text.empty() || net_text.empty()) return;
  const std::optional<std::string> tax = TaxText(rate_text, net_text);
  if (!tax) {
    // No VAT can be computed from a rate that is no number; the check refuses such a rate.
    txtTaxAmount.SetText("");
    txtGrossAmount.SetText("");
    return;
  }
  txtTaxAmount.SetText(*tax);
  // The VAT text often stays as it was (always "0,000" at a 0 % rate), and then its box raises
  // no change: the gross follows here, whatever the rate.
  txtTaxAmount_Change();
}

void DlgDodaj::txtTaxAmount_Change() {
  if (txtNetAmount.Text().empty() || txtTaxAmount.Text().empty()) return;
  if (std::optional<std::string> gross = GrossText(txtTaxAmount.Text(), txtNetAmount.Text())) {
    txtGrossAmount.SetText(std::move(*gross));
  }
}

void DlgDodaj::LeaveNumberBox(forms::TextBox& box, int decimals) {
  std::string text = box.Text();
  std::string normal = numbers::NormalizeNumber(text, decimals);
  // A price keeps its own decimals beyond the box's.
  if (&box == &txtInvoiceUnitNetPrice) normal = grid::ColumnNumber(PriceColumn(), box.Text());
  if (Overflows(text, decimals)) return;
  box.SetText(std::move(normal));
}

void DlgDodaj::LeaveLineNumberBox(forms::TextBox& box, int decimals, const char* message) {
  LeaveNumberBox(box, decimals);
  if (closing_ || box.Text().empty() || IsLineNumber(box.Text())) return;
  if (named_.contains(&box)) return;
  named_[&box] = Named::kOnLeave;
  Box(message, forms::MsgIcon::kExclamation);
}

bool DlgDodaj::RefuseLineNumber(forms::TextBox& box, const char* message, bool quiet) {
  if (quiet) return false;
  const auto named = named_.find(&box);
  const bool heard = named != named_.end() && named->second == Named::kOnLeave;
  named_[&box] = Named::kOnAccept;
  if (!heard) Box(message, forms::MsgIcon::kExclamation);
  if (box.CanTakeFocus()) box.SetFocus();
  return false;
}

// ---------------------------------------------------------------------------------------------
// The product lists

void DlgDodaj::cboxEANProd_Change() {
  forms::RunWithErrorBox(
      &container_, [] { return std::string(kTitle) + ": cboxEANProd_Change"; },
      [&] {
        lists::FollowEanList({.sync_mode = combo_sync_mode_,
                              .eans = cboxEANProd,
                              .ean_box = txtEANProd,
                              .ean_order = ean_order_,
                              .names = cboxNazwaProd,
                              .name_of = [this](int product) { return products_[product].name; },
                              .fill =
                                  [this](int product, int position) {
                                    const CatalogItem& item = products_[product];
                                    txtKodSprzed.SetText(item.supplier_code);
                                    txtInvoiceUnitNetPrice.SetText(item.unit_net_price);
                                    setTaxesFieldsValues(position);
                                  },
                              .trace = [this](const std::string& line) { Trace(line); }});
      });
}

void DlgDodaj::cboxNazwaProd_Change() {
  forms::RunWithErrorBox(
      &container_, [] { return std::string(kTitle) + ": cboxNazwaProd_Change"; },
      [&] {
        lists::FollowNameList({.sync_mode = combo_sync_mode_,
                               .names = cboxNazwaProd,
                               .name_box = txtNazwaProd,
                               .name_order = name_order_,
                               .eans = cboxEANProd,
                               .ean_of = [this](int product) { return products_[product].ean; },
                               .trace = [this](const std::string& line) { Trace(line); }});
      });
}

void DlgDodaj::setTaxesFieldsValues(int position) {
  try {
    if (position < 0) {
      cboxStawkaVAT.SetListIndex(-1);
      cboxJednostkaMiary.SetListIndex(-1);
      return;
    }
    const int entry = ean_order_.EntryAt(position);
    if (entry < 0) throw std::out_of_range("Subscript out of range");
    const CatalogItem& item = products_[entry];
    cboxStawkaVAT.SetText(item.rate_text);
    const int unit = indexJednostkiMiary(item.unit_code);
    if (unit < 0) {
      cboxJednostkaMiary.SetText(item.unit_code);
    } else {
      cboxJednostkaMiary.SetListIndex(unit);
    }
  } catch (const std::exception& e) {
    RoutineError("setTaxesFieldsValues()", e.what());
  }
}

// ---------------------------------------------------------------------------------------------
// The check, accept and close

bool DlgDodaj::Walidacja(bool quietMode, std::int16_t /*korekta*/) {
  auto fail = [&](const char* message, forms::Widget& focus) {
    if (!quietMode) {
      Box(message, forms::MsgIcon::kExclamation);
      if (focus.CanTakeFocus()) focus.SetFocus();
    }
    return false;
  };
  // Each text field is judged, as it will be written into the line, by the rule the line check
  // of a save judges it by: a line this check takes is a line the save takes.
  if (txtEANProd.Text().empty()) return fail(kMsgNoEan, txtEANProd);
  if (!IsLineEan(txtEANProd.Text())) return fail(kMsgBadEan, txtEANProd);
  // A negative quantity or price is none: it would make the amounts negative.
  LeaveNumberBox(txtIloscWart, kQuantityDecimals);
  if (!HoldsLineNumber(txtIloscWart.Text(), kQuantityDecimals)) {
    return RefuseLineNumber(txtIloscWart, kQuantityMessage, quietMode);
  }
  LeaveNumberBox(txtInvoiceUnitNetPrice, kPriceDecimals);
  if (!HoldsLineNumber(txtInvoiceUnitNetPrice.Text(), kPriceDecimals)) {
    return RefuseLineNumber(txtInvoiceUnitNetPrice, kPriceMessage, quietMode);
  }
  // A typed rate takes the form of the rate list, so that one rate is one rate wherever it
  // shows; one that is no rate (negative, past 100, with more decimals than an invoice carries)
  // stays as typed and is refused.
  const std::string rate = lists::TakenRate(cboxStawkaVAT.Text(), kLineRates, &cboxStawkaVAT);
  if (rate != cboxStawkaVAT.Text()) cboxStawkaVAT.SetText(rate);
  if (!IsLineRate(rate)) return fail(kRateMessage, cboxStawkaVAT);
  // The amounts follow from quantity, price and rate; one too large for its box is refused
  // rather than cut, with the focus on the quantity (the amount boxes take no focus). The rules
  // are the line check's, so that what one refuses the other refuses too.
  if (!IsLineAmount(txtNetAmount.Text())) return fail(kMsgNetAmount, txtIloscWart);
  if (!IsLineAmount(txtTaxAmount.Text()) || !IsLineAmount(txtGrossAmount.Text())) {
    return fail(kMsgGrossAmount, txtIloscWart);
  }
  switch (AmountBeyondItsBox(txtIloscWart.Text(), txtInvoiceUnitNetPrice.Text(), rate)) {
    case LineAmountField::kNet:
      return fail(kMsgNetAmount, txtIloscWart);
    case LineAmountField::kTax:
    case LineAmountField::kGross:
      return fail(kMsgGrossAmount, txtIloscWart);
    case LineAmountField::kNone:
      break;
  }
  const std::string unit = UnitCode();
  if (!IsLineUnit(unit)) {
    return fail(IsBlankField(unit) ? kMsgUnit : kMsgBadUnit, cboxJednostkaMiary);
  }
  if (forms::TextBox* part = opened_customs.PartAtFault(CustomsBoxes())) {
    return fail(kMsgCdn, *part);
  }
  // The code as the line check takes it, without blanks beside it ("RU " of a loaded line).
  const IsoCodeCheck country = CheckCountry(services_.countries, text::Trim(comboCountry.Text()));
  if (!country.found) return fail(kMsgBadIsoCode, comboCountry);
  comboCountry.SetText(country.code);
  // The name and the item codes come last, so that a line the steps above refuse keeps their
  // message.
  const std::string& name = txtNazwaProd.Text();
  if (!IsLineName(name)) return fail(IsBlankField(name) ? kMsgNoName : kMsgBadName, txtNazwaProd);
  if (!IsBuyerItemCode(txtKodKup.Text())) return fail(kMsgBadBuyerCode, txtKodKup);
  const std::string& supplier_code = txtKodSprzed.Text();
  if (!IsSupplierItemCode(supplier_code)) {
    return fail(IsBlankField(supplier_code) ? kMsgNoSupplierCode : kMsgBadSupplierCode,
                txtKodSprzed);
  }
  return true;
}

void DlgDodaj::Accept() {
  if (!Walidacja(false, correctflag)) return;
  DialogResult = dialog::AcceptedResult(mode_);
  FocusProductName();
  Hide();
}

void DlgDodaj::Close() {
  DialogResult = 0;
  // Nothing typed is judged on the way out: the line is not taken.
  closing_ = true;
  FocusProductName();
  closing_ = false;
  Hide();
}

void DlgDodaj::FocusProductName() {
  forms::Widget& target =
      cboxNazwaProd.Enabled() ? static_cast<forms::Widget&>(cboxNazwaProd) : txtNazwaProd;
  if (target.CanTakeFocus()) target.SetFocus();
}

// ---------------------------------------------------------------------------------------------
// Messages and traces

void DlgDodaj::Trace(const std::string& message) const {
  if (services_.log != nullptr) services_.log->WriteLogLine(message, debuglog::kLevelTrace);
}

void DlgDodaj::RoutineError(const std::string& routine, const std::string& description) {
  container_.Message(description, "Ошибка в " + routine, forms::MsgIcon::kCritical);
}

void DlgDodaj::Box(const std::string& text, forms::MsgIcon icon) {
  container_.Message(text, kTitle, icon);
}

}  // namespace kvad::invoice
