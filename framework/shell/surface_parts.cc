#include "framework/shell/surface_parts.h"

#include "framework/shell/surface_placing.h"

namespace kvad::shell {

void PlaceValue(forms::Label& label, int left, int top, int width) {
  label.Move(left, top, width, kBoxHeight);
  label.SetBackColor(forms::kWhite);
  label.SetForeColor(forms::kBlack);
}

void PlaceFrame(forms::Frame& frame, forms::Color surface_color, int left, int top, int width,
                int height) {
  frame.Move(left, top, width, height);
  frame.SetBackColor(surface_color);
  frame.SetForeColor(forms::kWhite);
}

void PlaceDocumentButton(forms::ImageButton& button, const char* name, int left, int top) {
  // No image ships with the control; a page without the picture file shows its name.
  button.SetPicture(name);
  button.SetToolTipText(name);
  button.Move(left, top, 1560, 480);
}

}  // namespace kvad::shell
