#pragma once
// Placing the widgets of the order control's forms.

#include <string_view>

#include "order/translation/translations.h"
#include "platform/forms/forms.h"

namespace kvad::order::layout {

// The language of the forms' design-time wording, spoken until the portal's translation names
// the user's.
inline constexpr std::string_view kDesignLanguage = "pl";

inline constexpr int kRowHeight = 315;

inline void Place(forms::Widget& widget, int left, int top, int width, int height = kRowHeight) {
  widget.Move(left, top, width, height);
}

// The forms were designed in the Central European character set; the user's language changes
// it on the widgets that show translated texts.
inline void UseDesignCharset(forms::Form& form) {
  for (forms::Widget* widget : form.Controls())
    widget->SetFontCharset(translation::kCharsetCentralEuropean);
}

}  // namespace kvad::order::layout
