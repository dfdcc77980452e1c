/*
 * The product-line dialog of the delivery note lays out its fields, fills its unit, product and
 * VAT-rate lists, derives a net price from a gross price and a rate, and checks a line before
 * accepting it. The constructor places the widgets and wires their events. Form_Load fills the
 * units, and the first activation loads the product catalogue into products_, rate_texts_ and the
 * two sort orders, which the list handlers then index by product. The dic_sorted flag is shared
 * through members_ with the owning control, so the catalogue is loaded by whichever side comes
 * first. Accepting runs the rate check and Walidacja, then sets bOK and hides the dialog; closing
 * sets bOK to 0.
 */
#include "deliverynote/common/dlg_dodaj.h"

#include <array>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "deliverynote/common/line_numbers.h"
#include "deliverynote/common/partner_rules.h"
#include "deliverynote/common/shared_columns.h"
#include "framework/dialog/box_tidy.h"
#include "framework/dialog/cdn_boxes.h"
#include "framework/lists/code_tables.h"
#include "framework/lists/combo_sync.h"
#include "framework/lists/ean_list.h"
#include "framework/lists/key_press.h"
#include "framework/lists/name_list.h"
#include "framework/lists/product_lists.h"
#include "framework/log/debug_log.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"
#include "invoice/common/rate_list.h"
#include "platform/container/container.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"
#include "platform/xml/document.h"

namespace kvad::deliverynote {
namespace {

// Caption of the dialog's message boxes, and the prefix of the error-box titles of the list and
// rate handlers.
constexpr char kTitle[] = "KVAD";
// Shown when opened_customs reports one of the four customs parts as at fault.
constexpr char kCustomsRequired[] = "ГТД - обязательный";

// The units this dialog lists, in the order of their codes.
constexpr std::array<lists::CodeEntry, 9> kUnits = {{
    {"штука", "PCE"},
    {"килограмм", "KGM"},
    {"метр", "MTR"},
    {"километр", "KMT"},
    {"упаковка", "PA"},
    {"комплект", "SET"},
    {"пара", "PR"},
    {"тонна", "TNE"},
    {"литр", "LTR"},
}};

// Spells a flag as True or False for the trace lines.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// members_ is held by reference, so dic_sorted and correctflag are the same values the owning
// control reads and sets.
DlgDodaj::DlgDodaj(container::Container& container, LineDialogMembers& members, Services services)
    : Form("DlgDodaj", &container),
      container_(container),
      members_(members),
      services_(std::move(services)) {
  // Layout reads services_.price_labels through LayOutPriceLabels, which works because the
  // initialiser list has already moved services_ in before the body runs.
  Layout();
  Connect();
}

// In the price-labels edition, each of the net price, rate and gross price boxes is covered by a
// right-aligned label at its own place. The label sits 30 twips lower and 30 shorter, like the
// caption labels, and only one of each pair is visible.
void DlgDodaj::LayOutPriceLabels() {
  const bool labels = services_.price_labels;
  const std::pair<forms::Label*, forms::Widget*> places[] = {{&lblNetPriceValue, &txtCenaNetto},
                                                             {&lblTaxRateValue, &cboxStawkaVAT},
                                                             {&lblGrossPriceValue, &txtCenaBrutto}};
  for (const auto& [value, box] : places) {
    value->Move(box->Left(), box->Top() + 30, box->Width(), box->Height() - 30);
    value->SetAlignment(forms::TextAlign::kRight);
    value->SetVisible(labels);
    box->SetVisible(!labels);
  }
  if (labels) lblCenaBrutto.SetCaption("Цена c НДС");
}

void DlgDodaj::Layout() {
  SetSize(7800, 6200);
  SetCaption("Товарная позиция");
  // Rows step 400 twips down from 560: the name at 560, the EAN at 960, the buyer code at 1360,
  // and so on. Labels sit 30 twips lower than their fields.
  constexpr int kLabelLeft = 120;
  constexpr int kLabelWidth = 2760;
  constexpr int kFieldLeft = 3000;
  constexpr int kRowHeight = 315;
  auto label = [&](forms::Label& l, const char* caption, int top) {
    l.SetCaption(caption);
    l.Move(kLabelLeft, top + 30, kLabelWidth, kRowHeight - 30);
  };
  lblPozycjaTow.SetCaption("Товарная позиция №");
  lblPozycjaTow.Move(kLabelLeft, 120, 7400, kRowHeight);
  lblPozycjaTow.SetFontBold(true);

  int top = 560;
  label(lblNazwaProd, "Название продукта", top);
  cboxNazwaProd.Move(kFieldLeft, top, 4560, kRowHeight);
  txtNazwaProd.Move(kFieldLeft, top, 4560, kRowHeight);
  txtNazwaProd.SetMaxLength(35);
  // The name box and its look-up list take the same place, so only one of them is meant to show at
  // a time.
  forms::HoldFreeText({&cboxNazwaProd, &txtNazwaProd});
  top += 400;
  label(lblEANProd, "EAN продукта", top);
  cboxEANProd.Move(kFieldLeft, top, 2400, kRowHeight);
  txtEANProd.Move(kFieldLeft, top, 2400, kRowHeight);
  txtEANProd.SetMaxLength(14);
  // The look-up lists stay hidden: the edit command sets them to find a known product.
  cboxNazwaProd.SetVisible(false);
  cboxEANProd.SetVisible(false);
  top += 400;
  label(lblKodKup, "Внутренний код покупателя", top);
  txtKodKup.Move(kFieldLeft, top, 2400, kRowHeight);
  txtKodKup.SetMaxLength(18);
  top += 400;
  label(lblKodSprzed, "Внутренний код продавца", top);
  txtKodSprzed.Move(kFieldLeft, top, 2400, kRowHeight);
  txtKodSprzed.SetMaxLength(18);
  // The EAN and both codes cannot be typed by default; the control's TORVANE mode unlocks the EAN
  // box again.
  for (forms::TextBox* box : {&txtEANProd, &txtKodKup, &txtKodSprzed}) box->SetLocked(true);
  top += 400;
  label(lblIloscWart, "Количество по накладной", top);
  txtIloscWart.Move(kFieldLeft, top, 1500, kRowHeight);
  top += 400;
  label(lblJednostkaMiary, "Единица измерения", top);
  cboxJednostkaMiary.Move(kFieldLeft, top, 2400, kRowHeight);
  top += 400;
  label(lblCenaNetto, "Цена без НДС", top);
  txtCenaNetto.Move(kFieldLeft, top, 1500, kRowHeight);
  top += 400;
  label(lblCenaBrutto, "Цена з НДС", top);
  txtCenaBrutto.Move(kFieldLeft, top, 1500, kRowHeight);
  // The gross price cannot be typed here; cboxStawkaVAT_Change only reads it to work out the net
  // price.
  txtCenaBrutto.SetLocked(true);
  for (forms::TextBox* box : {&txtIloscWart, &txtCenaNetto, &txtCenaBrutto}) {
    box->SetMaxLength(10);
    box->SetAlignment(forms::TextAlign::kRight);
  }
  top += 400;
  label(lblStawkaVAT, "Ставка НДС", top);
  cboxStawkaVAT.Move(kFieldLeft, top, 1500, kRowHeight);
  // Runs after the net, gross and rate boxes are placed, because it copies their positions.
  LayOutPriceLabels();
  top += 400;
  ckbOpakZwrotne.SetCaption("Возвратная тара");
  ckbOpakZwrotne.Move(kFieldLeft, top, 2400, kRowHeight);
  top += 400;
  // The customs number is entered in four parts split by slashes: up to 8 characters, a date, up
  // to 7 characters and up to 3 characters.
  label(lblCDN, "ГТД:", top);
  txtCDN1.Move(kFieldLeft, top, 1000, kRowHeight);
  txtCDN1.SetMaxLength(8);
  lblCDNSlash1.SetCaption("/");
  lblCDNSlash1.Move(kFieldLeft + 1020, top + 30, 120, kRowHeight - 30);
  dpCDN2.Move(kFieldLeft + 1160, top, 1300, kRowHeight);
  lblCDNSlash2.SetCaption("/");
  lblCDNSlash2.Move(kFieldLeft + 2480, top + 30, 120, kRowHeight - 30);
  txtCDN3.Move(kFieldLeft + 2620, top, 900, kRowHeight);
  txtCDN3.SetMaxLength(7);
  lblCDNSlash3.SetCaption("/");
  lblCDNSlash3.Move(kFieldLeft + 3540, top + 30, 120, kRowHeight - 30);
  txtCDN4.Move(kFieldLeft + 3680, top, 500, kRowHeight);
  txtCDN4.SetMaxLength(3);

  top += 600;
  ImageDodaj.SetPicture("Добавить");
  ImageDodaj.Move(kFieldLeft, top, 1500, 480);
  // The add and modify pictures share one place, so only one of them is meant to be visible at a
  // time.
  ImageModyfikuj.SetPicture("Изменить");
  ImageModyfikuj.Move(kFieldLeft, top, 1500, 480);
  ImageZamknij.SetPicture("Закрыть");
  ImageZamknij.Move(kFieldLeft + 1620, top, 1500, 480);
  btnDodaj.SetCaption("&Dodaj");
  btnDodaj.SetVisible(false);
}

void DlgDodaj::Connect() {
  on_load.Connect([this] { Form_Load(); });
  on_activate.Connect([this] { Form_Activate(); });
  // Closing by the frame closes the dialog.
  on_query_unload.Connect([this](bool&, int) { bOK = 0; });

  cboxEANProd.on_change.Connect([this] { cboxEANProd_Change(); });
  cboxNazwaProd.on_change.Connect([this] { cboxNazwaProd_Change(); });
  // Typed keys are converted to Unicode before the name list sees them.
  cboxNazwaProd.on_key_press.Connect(
      [](int& key_ascii) { key_ascii = lists::AnsiKeyToUnicode(key_ascii); });
  cboxStawkaVAT.on_change.Connect([this] { cboxStawkaVAT_Change(); });
  // The rate is checked on leaving the list only when the list is shown; the labels edition has no
  // list to read.
  cboxStawkaVAT.on_validate.Connect([this](bool&) {
    if (!services_.price_labels) cboxStawkaVAT_Validate();
  });
  dialog::TidyOnLeave(txtIloscWart, dialog::NumberTidy(3));
  txtCenaNetto.on_validate.Connect([this](bool&) {
    // The number of price decimals is asked for at each leave, so a later change such as the
    // TORVANE five decimals takes effect without rewiring.
    dialog::TidyBox(txtCenaNetto, dialog::KeptNumberTidy(services_.price_decimals()));
  });
  dialog::PadCdnPartsOnLeave(CustomsBoxes());

  ImageDodaj.on_click.Connect([this] { ImageDodaj_Click(); });
  ImageModyfikuj.on_click.Connect([this] {
    // The gross-price edition shows the rate as a label: no list to take a rate from.
    if (!services_.price_labels) cboxStawkaVAT_Validate();
    ImageDodaj_Click();
  });
  ImageZamknij.on_click.Connect([this] { ImageZamknij_Click(); });
}

void DlgDodaj::Form_Load() {
  forms::RunWithErrorBox(
      &container_, [] { return std::string("Ошибка в Form_Load() (Добавить)"); },
      [&] {
        Detail("Form_Load z DlgDodaj");
        // The list handlers start with no synchronisation between the name and EAN lists.
        combo_sync_mode_ = lists::kSyncNone;
        lists::FillCombo(cboxJednostkaMiary, kUnits);
        Detail("Po Form_Load z DlgDodaj");
      });
}

void DlgDodaj::Form_Activate() {
  Detail(std::string("Form_Activate z DlgDodaj; dic_sorted = ") + TrueFalse(members_.dic_sorted));
  // The catalogue is loaded only once while dic_sorted stays set. The control's
  // LoadLineDialogDictionary sets the same flag, so whichever runs first does the load and the
  // other skips it.
  if (!members_.dic_sorted) {
    members_.dic_sorted = true;
    Detail("Przed SortAndLoadDict... z DlgDodaj");
    SortAndLoadDictionaries();
  }
  Detail("Koniec Form_Active");
}

void DlgDodaj::SortAndLoadDictionaries() {
  auto guarded = [this](const std::function<void()>& body) {
    forms::RunWithErrorBox(
        &container_, [] { return std::string("Ошибка в SortAndLoadDictionaries() (Добавить)"); },
        body);
  };
  Detail("Poczatek Sort... ");
  container::WaitCursor wait(container_);
  // Without a catalogue service, or with no catalogue, the product look-up lists are disabled
  // below.
  const xml::Document* catalogue =
      services_.product_catalog ? services_.product_catalog() : nullptr;
  Detail(std::string("Po zmiennych z Sort... ; xml_prod_loaded = ") + TrueFalse(catalogue));
  // The products' rates as the rate list takes them.
  std::vector<std::string> listed_rates;
  // Everything is cleared before refilling so that a reload does not append to old entries.
  // products_ and rate_texts_ stay parallel, index for index.
  products_.clear();
  rate_texts_.clear();
  ean_order_ = {};
  name_order_ = {};
  cboxEANProd.Clear();
  cboxNazwaProd.Clear();
  // Each stage runs in its own error box, so a failing catalogue still lets the rate list fill
  // below.
  guarded([&] {
    if (catalogue == nullptr) {
      cboxNazwaProd.SetEnabled(false);
      cboxEANProd.SetEnabled(false);
      return;
    }
    Trace("Form_Load start przetwarzania slownika produktow");
    // When the catalogue cannot be read, the product lists stay empty but remain enabled.
    std::optional<std::vector<order::PickerProduct>> read = order::ReadProductCatalogue(*catalogue);
    if (read) {
      products_ = std::move(*read);
      std::vector<std::string_view> eans;
      std::vector<std::string_view> names;
      for (std::size_t p = 0; p < products_.size(); ++p) {
        const order::PickerProduct& product = products_[p];
        std::string rate = product.tax_rate_or_minus_one;
        // Category "E" is listed under the untaxed entry. Any other rate is normalised to two
        // decimals, so a catalogue rate of 18 is listed with two decimals and matches the list's
        // own entries.
        const std::string listed = product.tax_category_or_minus_one == "E"
                                       ? std::string(kUntaxed)
                                       : numbers::NormalizeNumber(rate, 2);
        listed_rates.push_back(listed);
        // A product without a rate (the marker -1) gives its line none, never -1 %.
        rate_texts_.push_back(RateValue(listed) ? listed : std::string());
        eans.push_back(product.ean);
        names.push_back(product.name);
        Detail("PRICEARRAY(" + std::to_string(p) + ") = " + product.net_price_written);
      }
      // A catalogue without lines still lists one empty entry.
      lists::ListProducts({cboxEANProd, ean_order_, cboxNazwaProd, name_order_}, eans, names,
                          services_.language, lists::EmptyCatalogue::kOneEmptyEntry);
    }
    Trace("Form_Load przetworzono slownik produktow");
  });
  Detail("Po WIELKIM ifie z SortAndLoadDict");
  guarded([&] {
    // The rate list is the catalogue's rates plus the standard rates, sorted ascending, with the
    // -1 marker left out.
    std::vector<std::string> rates = listed_rates;
    for (std::string& rate : invoice::StandardRates()) rates.push_back(std::move(rate));
    cboxStawkaVAT.Clear();
    const std::vector<std::string> listed =
        invoice::BuildRateList(rates, {.order = lists::NumberOrder::kAscending,
                                       .skip_minus_one = true,
                                       .language = services_.language});
    for (std::size_t i = 0; i < listed.size(); ++i) {
      // Every entry is added to the list, but the trace skips entry 0.
      if (i > 0) Detail("VATRATEARRAY(" + std::to_string(i) + ") = " + listed[i]);
      cboxStawkaVAT.AddItem(listed[i]);
    }
  });
}

void DlgDodaj::cboxEANProd_Change() {
  forms::RunWithErrorBox(
      &container_, [] { return std::string(kTitle) + ": cboxEANProd_Change"; },
      [&] {
        // When the EAN list changes, fill gets the product and its list position. It sets the
        // supplier code, the net price label to three decimals (labels edition only) and the rate.
        lists::FollowEanList({.sync_mode = combo_sync_mode_,
                              .eans = cboxEANProd,
                              .ean_box = txtEANProd,
                              .ean_order = ean_order_,
                              .names = cboxNazwaProd,
                              .name_of = [this](int product) { return products_[product].name; },
                              .fill =
                                  [this](int product, int position) {
                                    txtKodSprzed.SetText(products_[product].supplier_code);
                                    if (services_.price_labels) {
                                      std::string price = products_[product].net_price_written;
                                      lblNetPriceValue.SetCaption(KeptPrice(price, 3));
                                    }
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
  forms::RunWithErrorBox(
      &container_, [] { return std::string("Ошибка в setTaxesFieldsValues()"); },
      [&] {
        // The list position is mapped through ean_order_ to a product index. If the index is out
        // of range, at() throws and the error box reports it.
        const std::string& rate = rate_texts_.at(ean_order_.EntryAt(position));
        if (services_.price_labels) {
          lblTaxRateValue.SetCaption(rate);
          return;
        }
        // The SOLMAR partner keeps the line's own rate.
        if (services_.partner_rules && services_.partner_iln() == kSolmarIln) return;
        cboxStawkaVAT.SetText(rate);
      });
}

void DlgDodaj::cboxStawkaVAT_Change() {
  forms::RunWithErrorBox(
      &container_, [] { return std::string(kTitle) + ": cboxStawkaVAT_Change"; },
      [&] {
        // Nothing is computed without a gross price, or when the rate text was typed rather than
        // chosen from the list (ListIndex below 0).
        if (txtCenaBrutto.Text().empty() || cboxStawkaVAT.ListIndex() < 0) return;
        std::string gross_text = txtCenaBrutto.Text();
        const numbers::Decimal gross = services_.my_decimal(gross_text);
        Trace("MATMA: CENA BRUTTO Z dlgDodaj: " + gross.OwnText());
        Trace("MATMA: STAWKA VAT Z dlgDodaj: " + cboxStawkaVAT.Text());
        // The untaxed entry is the rate 0, a choice of the list and no number to convert.
        std::string rate_text = cboxStawkaVAT.Text();
        // net = gross / (1 + rate%), to three decimals. For example, a gross price of 118 at rate
        // 18 gives 118 / 1.18 = 100.000; the untaxed entry divides by 1.
        const numbers::Decimal rate =
            rate_text == kUntaxed ? numbers::Decimal() : services_.my_decimal(rate_text);
        txtCenaNetto.SetText(
            gross.DividedBy(*numbers::Decimal::FromText("1") + rate.Percent(), 3).Text(3));
      });
}

void DlgDodaj::cboxStawkaVAT_Validate() {
  forms::RunWithErrorBox(
      &container_, [] { return std::string(kTitle) + ": cboxStawkaVAT_Validate"; },
      [&] {
        Trace("---------------CBOX VALIDATE VAT");
        // The text is first put into its list form, so the comparisons below match the listed
        // entries.
        TakeRateInListForm();
        const std::string& text = cboxStawkaVAT.Text();
        // The untaxed entry gives code E and a zero rate with two decimals. A valid rate gives Z
        // when it is zero and S otherwise, so 10 gives S. Any other text leaves Vat and VatKod as
        // they were.
        if (text == kUntaxed) {
          VatKod = "E";
          std::string zero = "0.00";
          Vat = numbers::NormalizeNumber(zero, 2);
        } else if (const std::optional<numbers::Decimal> rate = RateValue(text)) {
          // Only a rate the line takes becomes the line's: any other text is refused by the
          // check, never written or computed with.
          Vat = text;
          VatKod = *rate == numbers::Decimal() ? "Z" : "S";
        }
      });
}

void DlgDodaj::TakeRateInListForm() {
  // The box is rewritten only when the list form differs from what was typed.
  const std::string rate = lists::TakenRate(cboxStawkaVAT.Text(), kLineRates, &cboxStawkaVAT);
  if (rate != cboxStawkaVAT.Text()) cboxStawkaVAT.SetText(rate);
}

bool DlgDodaj::IsTorvane() const {
  return services_.partner_rules && services_.partner_iln() == kTorvaneIln;
}

// Checks run in order: EAN or both item codes, then quantity, price, rate and customs. The first
// failure stops the check and returns false. Unless quiet_mode is set, it also shows its message
// and focuses its field.
bool DlgDodaj::Walidacja(bool quiet_mode, bool /*korekta*/) {
  auto refuse = [&](const char* message, forms::Widget* focus) {
    if (!quiet_mode) {
      Box(message);
      if (focus) focus->SetFocus();
    }
    return false;
  };
  Detail("WALIDACJA");
  const std::string& ean = txtEANProd.Text();
  if (!ean.empty()) {
    if (!IsNoteEan(ean)) return refuse("Некорректное значение поля 'EAN продукта'", &txtEANProd);
  } else {
    Detail("Pierwszy IF w EAN");
    // The item codes are written without the white space around them: codes of blanks are none.
    if (portal::TypedCode(txtKodKup.Text()).empty() ||
        portal::TypedCode(txtKodSprzed.Text()).empty()) {
      Detail("Drugi IF w EAN");
      if (!quiet_mode) Detail("Not QUIET MODE w EAN");
      refuse("Обязателен EAN код или же обавнутренних кода товара (покупателя и продавца)",
             &txtEANProd);
      Detail("ZA WALIDACJA=FALSE");
      return false;
    }
  }
  dialog::TidyBox(txtIloscWart, dialog::NumberTidy(3));
  std::string quantity = txtIloscWart.Text();
  // A set orderquantity caps the quantity, except for TORVANE. With an order of 10, typing 12 is
  // refused, but TORVANE accepts 12.
  const bool limited = orderquantity && !IsTorvane();
  if (!numbers::IsLocaleNumber(quantity) || services_.my_decimal(quantity).IsNegative() ||
      (limited && services_.my_decimal(quantity) > *orderquantity)) {
    return refuse("Отсутствует или некорректное значение поля 'Количество по накладной'",
                  &txtIloscWart);
  }
  // The labels edition checks only the gross price label, since it has no net price or rate box to
  // check.
  if (services_.price_labels) {
    if (!numbers::IsLocaleNumber(lblGrossPriceValue.Caption())) {
      return refuse("Нет или ошибочная величина для поля 'Цена c НДС'", nullptr);
    }
  } else {
    dialog::TidyBox(txtCenaNetto, dialog::KeptNumberTidy(services_.price_decimals()));
    if (!numbers::IsLocaleNumber(txtCenaNetto.Text())) {
      return refuse("Нет или ошибочная величина для поля 'Цена нетто'", &txtCenaNetto);
    }
    // A negative rate is no rate, nor one past 100 or with more decimals than the note carries.
    TakeRateInListForm();
    if (!RateValue(cboxStawkaVAT.Text())) {
      return refuse(kRateMessage, nullptr);
    }
  }
  // PartAtFault gives the customs part to focus, or null when the customs number passes.
  if (forms::TextBox* part = opened_customs.PartAtFault(CustomsBoxes())) {
    return refuse(kCustomsRequired, part);
  }
  return true;
}

void DlgDodaj::ImageDodaj_Click() {
  if (!services_.price_labels) cboxStawkaVAT_Validate();
  if (!Walidacja(false, members_.correctflag)) return;
  // The accepted result depends on mode_; closing leaves 0, so the caller can tell an accepted
  // line from a cancel.
  bOK = static_cast<std::int16_t>(dialog::AcceptedResult(mode_));
  Hide();
}

void DlgDodaj::ImageZamknij_Click() {
  bOK = 0;
  Hide();
}

std::string DlgDodaj::symbolJednostkiMiary(int index) const {
  return lists::SymbolAt(kUnits, index, cboxJednostkaMiary.Text());
}

int DlgDodaj::indexJednostkiMiary(const std::string& symbol) {
  return lists::IndexOfSymbol(kUnits, symbol);
}

void DlgDodaj::Trace(const std::string& message) const {
  // Without a log, tracing does nothing; Detail traces only when activation_traces is set.
  if (services_.log) services_.log->WriteLogLine(message, debuglog::kLevelTrace);
}

void DlgDodaj::Detail(const std::string& message) const {
  if (services_.activation_traces) Trace(message);
}

void DlgDodaj::Box(const std::string& text) {
  container_.Message(text, kTitle, forms::MsgIcon::kExclamation);
}

}  // namespace kvad::deliverynote
