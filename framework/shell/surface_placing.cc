/*
 * Places widgets at the shared line heights. A label is moved down by kLabelDrop so its text lines
 * up with the box whose top is given. It takes the placer's colours only when the placer was built
 * with some.
 */
#include "framework/shell/surface_placing.h"

#include <utility>

namespace kvad::shell {

void SurfacePlacer::Label(forms::Label& label, std::string caption, int left, int top,
                          int width) const {
  label.SetCaption(std::move(caption));
  label.Move(left, top + kLabelDrop, width, kLabelHeight);
  if (label_colors_) {
    label.SetBackColor(label_colors_->back);
    label.SetForeColor(label_colors_->fore);
  }
}

void SurfacePlacer::Button(forms::CommandButton& button, std::string caption, int left, int top,
                           int width) const {
  button.SetCaption(std::move(caption));
  button.Move(left, top, width, kButtonHeight);
}

void SurfacePlacer::Details(forms::ImageButton& button, int left, int top) const {
  button.SetToolTipText("Подробная информация");
  button.Move(left, top, 330, kBoxHeight);
}

}  // namespace kvad::shell
