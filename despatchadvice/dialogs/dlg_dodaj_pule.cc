#include "despatchadvice/dialogs/dlg_dodaj_pule.h"

#include <cmath>
#include <optional>

#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

constexpr char kPoolTitle[] = "KVAD";

std::string Shown(double value) { return numbers::FormatDecimals(value, 3); }

// The text as a number of thousandths, read as NormalizeNumber with 3 decimals shows it.
std::optional<long long> Thousandths(const std::string& text) {
  const std::optional<double> q =
      numbers::ToLocaleDouble(numbers::NormalizedNumber(text::Trim(text), 3));
  if (!q) return std::nullopt;
  return std::llround(*q * 1000);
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
  on_query_unload.Connect([this](bool& /*cancel*/, int mode) {
    if (mode == forms::kUnloadByFrame) bOK = 0;
  });
  txtQuantity.on_change.Connect([this] { txtQuantity_Change(); });
}

void DlgdodajPule::SetRange(double maximum) {
  maximum_ = maximum;
  const int whole = static_cast<int>(std::floor(maximum + 1e-9));
  UpDown1.SetMin(1);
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
  const std::optional<long long> q = Thousandths(text);
  return q && *q >= std::llround(minimum_ * 1000) && *q <= std::llround(maximum_ * 1000);
}

void DlgdodajPule::txtQuantity_Change() {
  if (resetting_) return;
  const std::string text = txtQuantity.Text();
  if (text.empty()) return;
  const std::optional<long long> q = Thousandths(text);
  // While typing only the upper bound is held against the text ("0,5" starts as "0"); the
  // accept check holds the lower one.
  const bool numeric = q.has_value();
  if (numeric && *q >= 0 && *q <= std::llround(maximum_ * 1000)) return;
  resetting_ = true;
  txtQuantity.SetText(Shown(maximum_));
  resetting_ = false;
  Refuse(numeric ? RangeMessage() : "Значение должно быть числовым", txtQuantity);
}

bool DlgdodajPule::Walidacja() {
  if (cboxPackages.ListIndex() < 0) {
    Refuse("В поле 'Упаковка' не указана величина", cboxPackages);
    return false;
  }
  if (text::Trim(txtQuantity.Text()).empty() || !InRange(txtQuantity.Text())) {
    Refuse(RangeMessage(), txtQuantity);
    return false;
  }
  return true;
}

}  // namespace kvad::despatch
