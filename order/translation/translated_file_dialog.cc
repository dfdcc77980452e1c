#include "order/translation/translated_file_dialog.h"

namespace kvad::translation {
namespace {

// The labels of the dialog's lists. The translation page has no texts for them, so they follow
// the language of its answer; a language without its own wording keeps the Russian one.
void SetListLabels(std::string_view lang, dialog::DialogOptions& options) {
  if (lang == "pl") {
    options.folders_label = "Foldery:";
    options.files_label = "Pliki:";
  } else if (lang == "en") {
    options.folders_label = "Folders:";
    options.files_label = "Files:";
  }
}

}  // namespace

dialog::DialogOptions TranslatedFileDialogOptions(const Translations& translations,
                                                  const FileDialogKeys& keys) {
  dialog::DialogOptions options;
  options.name_box = std::string(keys.name_box);
  options.style = dialog::Style::kButtons;
  options.hide_name_box_for_load = true;
  options.overwrite_question = translations.Text(keys.overwrite_question);
  // An empty text would ask nothing; the question is asked even when its text is missing.
  if (options.overwrite_question.empty()) options.overwrite_question = " ";
  options.close_caption = translations.Text(keys.close_caption);
  SetListLabels(translations.Lang(), options);
  options.error_title_prefix =
      translations.Text(kErrorTitleKey) + std::string(keys.error_separator);
  return options;
}

std::string AskTranslatedFile(dialog::DlgWczytajZapisz& dialog, forms::Form* owner,
                              const Translations& translations, dialog::Mode mode,
                              std::string_view title_key, std::string_view ok_key,
                              std::string file_name) {
  dialog::FileRequest request;
  request.mode = mode;
  request.caption = translations.Text(title_key);
  request.ok_caption = translations.Text(ok_key);
  request.file_name = std::move(file_name);
  return dialog::AskForFile(dialog, owner, request);
}

}  // namespace kvad::translation
