#pragma once
// The delivery note's confirmation form: its warning text with "ДА" and "НЕТ" (the send's
// question), or a message with one "ДА" (the load's warnings). The caller sets the mode, the
// text and Result, shows it modally and reads Result once it is hidden.

#include "platform/forms/forms.h"

namespace kvad::deliverynote {

class DlgKomunikat : public forms::Form {
 public:
  explicit DlgKomunikat(forms::FormHost* host);

  // The text the form starts with: the warning before a send.
  static const char kWarning[];

  // 2 when the user pressed "ДА" of the question, 0 for "НЕТ"; the one-button mode leaves it.
  int Result = 0;

  // "ДА" and "НЕТ".
  void OKCancelMode();
  // One "ДА".
  void OKMode();

  forms::Label& lbltext1 = Add<forms::Label>("lbltext1");
  forms::CommandButton& OKButton = Add<forms::CommandButton>("OKButton");
  forms::CommandButton& CancelButton = Add<forms::CommandButton>("CancelButton");
  forms::CommandButton& OKButton2 = Add<forms::CommandButton>("OKButton2");
};

}  // namespace kvad::deliverynote
