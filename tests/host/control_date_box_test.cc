// Documents' own date and time boxes take a whole date pasted as a user copies it from a
// document: digits alone, after a click anywhere in the text; a time written without its
// seconds.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "host/form_view.h"
#include "host/qt_container.h"
#include "platform/forms/date_picker.h"
#include "platform/registry/control.h"
#include "tests/host/qt_app.h"

namespace kvad::host {
namespace {

// Each case builds the named control on a fresh container, sets the picker to `before`, clicks
// inside its text, pastes `pasted` with Ctrl+V and tabs out; the picker must then hold `after`,
// and its box must show that value.
TEST(ControlDateBoxTest, DocumentsDatesAndTimesTakeAWholeDatePastedAsUsersCopyIt) {
  // Widgets need the shared QApplication to exist; the reference is not otherwise used.
  QApplication& app = testing::TestApp();
  (void)app;
  struct Case {
    const char* control;
    const char* picker;
    forms::DateTime before;
    int click_before;  // a place in the text
    const char* pasted;
    forms::DateTime after;
  };
  // In the "0945" and "09:45" cases, `after` keeps the date of `before` and sets seconds to 0:
  // 17:30:00 on 2024-03-15 becomes 09:45:00 on the same day.
  const Case cases[] = {
      {"DesAdvPcRU.AwizoWysylki", "txtDataAwiza", forms::DateTime::Date(2024, 3, 15), 6, "20250416",
       forms::DateTime::Date(2025, 4, 16)},
      {"DesAdvPcRU.AwizoWysylki", "txtDataAwiza", forms::DateTime::Date(2024, 3, 15), 2,
       "2025-04-16", forms::DateTime::Date(2025, 4, 16)},
      {"DesAdvPcRU.AwizoWysylki", "txtDespatchAdviceTime", forms::DateTime{2024, 3, 15, 17, 30, 0},
       4, "0945", forms::DateTime{2024, 3, 15, 9, 45, 0}},
      // The order's delivery time shows seconds; a time is copied with hours and minutes.
      {"kvadordervorneml.kvadzamowieniev", "txtCzasDost", forms::DateTime{2024, 3, 15, 17, 30, 0},
       3, "0945", forms::DateTime{2024, 3, 15, 9, 45, 0}},
      {"kvadordervorneml.kvadzamowieniev", "txtCzasDost", forms::DateTime{2024, 3, 15, 17, 30, 0},
       6, "09:45", forms::DateTime{2024, 3, 15, 9, 45, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picker) + " pasting " + c.pasted);
    QtContainer page;
    const registry::ControlInfo* info = registry::Find(c.control);
    ASSERT_NE(info, nullptr);
    std::unique_ptr<registry::Control> control = info->create(page);
    auto* picker = dynamic_cast<forms::DatePicker*>(control->Surface().FindControl(c.picker));
    ASSERT_NE(picker, nullptr);
    // The view is shown and activated, and events processed, before SetFocus; without that the
    // QDateTimeEdit cannot take focus and the check on it fails.
    FormView view(control->Surface());
    view.show();
    view.activateWindow();
    QCoreApplication::processEvents();
    picker->SetValue(c.before);
    picker->SetFocus();
    auto* edit = view.QtWidget(*picker)->findChild<QDateTimeEdit*>();
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->hasFocus());
    QLineEdit* line = edit->findChild<QLineEdit*>();
    // The x offset is the pixel width of the first click_before characters plus 3, so the click
    // lands just inside the character at that index and the cursor sits before it.
    const int x = line->fontMetrics().horizontalAdvance(line->text().left(c.click_before)) + 3;
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(x, line->height() / 2));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Leaving with Tab makes the picker commit the typed text, so Value is read only afterwards.
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_TRUE(picker->Value().has_value());
    EXPECT_EQ(picker->Value()->ToString(), c.after.ToString());
    // The expected text is built from `after` in the box's own display format, so leftover pasted
    // text would not match.
    EXPECT_EQ(edit->text(), QDateTime(QDate(c.after.year, c.after.month, c.after.day),
                                      QTime(c.after.hour, c.after.minute, c.after.second))
                                .toString(edit->displayFormat()));
  }
}

}  // namespace
}  // namespace kvad::host
