/*
 * Keeps at most one Qt translation of Qt's own texts installed. UseLocale is called first and sets
 * from_locale_; UseControlLanguage acts only when the locale gave no language. Install removes the
 * translation in effect before loading another, so installed_ always names the one installed; the
 * destructor removes it too.
 */
#include "host/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kvad::host {

QtTranslations::~QtTranslations() {
  if (!installed_.isEmpty()) QCoreApplication::removeTranslator(&translator_);
}

bool QtTranslations::Install(const QLocale& locale) {
  if (!installed_.isEmpty()) {
    QCoreApplication::removeTranslator(&translator_);
    installed_.clear();
  }
  // On a failed load nothing stays installed and installed_ stays empty.
  if (!translator_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  QCoreApplication::installTranslator(&translator_);
  installed_ = QLocale::languageToCode(locale.language());
  return true;
}

bool QtTranslations::UseLocale(const QLocale& locale) {
  if (locale.language() == QLocale::English) {
    from_locale_ = true;
  } else if (locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage) {
    from_locale_ = Install(locale);
  }
  return from_locale_;
}

void QtTranslations::UseControlLanguage(const std::string& language) {
  if (from_locale_ || language.empty()) return;
  QLocale locale(QString::fromStdString(language));
  if (locale.language() == QLocale::C) return;
  // The same language again is not reloaded.
  if (installed_ == QLocale::languageToCode(locale.language())) return;
  Install(locale);
}

}  // namespace kvad::host
