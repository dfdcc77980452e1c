#pragma once
// The translated catalogue's own words for its message boxes. Every text is the translation's
// first; where the translation has none (off line nothing is fetched, or the portal's answer
// lacks the key) a box must still say what happened, so it says it in Russian, in the words the
// other controls say the same with. Captions, titles and list items have no words of their own.

#include <string>
#include <string_view>

#include "order/translation/translations.h"

namespace kvad::products {

// The control's own words for a message key; "" for every other key.
std::string_view OwnWords(std::string_view key);

// The text of a key, or the control's own words where the translation has none.
std::string Said(const translation::Translations& texts, std::string_view key);

}  // namespace kvad::products
