/*
 * Tests QtTranslations, which installs Qt's own translations in the running application. The
 * locale's language is used when it names one that is not English. Otherwise the control's
 * language applies, with the latest call winning. An English locale keeps Qt's texts. Each
 * object's translations go away when it is destroyed, as the button text read in between shows.
 */
#include "host/qt_translations.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "tests/host/qt_app.h"

namespace kvad::host {
namespace {

// Builds a fresh box on each call, so the text reflects whatever translator is installed at that
// moment.
QString YesButtonText() {
  QMessageBox box;
  return box.addButton(QMessageBox::Yes)->text();
}

// TestApp must run first: a QMessageBox needs the QApplication.
TEST(QtTranslationsTest, BoxesSpeakTheLocalesLanguageElseTheControls) {
  testing::TestApp();
  // Read before any QtTranslations exists, so this is Qt's untranslated text to compare against
  // later.
  const QString english = YesButtonText();
  {
    QtTranslations translations;
    EXPECT_TRUE(translations.UseLocale(QLocale(QLocale::Russian, QLocale::Russia)));
    EXPECT_EQ(translations.Installed(), QStringLiteral("ru"));
    EXPECT_EQ(YesButtonText(), QStringLiteral("&Да"));
    // Once a locale has set the language, a control language is ignored.
    translations.UseControlLanguage("pl");  // the locale decides
    EXPECT_EQ(translations.Installed(), QStringLiteral("ru"));
  }
  EXPECT_EQ(YesButtonText(), english) << "gone with the object";
  {
    // The C locale names no language: the control's decides.
    QtTranslations translations;
    // UseLocale returns false when the locale names no language. That leaves the choice to
    // UseControlLanguage.
    EXPECT_FALSE(translations.UseLocale(QLocale::c()));
    translations.UseControlLanguage("ru");
    EXPECT_EQ(YesButtonText(), QStringLiteral("&Да"));
    translations.UseControlLanguage("pl");  // the order control learnt its language
    EXPECT_EQ(translations.Installed(), QStringLiteral("pl"));
    EXPECT_EQ(YesButtonText(), QStringLiteral("&Tak"));
  }
  {
    // An English user keeps Qt's own texts.
    QtTranslations translations;
    // It returns true for English too, and the control's language is then ignored.
    EXPECT_TRUE(translations.UseLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)));
    translations.UseControlLanguage("ru");
    EXPECT_EQ(YesButtonText(), english);
  }
}

}  // namespace
}  // namespace kvad::host
