// Filling one column of the lines in bulk (the country of origin; the VAT rate, whose row this
// edition hides), and the weight of the lines.

#include <functional>
#include <optional>
#include <string>

#include "despatchadvice/control/awizo_wysylki.h"
#include "despatchadvice/control/despatch_layout.h"
#include "despatchadvice/control/internal.h"
#include "framework/numbers/decimal.h"
#include "framework/numbers/numbers.h"
#include "invoice/common/country_codes.h"
#include "invoice/common/country_picking.h"
#include "platform/text/text.h"

namespace kvad::despatch {
namespace {

// The title of every question and warning box in the bulk fills.
constexpr char kTitle[] = "KVAD";
// The leading carriage return puts the warning on its own line under the overwrite question.
constexpr char kChangesWarning[] = "\rВ этом случае текущие значения будут изменены.";

// "-1" counts as empty as well as "", the same no-value mark the tax rate uses.
bool EmptyCell(const std::string& cell) { return cell.empty() || cell == "-1"; }

// A number as NormalizeNumber shows it with that many decimals; nothing when it is none.
std::optional<numbers::Decimal> Rounded(const std::string& text, int decimals) {
  // The text is normalized to that many decimals before parsing, so the value matches what the
  // grid would show.
  return numbers::ToLocaleDecimal(numbers::NormalizedNumber(text, decimals));
}

}  // namespace

void AwizoWysylki::FillLinesWith(const BulkFill& fill, bool overwrite) {
  // With no lines there is neither a question nor a fill.
  if (LineCount <= 0) return;
  const std::string question =
      overwrite ? std::string("Вы уверены, что хотите заполнить все поля для ") + fill.subject +
                      "?" + kChangesWarning
                : std::string("Пустые поля для ") + fill.subject_empty + " будут заполнены.";
  // Any answer but Yes ends the fill with the grid untouched.
  if (Page().Message(question, kTitle, forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) !=
      forms::MsgAnswer::kYes)
    return;
  forms::Grid& grid = surface_.grdPozycje;
  for (int r = 1; r <= LineCount; ++r) {
    // Without overwrite, only rows whose tested column is empty are written; for example, with 3
    // lines and row 2 holding a country, rows 1 and 3 are filled.
    if (!overwrite && !EmptyCell(grid.TextMatrix(r, fill.tested_column))) continue;
    fill.write(grid, r);
  }
  // Only the fills that ask for it recount the complete lines.
  if (fill.recount) CountCompleteLines();
}

void AwizoWysylki::FillLines2(bool overwrite) {
  const forms::ComboBox& combo = surface_.comboCountry;
  // The code is computed once before the walk; position -1 yields the typed text. The lambda below
  // holds it by reference for the length of the call.
  const std::string value = symbolKraj(combo.ListIndex(), combo.Text());
  FillLinesWith(
      {.subject = "'Код страны производителя'",
       .subject_empty = "'Код страны производителя'",
       .tested_column = kColCountry,
       .write = [&value](forms::Grid& g, int r) { g.SetTextMatrix(r, kColCountry, value); },
       .recount = false},
      overwrite);
}

void AwizoWysylki::FillLines(bool overwrite) {
  const std::string rate = surface_.comboStawkaVAT.Text();
  FillLinesWith({.subject = "НДС выбранной ставкой",
                 .subject_empty = "НДС",
                 .tested_column = kColTaxRate,
                 .write =
                     [&rate](forms::Grid& g, int r) {
                       g.SetTextMatrix(r, kColTaxRate, rate);
                       // A rate always brings tax category "S", and an empty rate clears the
                       // category.
                       g.SetTextMatrix(r, kColTaxCategory, rate.empty() ? "" : "S");
                     },
                 .recount = true},
                overwrite);
}

void AwizoWysylki::FillCountries(bool overwrite) {
  forms::ComboBox& combo = surface_.comboCountry;
  const invoice::IsoCodeCheck check =
      invoice::CheckCountry(invoice::CountryPickingOf(iso_codes_), combo.Text());
  if (!check.found) {
    Page().Message("The value of ISO code is not allowed", kTitle, forms::MsgIcon::kExclamation);
    return;
  }
  // The box is replaced by the code the check found, and FillLines2 then reads that.
  combo.SetText(check.code);
  // A failed fill is shown in its own box; the code still joins the lists.
  Guarded(
      "FillLines2", [this, overwrite] { FillLines2(overwrite); },
      internal::kFillErrorTitlePrefix)();
  const std::string code = combo.Text();
  // Only two-character codes are added to the lists.
  if (text::Length(code) != 2) return;
  std::string shown = code;
  for (const invoice::CountryCode& country : invoice::CountryCodes())
    if (country.code == code) shown = "(" + code + ")" + std::string(country.name);
  for (int i = 0; i < combo.ListCount(); ++i)
    if (combo.List(i) == shown) return;
  combo.AddItem(shown);
  // This may create the line dialog, so both country combos keep the same extra entries.
  LineDialog().comboCountry.AddItem(shown);
}

void AwizoWysylki::btnUzupelnij2_Click() { FillCountries(false); }
void AwizoWysylki::btnNadpisz2_Click() { FillCountries(true); }
void AwizoWysylki::btnUzupelnij_Click() { FillLines(false); }
void AwizoWysylki::btnNadpisz_Click() { FillLines(true); }

numbers::Decimal AwizoWysylki::MyCalculatePartWeight(const std::string& quantityDespatched,
                                                     const std::string& weight) {
  const std::optional<numbers::Decimal> q = Rounded(quantityDespatched, 3);
  const std::optional<numbers::Decimal> w = Rounded(weight, 2);
  // A quantity or weight that is not a number, or a weight not above zero, gives 0 and marks the
  // total as incomplete.
  if (!q || !w || !(*w > numbers::Decimal())) {
    AllWeighted = false;
    return numbers::Decimal();
  }
  // For example, quantity 2.5 and weight 1.20 give 3.000.
  return (*w * *q).Rounded(3);
}

std::string AwizoWysylki::MyCalculateWeight() {
  // Set before the walk and cleared by any line lacking a usable weight, so one such line makes
  // the label show.
  AllWeighted = true;
  numbers::Decimal total;
  forms::Grid& grid = surface_.grdPozycje;
  for (int r = 1; r <= LineCount; ++r) {
    // The walk moves the grid's current row, leaving it on the last line.
    grid.SetRow(r);
    total = total + MyCalculatePartWeight(grid.TextMatrix(r, kColDespatched),
                                          grid.TextMatrix(r, kColWeight));
  }
  surface_.lblNiepelnaWagaKom.SetCaption(AllWeighted ? "" : "Не для всех позиций указан вес");
  return total.Rounded(3).OwnText();
}

}  // namespace kvad::despatch
