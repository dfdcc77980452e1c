#pragma once
// The line dialog's public members that the control sets before the dialog is made and that
// outlive any one form: the control owns them and hands them to each form it makes.

namespace kvad::deliverynote {

struct LineDialogMembers {
  // True once the dialog's product and rate lists are loaded.
  bool dic_sorted = false;
  // True once the note holds an order (picked up or loaded with its order).
  bool OrderFlag = false;
  // Handed to the line check; it changes nothing there.
  bool correctflag = false;
};

}  // namespace kvad::deliverynote
