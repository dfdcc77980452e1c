#pragma once
// Putting translated texts on widgets: captions by key, character sets.

#include <span>
#include <string>
#include <string_view>

#include "order/translation/translations.h"
#include "platform/forms/forms.h"

namespace kvad::translation {

// Sets the caption of a widget of a kind that carries one: label, frame, command button,
// composite button, check box, option button. Any other kind throws forms::Error.
void SetCaptionOf(forms::Widget& widget, std::string caption);
// The caption of such a widget ("" for any other kind).
std::string CaptionOf(const forms::Widget& widget);

// One caption of a control: the widget that shows the text of the key.
struct KeyedCaption {
  std::string_view key;
  forms::Widget* widget;
};

// Puts the text of each key on its widget, in order; an empty text empties the caption.
void ApplyCaptions(const Translations& translations, std::span<const KeyedCaption> captions);

// Sets the font character set of every widget listed.
void ApplyCharset(int charset, std::span<forms::Widget* const> widgets);

}  // namespace kvad::translation
