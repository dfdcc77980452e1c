#pragma once
// The translated edition of the load/save file dialog: a visible OK button and a close button,
// the mode set by Wczytaj()/Zapisz(), and every text (title, OK and close captions, the
// question before an existing file is overwritten) from the control's translation keys.

#include <string>
#include <string_view>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "order/translation/translations.h"

namespace kvad::translation {

// Which keys a control's edition of the dialog takes its texts from.
struct FileDialogKeys {
  std::string_view name_box;            // the control's name box: "txtZamowieniePlik", ...
  std::string_view close_caption;       // "DlgWczytajZapisz.btmZamknij", ...
  std::string_view overwrite_question;  // "DlgwWczytajZapisz.MsgBox1", "MsgBoxLS1", ...
  std::string_view error_separator;     // between MsgBox1's text and a routine in error titles
};

// The dialog's options with the texts of the keys as the translation answer now holds them.
// The name box is hidden for loading. A declined overwrite question leaves nothing chosen.
dialog::DialogOptions TranslatedFileDialogOptions(const Translations& translations,
                                                  const FileDialogKeys& keys);

// One use of the dialog: title and OK caption are the texts of their keys; the name is offered
// for saving. Returns the chosen path, or "" when nothing was chosen.
std::string AskTranslatedFile(dialog::DlgWczytajZapisz& dialog, forms::Form* owner,
                              const Translations& translations, dialog::Mode mode,
                              std::string_view title_key, std::string_view ok_key,
                              std::string file_name = "");

}  // namespace kvad::translation
