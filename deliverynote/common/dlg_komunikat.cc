/*
 * Builds the confirmation form once: its size, caption, warning text and three buttons. OKMode and
 * OKCancelMode choose which buttons show. The question's "ДА" writes 2 to Result and its "НЕТ"
 * writes 0. The lone "ДА" only hides the form, so Result keeps whatever the caller set.
 */
#include "deliverynote/common/dlg_komunikat.h"

namespace kvad::deliverynote {

const char DlgKomunikat::kWarning[] =
    "ВНИМАНИЕ! \r\n\r\nВы высылаете электронный документ, который должен быть идентичен бумажной "
    "версии,\r\n с которой Вы приедете в торговую сеть. В случае несовпадения документов возможны "
    "сложности при приемке товара - торговая сеть может отказать в приеме. \r\n\r\nВы "
    "подтверждаете отправку документа?\r\n";

DlgKomunikat::DlgKomunikat(forms::FormHost* host) : Form("DlgKomunikat", host) {
  SetCaption("ВНИМАНИЕ");
  SetSize(6600, 3300);
  lbltext1.SetCaption(kWarning);
  lbltext1.Move(240, 240, 6120, 2040);
  OKButton.SetCaption("ДА");
  OKButton.Move(1800, 2460, 1200, 375);
  CancelButton.SetCaption("НЕТ");
  CancelButton.Move(3600, 2460, 1200, 375);
  OKButton2.SetCaption("ДА");
  // The lone button sits midway between the other two, where a single button looks centred.
  OKButton2.Move(2700, 2460, 1200, 375);
  OKButton.on_click.Connect([this] {
    Result = 2;
    Hide();
  });
  CancelButton.on_click.Connect([this] {
    Result = 0;
    Hide();
  });
  // Result is left untouched here, so a message-only use reads back the caller's own value.
  OKButton2.on_click.Connect([this] { Hide(); });
}

void DlgKomunikat::OKCancelMode() {
  OKButton.SetVisible(true);
  CancelButton.SetVisible(true);
  OKButton2.SetVisible(false);
}

void DlgKomunikat::OKMode() {
  OKButton.SetVisible(false);
  CancelButton.SetVisible(false);
  OKButton2.SetVisible(true);
}

}  // namespace kvad::deliverynote
