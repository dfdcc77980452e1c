#pragma once
// Placing a document control's widgets on its surface at the line heights every surface uses:
// labels, command buttons and the "..." details buttons of the party fields.

#include <optional>
#include <string>

#include "platform/forms/forms.h"

namespace kvad::shell {

// Heights of one line of a surface, in twips.
inline constexpr int kLabelHeight = 255;
inline constexpr int kBoxHeight = 315;
inline constexpr int kButtonHeight = 375;
// A label sits a little lower than the box beside it, so their texts line up.
inline constexpr int kLabelDrop = 30;

class SurfacePlacer {
 public:
  // Labels keep the colours they have.
  constexpr SurfacePlacer() = default;
  // Labels are painted in these colours (a coloured surface's labels).
  constexpr SurfacePlacer(forms::Color label_back, forms::Color label_fore)
      : label_colors_(Colors{label_back, label_fore}) {}

  // A caption beside the box whose top is `top`.
  void Label(forms::Label& label, std::string caption, int left, int top, int width) const;
  void Button(forms::CommandButton& button, std::string caption, int left, int top,
              int width) const;
  // A party's details button: no picture of its own, the page shows it as "...".
  void Details(forms::ImageButton& button, int left, int top) const;

 private:
  struct Colors {
    forms::Color back;
    forms::Color fore;
  };
  std::optional<Colors> label_colors_;
};

}  // namespace kvad::shell
