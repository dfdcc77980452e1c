/*
 * Builds and checks the invoice's party detail dialogs: one for the seller or buyer and one for
 * the delivery point. Both derive from PartyDialogBase. Each constructor places its labelled boxes
 * row by row, marks the mandatory ones by tag, locks the GLN box and then calls Finish. Finish
 * lays out the title, the country combo with its ISO picker and the two buttons, and it wires
 * DialogResult: 2 when OK passes the dialog's own Walidacja, 0 on load, close or unload.
 * PreparePartyDialog runs afterwards and adapts a seller dialog to a mode and party.
 */
#include "invoice/dialogs/dlg_szczegoly.h"

#include <utility>

#include "framework/numbers/gln.h"
#include "framework/numbers/numbers.h"
#include "framework/portal/xml_helpers.h"
#include "invoice/common/code_tables.h"
#include "platform/text/text.h"
#include "platform/xml/document.h"

namespace kvad::invoice {
namespace {

constexpr char kDetailsTitle[] = "KVAD";
constexpr char kMsgDigits[] =
    "Неправильное значение поля. Поле предусматривает только цифровые значения.";
constexpr char kMsgLength[] = "Обратите внимание на количество знаков. Неправильное значение поля";
constexpr char kHeaderPrefix[] = "Подробная информация о ";

// Labels sit in a left column and boxes in a right one; row n starts at kFirstRow + n * kRowStep,
// so row 2 starts at 600 + 800 = 1400.
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 2640;
constexpr int kFieldLeft = 2880;
constexpr int kFieldWidth = 4200;
constexpr int kRowHeight = 315;
constexpr int kRowStep = 400;
constexpr int kFirstRow = 600;

// One labelled box of a party dialog.
void Place(forms::Label& label, const char* caption, forms::Widget& box, int row,
           int width = kFieldWidth) {
  // The label starts 30 lower and is 30 shorter, so it ends on the box's bottom edge: for row 0
  // the box spans 600 to 915 and the label 630 to 915.
  const int top = kFirstRow + row * kRowStep;
  label.SetCaption(caption);
  label.Move(kLabelLeft, top + 30, kLabelWidth, kRowHeight - 30);
  box.Move(kFieldLeft, top, width, kRowHeight);
}

// The tooltip also serves as the field's name, because the delivery dialog's mandatory message
// quotes it.
void SetBox(forms::TextBox& box, const char* hint, int max_length) {
  box.SetToolTipText(hint);
  box.SetMaxLength(max_length);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// PartyDialogBase

PartyDialogBase::PartyDialogBase(std::string name, forms::FormHost* host, CountryPicking countries)
    : Form(std::move(name), host), countries_(std::move(countries)) {}

// The country combo must already be placed, because the ISO button takes its Top.
void PartyDialogBase::Finish(forms::Label& title, forms::ComboBox& country, forms::ImageButton& iso,
                             forms::CommandButton& ok, forms::CommandButton& close,
                             int buttons_top) {
  title.Move(kLabelLeft, 120, kLabelWidth + kFieldWidth, kRowHeight);
  title.SetFontBold(true);
  iso.SetToolTipText("ISO коды стран.");
  iso.SetPicture("ISO");
  // The combo is narrowed to 2400, which leaves a gap of 60 before the button at kFieldLeft +
  // 2460.
  iso.Move(kFieldLeft + 2460, country.Top(), 600, kRowHeight);
  country.SetWidth(2400);
  ok.SetCaption("Изменить");
  ok.SetDefault(true);
  // The buttons are right-aligned to the field column. Close spans 5760 to 7080 and OK spans 4320
  // to 5640, so there is a gap of 120 between them.
  ok.Move(kFieldLeft + kFieldWidth - 2760, buttons_top, 1320, 360);
  close.SetCaption("Закрыть");
  close.SetCancel(true);
  // Closing discards the input, so it never waits on a box's leave check.
  close.SetCausesValidation(false);
  close.Move(kFieldLeft + kFieldWidth - 1320, buttons_top, 1320, 360);
  // For the seller or buyer dialog, buttons_top is 600 + 11 * 400 = 5000, so the form is 7320 wide
  // and 5840 high.
  SetSize(kFieldLeft + kFieldWidth + 240, buttons_top + 840);

  // The country list is refilled on every load, and any earlier result is reset.
  on_load.Connect([this, &country] {
    DialogResult = 0;
    lists::FillCombo(country, CountryShortList());
  });
  on_query_unload.Connect([this](bool&, int) { DialogResult = 0; });
  iso.on_click.Connect([this, &country] { PickCountryInto(country, countries_, *this); });
  // A failed check keeps the dialog open; the check has already given its message and moved the
  // focus.
  ok.on_click.Connect([this] {
    if (!Walidacja()) return;
    DialogResult = 2;
    Hide();
  });
  close.on_click.Connect([this] {
    DialogResult = 0;
    Hide();
  });
}

// Without a translation document every key reads as an empty string. A key such as MsgBox35 reads
// /translation-response/item/MsgBox35.
std::string PartyDialogBase::Translated(std::string_view key) const {
  if (translation_ == nullptr) return "";
  return portal::GetNodeValue(*translation_, "/translation-response/item/" + std::string(key),
                              true);
}

void PartyDialogBase::Box(const std::string& text, forms::MsgIcon icon) {
  host()->ShowMessage(forms::MessageBox{text, kDetailsTitle, icon, forms::MsgButtons::kOk});
}

// Locked text boxes are skipped, so a failing GLN check, whose box is always locked, shows its
// message but leaves the focus where it is.
void PartyDialogBase::FocusIfAble(forms::Widget& widget) {
  if (auto* box = dynamic_cast<forms::TextBox*>(&widget); box != nullptr && box->Locked()) return;
  if (widget.CanTakeFocus()) widget.SetFocus();
}

// The comparison ignores case. An empty tag is how PreparePartyDialog makes a box optional.
bool PartyDialogBase::IsMarked(const forms::Widget& widget) {
  return text::UCase(widget.Tag()) == text::UCase(kMandatory);
}

// Text made only of spaces counts as missing.
bool PartyDialogBase::MissesMandatoryValue(const forms::TextBox& box) {
  return IsMarked(box) && text::Trim(box.Text()).empty();
}

// allow_empty accepts only exactly empty text; spaces still go to IsValidGln and fail there if it
// rejects them.
bool PartyDialogBase::CheckGlnRule(forms::TextBox& gln, bool allow_empty) {
  if (allow_empty && gln.Text().empty()) return true;
  if (numbers::IsValidGln(gln.Text())) return true;
  Box(Translated("MsgBox35"), forms::MsgIcon::kCritical);
  FocusIfAble(gln);
  return false;
}

// On failure the combo keeps the text the user entered. On success its text is replaced by the
// code that CheckCountry returns.
bool PartyDialogBase::CheckCountryStep(forms::ComboBox& country) {
  const IsoCodeCheck check = CheckCountry(countries_, country.Text());
  if (text::Trim(country.Text()).empty() || !check.found) {
    Box(kMsgBadIsoCode, forms::MsgIcon::kExclamation);
    return false;
  }
  country.SetText(check.code);
  return true;
}

// ---------------------------------------------------------------------------------------------
// DlgSzczegoly

DlgSzczegoly::DlgSzczegoly(forms::FormHost* host, CountryPicking countries)
    : PartyDialogBase("DlgSzczegoly", host, std::move(countries)) {
  // Code-like boxes get the narrower width of 2400; the names and addresses get the full
  // kFieldWidth.
  Place(lblILN, "GLN:", ILN, 0, 2400);
  SetBox(ILN, "GLN", 14);
  Place(lblTaxID, "ИНН:", TaxID, 1, 2400);
  SetBox(TaxID, "ИНН", 12);
  Place(lblURN, "КПП:", txtURN, 2, 2400);
  SetBox(txtURN, "КПП", 9);
  Place(lblCodeByBuyer, "Код поставщика:", txtCodeByBuyer, 3, 2400);
  SetBox(txtCodeByBuyer, "Код поставщика", 17);
  Place(lblNazwa, "Название:", Nazwa, 4);
  SetBox(Nazwa, "Название", 35);
  Place(lblUlica, "Улица:", Ulica, 5);
  SetBox(Ulica, "Улица", 35);
  Place(lblMiasto, "Город:", Miasto, 6);
  SetBox(Miasto, "Город", 35);
  Place(lblKod, "почтовый индекс:", Kod, 7, 2400);
  SetBox(Kod, "почтовый индекс", 17);
  Place(lblCountry, "Страна:", comboCountry, 8);
  comboCountry.SetToolTipText("Страна");
  Place(lblManagingPerson, "Руководитель организации:", txtManagingPerson, 9);
  SetBox(txtManagingPerson, "Руководитель организации", 35);
  Place(lblAccountingContact, "Главный бухгалтер:", txtAccountingContact, 10);
  SetBox(txtAccountingContact, "Главный бухгалтер", 35);
  // These are the baseline mandatory boxes. The registration reason code and the seller-only rows
  // get their tags from PreparePartyDialog.
  for (forms::TextBox* box : {&ILN, &TaxID, &Nazwa, &Ulica, &Miasto, &Kod}) {
    box->SetTag(std::string(kMandatory));
  }
  forms::HoldFreeText({&Nazwa, &Ulica, &Miasto, &txtManagingPerson, &txtAccountingContact});
  ILN.SetLocked(true);
  Finish(lblNaglowek, comboCountry, btnISOcodes, btnZmien, btnZamknij, kFirstRow + 11 * kRowStep);

  // Each leave check can set cancel, which keeps the focus in the box. For TaxID both checks run,
  // so text that fails both shows two messages.
  ILN.on_validate.Connect([this](bool& cancel) { CheckDigitsOnLeave(ILN, cancel); });
  TaxID.on_validate.Connect([this](bool& cancel) {
    CheckDigitsOnLeave(TaxID, cancel);
    // The tax ID must have 10 or 12 characters; the registration reason code must have exactly 9.
    CheckLengthOnLeave(TaxID, 10, 12, cancel);
  });
  txtURN.on_validate.Connect([this](bool& cancel) {
    CheckDigitsOnLeave(txtURN, cancel);
    CheckLengthOnLeave(txtURN, 9, 9, cancel);
  });
}

void DlgSzczegoly::SetHeaders(const std::string& text) {
  lblNaglowek.SetCaption(kHeaderPrefix + text);
}

// Emptiness is judged on the raw text, but the digits check runs on its CodeText.
void DlgSzczegoly::CheckDigitsOnLeave(forms::TextBox& box, bool& cancel) {
  const std::string code = portal::CodeText(box.Text());
  if (box.Text().empty() || numbers::IsLocaleNumber(code)) return;
  host()->ShowMessage(forms::MessageBox{kMsgDigits, "", forms::MsgIcon::kNone});
  cancel = true;
}

void DlgSzczegoly::CheckLengthOnLeave(forms::TextBox& box, int min_length, int max_length,
                                      bool& cancel) {
  const std::string code = portal::CodeText(box.Text());
  // An empty code is left to the mandatory check; the length is counted on the CodeText.
  if (code.empty()) return;
  const int length = text::Length(code);
  if (length >= min_length && length <= max_length) return;
  host()->ShowMessage(forms::MessageBox{kMsgLength, "", forms::MsgIcon::kNone});
  cancel = true;
}

bool DlgSzczegoly::Walidacja() {
  if (!CheckGlnRule(ILN, /*allow_empty=*/true)) return false;
  // A registration reason code needs the GLN it belongs to.
  if (!txtURN.Text().empty() && !CheckGlnRule(ILN, /*allow_empty=*/false)) return false;
  // A missing value fails without a message; only the focus points at the box. The loop order, not
  // the tab order, decides which box is reported first.
  for (forms::TextBox* box : {&txtAccountingContact, &txtCodeByBuyer, &txtManagingPerson, &txtURN,
                              &TaxID, &ILN, &Nazwa, &Miasto, &Kod, &Ulica}) {
    if (MissesMandatoryValue(*box)) {
      FocusIfAble(*box);
      return false;
    }
  }
  return CheckCountryStep(comboCountry);
}

// ---------------------------------------------------------------------------------------------
// DlgSzczegolyDelivery

DlgSzczegolyDelivery::DlgSzczegolyDelivery(forms::FormHost* host, CountryPicking countries)
    : PartyDialogBase("DlgSzczegolyDelivery", host, std::move(countries)) {
  Place(lblILN, "GLN:", ILN, 0, 2400);
  SetBox(ILN, "ILN odbiorcy pіatnoњci", 13);
  Place(lblNazwa, "Название:", Nazwa, 1);
  SetBox(Nazwa, "Nazwa", 175);
  Place(lblUlica, "Улица:", Ulica, 2);
  SetBox(Ulica, "Ulica", 35);
  Place(lblMiasto, "Город:", Miasto, 3);
  SetBox(Miasto, "Miasto", 35);
  Place(lblKod, "почтовый индекс:", Kod, 4, 2400);
  SetBox(Kod, "Kod pocztowy", 9);
  Place(lblCountry, "Страна:", comboCountry, 5);
  for (forms::TextBox* box : {&ILN, &Nazwa, &Ulica, &Miasto, &Kod}) {
    box->SetTag(std::string(kMandatory));
  }
  forms::HoldFreeText({&Nazwa, &Ulica, &Miasto});
  ILN.SetLocked(true);
  Finish(lblNaglowek, comboCountry, btnISOcodes, btnZmien, btnZamknij, kFirstRow + 6 * kRowStep);
}

bool DlgSzczegolyDelivery::Walidacja() {
  if (!CheckGlnRule(ILN, /*allow_empty=*/true)) return false;
  for (forms::TextBox* box : {&ILN, &Nazwa, &Miasto, &Kod, &Ulica}) {
    if (MissesMandatoryValue(*box)) {
      // The message is the translated MsgBoxM text followed by the tooltip, with colons removed
      // and in quotes; for example, the city box gives "... 'Miasto'".
      Box(Translated("MsgBoxM") + " '" + text::Replace(box->ToolTipText(), ":", "") + "'",
          forms::MsgIcon::kCritical);
      FocusIfAble(*box);
      return false;
    }
  }
  return CheckCountryStep(comboCountry);
}

// ---------------------------------------------------------------------------------------------
// Party modes

void PreparePartyDialog(DlgSzczegoly& dlg, std::string_view party_key, std::string_view mode) {
  // The mode is compared ignoring case. Only EDYCJA and DODAJ allow editing; any other mode locks
  // every text box and combo and hides OK.
  const std::string upper_mode = text::UCase(mode);
  const bool editable = upper_mode == "EDYCJA" || upper_mode == "DODAJ";
  for (forms::Widget* widget : dlg.Controls()) {
    if (auto* box = dynamic_cast<forms::TextBox*>(widget)) box->SetLocked(!editable);
    if (auto* combo = dynamic_cast<forms::ComboBox*>(widget)) combo->SetLocked(!editable);
  }
  dlg.btnZmien.SetVisible(editable);
  // The loop would unlock the GLN box in an editable mode, so it is locked again here.
  dlg.ILN.SetLocked(true);

  const bool buyer = party_key == "Buyer";
  // Any other party key leaves the caption, the headers, the tags and the row visibility as they
  // were.
  if (!buyer && party_key != "Seller") return;
  dlg.SetCaption(buyer ? "Покупатель" : "Поставщик");
  dlg.SetHeaders(buyer ? "покупателе" : "поставщике");
  dlg.lblNaglowek.SetCaption(buyer ? "Подробная информация о покупателе"
                                   : "Подробная информация о поставщике");
  // A buyer must give the registration reason code. For a seller the three seller-only rows are
  // shown and mandatory; for a buyer they are hidden and untagged, so Walidacja never asks for
  // them.
  dlg.txtURN.SetTag(buyer ? std::string(kMandatory) : "");
  const std::pair<forms::Label*, forms::TextBox*> seller_only[] = {
      {&dlg.lblAccountingContact, &dlg.txtAccountingContact},
      {&dlg.lblCodeByBuyer, &dlg.txtCodeByBuyer},
      {&dlg.lblManagingPerson, &dlg.txtManagingPerson}};
  for (auto [label, box] : seller_only) {
    box->SetTag(buyer ? "" : std::string(kMandatory));
    box->SetVisible(!buyer);
    label->SetVisible(!buyer);
  }
}

}  // namespace kvad::invoice
