#pragma once
// The invoice's code tables, which the controls that carry its line and party fields list too:
// the units of measure and the short country list (framework/lists maps their positions and
// codes).

#include <span>

#include "framework/lists/code_tables.h"

namespace kvad::invoice {

// "Штукa" PCE, "Килограмм" KGM, "Метр" MTR, "Километр" KMT, "Упаковка" PA, "Комплект" SET,
// "Пара" PR, "Тонна" TNE, "Литр" LTR.
std::span<const lists::CodeEntry> UnitTable();
// "(RU)Россия" RU ... "(EE)Эстония" EE: the ten countries the line and party dialogs list first.
std::span<const lists::CodeEntry> CountryShortList();

}  // namespace kvad::invoice
