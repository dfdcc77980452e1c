/*
 * SetCaptionOf and CaptionOf try the six caption-bearing widget kinds one by one with
 * dynamic_cast, and the first kind that matches handles the caption. ApplyCaptions and
 * ApplyCharset walk a span of widgets, putting a translated text or a character set on each.
 */
#include "order/translation/captions.h"

namespace kvad::translation {

void SetCaptionOf(forms::Widget& widget, std::string caption) {
  if (auto* label = dynamic_cast<forms::Label*>(&widget)) {
    label->SetCaption(std::move(caption));
  } else if (auto* frame = dynamic_cast<forms::Frame*>(&widget)) {
    frame->SetCaption(std::move(caption));
  } else if (auto* button = dynamic_cast<forms::CommandButton*>(&widget)) {
    button->SetCaption(std::move(caption));
  } else if (auto* composite = dynamic_cast<forms::CompositeButton*>(&widget)) {
    composite->SetCaption(std::move(caption));
  } else if (auto* check = dynamic_cast<forms::CheckBox*>(&widget)) {
    check->SetCaption(std::move(caption));
  } else if (auto* option = dynamic_cast<forms::OptionButton*>(&widget)) {
    option->SetCaption(std::move(caption));
  } else {
    // The message names the widget, so a key table that points at a widget of the wrong kind can
    // be traced.
    throw forms::Error("Object doesn't support this property or method: " + widget.Name());
  }
}

std::string CaptionOf(const forms::Widget& widget) {
  if (auto* label = dynamic_cast<const forms::Label*>(&widget)) return label->Caption();
  if (auto* frame = dynamic_cast<const forms::Frame*>(&widget)) return frame->Caption();
  if (auto* button = dynamic_cast<const forms::CommandButton*>(&widget)) return button->Caption();
  if (auto* composite = dynamic_cast<const forms::CompositeButton*>(&widget))
    return composite->Caption();
  if (auto* check = dynamic_cast<const forms::CheckBox*>(&widget)) return check->Caption();
  if (auto* option = dynamic_cast<const forms::OptionButton*>(&widget)) return option->Caption();
  // Reading fails quietly with an empty text, while SetCaptionOf throws.
  return "";
}

void ApplyCaptions(const Translations& translations, std::span<const KeyedCaption> captions) {
  for (const KeyedCaption& caption : captions) {
    // Keys are applied in span order. A throw from SetCaptionOf stops the walk and leaves the
    // earlier captions already set.
    SetCaptionOf(*caption.widget, translations.Text(caption.key));
  }
}

void ApplyCharset(int charset, std::span<forms::Widget* const> widgets) {
  for (forms::Widget* widget : widgets) widget->SetFontCharset(charset);
}

}  // namespace kvad::translation
