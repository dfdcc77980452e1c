/*
 * Holds the number-field table and the field checks that the line dialog and the grid's check
 * share. Each check returns true when the text fails, so callers refuse a field on true. The
 * number fields are read with the separators their table entry gives.
 */
#include "productcatalogue-ext/dialogs/line_field_rules.h"

#include <optional>

#include "framework/numbers/decimal.h"
#include "framework/numbers/digit_codes.h"
#include "framework/numbers/numbers.h"
#include "platform/text/text.h"
#include "productcatalogue-ext/dialogs/catalogue_columns.h"

namespace kvad::catalogue {

// Frozen goods are kept below zero: the reader and the writer carry such a temperature, so the
// dialog takes it too.
const NumberFieldRule kNumberFieldRules[16] = {
    {col::kPrice, "Цена за единицу товара без налогов"},
    {col::kLifespan, "Срок годности"},
    {col::kDiscount, "Скидка"},
    {col::kPaletteLayerSize, "Количество упаковок в слое паллета"},
    {col::kUnitPacksize, "Количество упаковок товара нижнего уровня"},
    {col::kMinOrdered, "Минимальный заказ"},
    {col::kWeight, "Вес НЕТТО"},
    {col::kVolume, "Обем"},
    {col::kLength, "Глубина"},
    {col::kWidth, "Ширина"},
    {col::kHeight, "Высота"},
    {col::kGrossWeight, "Вес БРУТТО"},
    {col::kDrainedWeight, "Сухой ве"},
    {col::kTemperature, "Температура хранения", Sign::kAny},
    {col::kAlcohol, "Процент содержания алкоголя в продукте"},
    {col::kStackingFactor, "Коэффициент штабелируемости", Sign::kNotNegative, Separators::kEither}};

std::string FieldMessage(const char* name) {
  return std::string("Стоимость для поля '") + name + "' есть ошибочная или отсутсвует";
}

bool NumberFieldFails(const std::string& text, Sign sign, Separators separators) {
  // An empty number field is optional and passes whatever its sign or separators.
  if (text.empty()) return false;
  // Only the stacking factor uses kEither, and the other fifteen fields are read in the user's
  // form.
  const std::optional<numbers::Decimal> value = separators == Separators::kEither
                                                    ? numbers::DecimalWithEitherSeparator(text)
                                                    : numbers::ToLocaleDecimal(text);
  // An unreadable text fails. A readable negative fails unless the rule is kAny, so -18 passes for
  // the temperature but -1 fails for the weight.
  return !value || (sign == Sign::kNotNegative && value->IsNegative());
}

bool NameFails(const std::string& name) { return text::Trim(name).empty(); }

bool GtinFails(const std::string& gtin) {
  // Length counts characters, so a 15-digit code fails even though it is all digits.
  return text::Length(gtin) > 14 || !numbers::IsDigitCode(gtin);
}

// Three characters or fewer pass, and an empty code passes too.
bool ShortCodeFails(const std::string& code) { return text::Length(code) > 3; }

bool RateTextFails(const std::string& rate) {
  // The rate is upper-cased before the compare, so "zw.", "Zw." and "ZW." all pass without being
  // numbers.
  return text::UCase(rate) != "ZW." && !numbers::IsLocaleNumber(rate);
}

}  // namespace kvad::catalogue
