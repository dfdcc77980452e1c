/*
 * Builds the standalone button control: one surface form holding a single button face that fills
 * it.
 */
#include "order/common/user_control1.h"

namespace kvad::order {
namespace {

forms::CompositeButton& AddFace(forms::Form& surface) {
  forms::CompositeButton& face = surface.Add<forms::CompositeButton>("TextButton");
  face.Move(0, 0, 1200, 375);
  return face;
}

}  // namespace

StandaloneUserControl1::StandaloneUserControl1(container::Container& container)
    : surface_("UserControl1", &container, forms::FormKind::kSurface), button_(AddFace(surface_)) {
  surface_.SetSize(1200, 375);
}

}  // namespace kvad::order
