#pragma once
// Qt's own texts (the standard buttons of boxes, "Yes", "Cancel"; the calendar of a date
// picker) in the user's language: Qt's translations for the user's locale; where the locale
// gives none, those of the language the control speaks.

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>

namespace kvad::host {

class QtTranslations {
 public:
  QtTranslations() = default;
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // Installs Qt's translations for the locale. English needs none: it counts as given. Returns
  // whether the locale gave the language.
  bool UseLocale(const QLocale& locale);
  // When the locale gave none: installs the translations of the control's language (ISO 639
  // code; "" leaves Qt's English), replacing those of an earlier call.
  void UseControlLanguage(const std::string& language);
  // The language whose translations are installed ("" for none).
  const QString& Installed() const { return installed_; }

 private:
  bool Install(const QLocale& locale);

  QTranslator translator_;
  bool from_locale_ = false;
  QString installed_;
};

}  // namespace kvad::host
