// The line check of the catalogue's line dialog: the form of each field, not its content
// against the catalogue (no check digit, no code looked up), and for a new line whether a
// traded unit and a despatch unit were given.

#include <string>
#include <utility>
#include <vector>

#include "framework/dialog/box_tidy.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/dialogs/catalogue_columns.h"
#include "productcatalogue-ext/dialogs/dlg_dodaj.h"
#include "productcatalogue-ext/dialogs/line_field_rules.h"

namespace kvad::catalogue {
namespace {

constexpr char kValidationTitle[] = "KVAD";

// The text the user gave a unit-group field, combo or box.
std::string FieldText(const forms::Widget& field) {
  if (auto* box = dynamic_cast<const forms::TextBox*>(&field)) return box->Text();
  if (auto* combo = dynamic_cast<const forms::ComboBox*>(&field)) return combo->Text();
  return "";
}

// A unit group the user can fill (the edit road disables both) and did: one field holds more
// than blanks.
bool IsGroupGiven(const std::vector<forms::Widget*>& fields) {
  bool editable = false, filled = false;
  for (const forms::Widget* field : fields) {
    editable = editable || field->Enabled();
    filled = filled || !text::Trim(FieldText(*field)).empty();
  }
  return editable && filled;
}

}  // namespace

void DlgDodaj::Refuse(forms::Widget& field, const std::string& message) {
  host()->ShowMessage(forms::MessageBox{message, kValidationTitle, forms::MsgIcon::kCritical,
                                        forms::MsgButtons::kOk});
  if (field.CanTakeFocus()) field.SetFocus();
}

bool DlgDodaj::CheckNumericField(forms::TextBox& field, const std::string& message, Sign sign,
                                 Separators separators) {
  return !RefusedIf(NumberFieldFails(field.Text(), sign, separators), field, message);
}

forms::TextBox& DlgDodaj::NumberBox(int column) {
  switch (column) {
    case col::kPrice:
      return txtCenaNetto;
    case col::kLifespan:
      return txtCzasRealizacji;
    case col::kDiscount:
      return txtGrupaRabatowa;
    case col::kPaletteLayerSize:
      return txtIloscNaPalecie;
    case col::kUnitPacksize:
      return txtIloscWOpakowaniu;
    case col::kMinOrdered:
      return txtIloscMinimalna;
    case col::kWeight:
      return txtWaga;
    case col::kVolume:
      return txtObjetosc;
    case col::kLength:
      return txtDlugosc;
    case col::kWidth:
      return txtSzerokosc;
    case col::kHeight:
      return txtWysokosc;
    case col::kGrossWeight:
      return txtGrossWeight;
    case col::kDrainedWeight:
      return txtDrainedWeight;
    case col::kTemperature:
      return txtTemperature;
    case col::kAlcohol:
      return txtPercentOfAlcohol;
    default:
      return txtStackingFactor;
  }
}

bool DlgDodaj::RefusedIf(bool failed, forms::Widget& field, const std::string& message) {
  // The user cannot change a disabled field here, so its rule is not the user's to meet.
  if (!failed || !field.Enabled()) return false;
  Refuse(field, message);
  return true;
}

bool DlgDodaj::CheckUnitGroup(const std::vector<std::pair<forms::TextBox*, const char*>>& fields) {
  for (const auto& [field, message] : fields) {
    // A unit's stacking factor is kept as typed, as the product's is.
    const bool stacking = field == &txtStackingFactorTU || field == &txtStackingFactorDU;
    if (!CheckNumericField(*field, message, Sign::kNotNegative,
                           stacking ? Separators::kEither : Separators::kUsers)) {
      return false;
    }
  }
  return true;
}

bool DlgDodaj::Walidacja() {
  if (RefusedIf(NameFails(txtNazwaProd.Text()), txtNazwaProd,
                FieldMessage("Наименование товара"))) {
    return false;
  }
  if (RefusedIf(GtinFails(txtEANProd.Text()), txtEANProd, FieldMessage("GTIN товара"))) {
    return false;
  }
  if (RefusedIf(ShortCodeFails(cboxLanguageCode.Text()), cboxLanguageCode,
                FieldMessage("Страна происхождения товара"))) {
    return false;
  }
  if (RefusedIf(ShortCodeFails(cboxPackageType.Text()), cboxPackageType,
                FieldMessage("Тип упаковки (код)"))) {
    return false;
  }
  if (RefusedIf(cboxItemFunctionCode.ListIndex() == -1, cboxItemFunctionCode,
                FieldMessage("Требуемое действие"))) {
    return false;
  }
  // A traded or despatch unit's line may go without a rate: the portal's catalogues carry such
  // lines and the lines grid's check takes them. A rate given is judged on every line.
  // A rate of white space alone is left out as an empty one: no rate and no code go to the line.
  // A rate typed with the other decimal separator ("10.000" on a "," desktop) is the rate the list
  // holds in the user's form: it is shown so before it is judged, and pairs with its code.
  if (RateTextFails(cboxStawkaVAT.Text())) {
    cboxStawkaVAT.SetText(numbers::WithUserSeparator(cboxStawkaVAT.Text()));
  }
  const std::string& rate = cboxStawkaVAT.Text();
  const bool unit_line = members_.linetype == 1 || members_.linetype == 2;
  const bool rate_left_out = unit_line && text::IsBlankCode(rate);
  if (!rate_left_out &&
      RefusedIf(cboxKodVAT.ListIndex() == -1 || text::IsBlankCode(rate) || RateTextFails(rate),
                cboxStawkaVAT, FieldMessage("Ставка НДС"))) {
    return false;
  }
  if (rate_left_out) {
    cboxStawkaVAT.SetText("");
    cboxKodVAT.SetListIndex(-1);
  }

  // The price is taken in the user's number form before it is checked.
  dialog::TidyBox(txtCenaNetto, kPriceTidy);
  for (const NumberFieldRule& number : kNumberFieldRules) {
    if (!CheckNumericField(NumberBox(number.column), FieldMessage(number.name), number.sign,
                           number.separators)) {
      return false;
    }
  }

  members_.HasTU = false;
  members_.HasDU = false;
  // A changed line keeps its units: only a new line may bring them, and only through the groups
  // the dialog lets the user fill.
  if (members_.linetype != 0) return true;

  const std::string weight = FieldMessage("Вес НЕТТО");
  const std::string width = FieldMessage("Ширина");
  const std::string height = FieldMessage("Высота");
  const std::string gross = FieldMessage("Вес БРУТТО");
  const std::string drained = FieldMessage("Сухой ве");
  const std::string stacking = FieldMessage("Коэффициент штабелируемости");
  const std::string length = FieldMessage("Глубина");
  if (IsGroupGiven(TUFields())) {
    if (!CheckUnitGroup({{&txtUnitPacksizeTU,
                          "Поле 'Количество потребительских упаковок в торговой единице' "
                          "указано неправильное значение"},
                         {&txtWeightTU, weight.c_str()},
                         {&txtWidthTU, width.c_str()},
                         {&txtHeightTU, height.c_str()},
                         {&txtGrossWeightTU, gross.c_str()},
                         {&txtDrainedWeightTU, drained.c_str()},
                         {&txtStackingFactorTU, stacking.c_str()},
                         {&txtLengthTU, length.c_str()}})) {
      return false;
    }
    members_.HasTU = true;
  }
  if (!IsGroupGiven(DUFields())) return true;
  if (!members_.HasTU) {
    Refuse(txtEANTU, "GTIN торговой упаковки не заполнено");
    return false;
  }
  if (!CheckUnitGroup({{&txtUnitPacksizeDU,
                        "Поле 'Количество торговых упаковок в единице отгрузки' указано "
                        "неправильное значение."},
                       {&txtWeightDU, weight.c_str()},
                       {&txtWidthDU, width.c_str()},
                       {&txtHeightDU, height.c_str()},
                       {&txtGrossWeightDU, gross.c_str()},
                       {&txtDrainedWeightDU, drained.c_str()},
                       {&txtStackingFactorDU, stacking.c_str()},
                       {&txtLengthDU, length.c_str()}})) {
    return false;
  }
  members_.HasDU = true;
  return true;
}

}  // namespace kvad::catalogue
