/*
 * Drives the package-quantity dialog. SetRange fixes the maximum and the up-down's whole steps
 * before the dialog is shown, the change handler holds typed text under the maximum as it goes,
 * and Walidacja checks the package and the full range on Add. The buttons and the close box only
 * set bOK and hide or unload the form, so the caller reads bOK once the dialog returns.
 */
#include "despatchadvice/dialogs/dlg_dodaj_pule.h"

#include <climits>
#include <optional>
#include <string>

#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

constexpr char kPoolTitle[] = "KVAD";

std::string Shown(const numbers::Decimal& value) { return value.Text(3); }

// The text as a quantity, read as NormalizeNumber with 3 decimals shows it.
std::optional<numbers::Decimal> Quantity(const std::string& text) {
  // The text is trimmed, normalized to 3 decimals, then read by the locale; nullopt when it is no
  // number.
  return numbers::ToLocaleDecimal(numbers::NormalizedNumber(text::Trim(text), 3));
}

// The whole units of a quantity, as many as an up-down counts at most.
int WholeUnits(const numbers::Decimal& value) {
  const std::optional<long long> whole = value.WholeUnits();
  // A value with no whole part to give, or one beyond int, is clamped: 0 for a negative value,
  // INT_MAX otherwise.
  if (!whole || *whole > INT_MAX) return value.IsNegative() ? 0 : INT_MAX;
  return static_cast<int>(*whole);
}

}  // namespace

DlgdodajPule::DlgdodajPule(container::Container& container)
    : Form("DlgdodajPule", &container), container_(container) {
  SetCaption("Добавь товар в упаковку");
  SetSize(5400, 2400);
  lblPackages.SetCaption("Упаковка:");
  lblPackages.Move(120, 180, 1300, 255);
  cboxPackages.SetStyle(forms::ComboStyle::kDropDownList);
  cboxPackages.Move(1500, 120, 3600, 315);
  lblQuantity.SetCaption("Количество:");
  lblQuantity.Move(120, 660, 1300, 255);
  txtQuantity.Move(1500, 600, 1800, 315);
  txtQuantity.SetAlignment(forms::TextAlign::kRight);
  UpDown1.Move(3300, 600, 255, 315);
  UpDown1.SetBuddy(&txtQuantity);
  btnDodaj.SetCaption("&Добавить");
  btnDodaj.Move(2100, 1320, 1440, 375);
  btnDodaj.SetDefault(true);
  btnZamknij.SetCaption("&Назад");
  btnZamknij.Move(3660, 1320, 1440, 375);
  btnZamknij.SetCancel(true);

  btnDodaj.on_click.Connect([this] {
    if (!Walidacja()) return;
    bOK = 1;
    Hide();
  });
  btnZamknij.on_click.Connect([this] {
    bOK = 0;
    Hide();
  });
  // Only the frame's close box clears bOK here; unloads of other kinds leave the value the buttons
  // set.
  on_query_unload.Connect([this](bool& /*cancel*/, int mode) {
    if (mode == forms::kUnloadByFrame) bOK = 0;
  });
  txtQuantity.on_change.Connect([this] { txtQuantity_Change(); });
}

void DlgdodajPule::SetRange(const numbers::Decimal& maximum) {
  maximum_ = maximum;
  const int whole = WholeUnits(maximum);
  UpDown1.SetMin(1);
  // Below one whole unit the range collapses to 1..1 and the up-down is switched off, so SetMax
  // never falls under SetMin and no step is offered.
  UpDown1.SetMax(whole < 1 ? 1 : whole);
  UpDown1.SetEnabled(whole >= 1);
}

std::string DlgdodajPule::RangeMessage() const {
  return "Введено неправильное значение (число должно принадлежать промежутку от " +
         Shown(minimum_) + " до " + Shown(maximum_) + ").";
}

void DlgdodajPule::Refuse(const std::string& text, forms::Widget& focus) {
  container_.Message(text, kPoolTitle, forms::MsgIcon::kCritical);
  if (focus.CanTakeFocus()) focus.SetFocus();
}

bool DlgdodajPule::InRange(const std::string& text) const {
  const std::optional<numbers::Decimal> q = Quantity(text);
  return q && !(*q < minimum_) && !(*q > maximum_);
}

void DlgdodajPule::txtQuantity_Change() {
  if (resetting_) return;
  const std::string text = txtQuantity.Text();
  if (text.empty()) return;
  const std::optional<numbers::Decimal> q = Quantity(text);
  // While typing only the upper bound is held against the text ("0,5" starts as "0"); the
  // accept check holds the lower one.
  const bool numeric = q.has_value();
  if (numeric && !q->IsNegative() && !(*q > maximum_)) return;
  // Resetting the text fires on_change again; the flag makes that second call return at once.
  resetting_ = true;
  txtQuantity.SetText(Shown(maximum_));
  resetting_ = false;
  // Negative input gets the range message, text that is no number the numeric one.
  Refuse(numeric ? RangeMessage() : "Значение должно быть числовым", txtQuantity);
}

bool DlgdodajPule::Walidacja() {
  if (cboxPackages.ListIndex() < 0) {
    Refuse("В поле 'Упаковка' не указана величина", cboxPackages);
    return false;
  }
  // Both bounds are inclusive: 0.001 and the maximum itself pass.
  if (text::Trim(txtQuantity.Text()).empty() || !InRange(txtQuantity.Text())) {
    Refuse(RangeMessage(), txtQuantity);
    return false;
  }
  return true;
}

}  // namespace kvad::despatch
