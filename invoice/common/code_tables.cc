#include "invoice/common/code_tables.h"

namespace kvad::invoice {
namespace {

using lists::CodeEntry;

// The first unit name ends in a Latin "a"; it is listed that way.
constexpr CodeEntry kUnits[] = {
    {"Штукa", "PCE"},    {"Килограмм", "KGM"}, {"Метр", "MTR"},
    {"Километр", "KMT"}, {"Упаковка", "PA"},   {"Комплект", "SET"},
    {"Пара", "PR"},      {"Тонна", "TNE"},     {"Литр", "LTR"},
};

constexpr CodeEntry kShortCountries[] = {
    {"(RU)Россия", "RU"},  {"(BY)Белоруссия", "BY"}, {"(KZ)Казахстан", "KZ"},
    {"(CN)Китай", "CN"},   {"(LV)Латвия", "LV"},     {"(LT)Литва", "LT"},
    {"(PL)Польша", "PL"},  {"(UA)Украина", "UA"},    {"(FI)Финляндия", "FI"},
    {"(EE)Эстония", "EE"},
};

}  // namespace

std::span<const CodeEntry> UnitTable() { return kUnits; }
std::span<const CodeEntry> CountryShortList() { return kShortCountries; }

}  // namespace kvad::invoice
