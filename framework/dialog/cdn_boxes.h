#pragma once
// The customs declaration number of a line dialog, typed in four parts: the first part (8
// digits) and the third (7 digits) are padded with zeros when left, and the dialog's check
// wants both well formed once either of them is typed.

namespace kvad::forms {
class TextBox;
}  // namespace kvad::forms

namespace kvad::dialog {

struct CdnBoxes {
  forms::TextBox& first;  // 8 digits
  forms::TextBox& third;  // 7 digits
};

// Pads each part with zeros to its width when the user leaves its box.
void PadCdnPartsOnLeave(const CdnBoxes& boxes);

// Pads both parts now and returns the first one that is not well formed, for the dialog to
// refuse with its own message and focus; null when both are, or when neither is typed.
forms::TextBox* PaddedCdnPartAtFault(const CdnBoxes& boxes);

}  // namespace kvad::dialog
