#pragma once
// Parts of a coloured document surface placed alike on every such surface: a value the header
// only shows, a frame in the surface's colours, a picture button of the document commands.

#include "platform/forms/forms.h"

namespace kvad::shell {

// A value the surface only shows: white, like a read-only box.
void PlaceValue(forms::Label& label, int left, int top, int width);

// A frame in the surface's colour with white text.
void PlaceFrame(forms::Frame& frame, forms::Color surface_color, int left, int top, int width,
                int height);

// A document command's picture button, named by its picture.
void PlaceDocumentButton(forms::ImageButton& button, const char* name, int left, int top);

}  // namespace kvad::shell
