/*
 * Tests QtContainer, the Qt host that puts forms on screen: modal dialogs, closing by the window
 * frame, Escape handling, modeless windows, message boxes, the wait cursor, page scripts and the
 * cookie. The fixture builds one container, a surface form shown through a FormView as the main
 * window, and a dialog that the surface's cmdOpen button shows modally. A modal hook is handed the
 * dialog's view once its window exists. The user's actions are posted with QTimer::singleShot(0),
 * so they run in the modal loop after the hook has returned. Show returns only when the dialog's
 * own code hides it.
 */
#include "host/qt_container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "host/form_view.h"
#include "tests/host/qt_app.h"
#include "tests/host/test_forms.h"

namespace kvad::host {
namespace {

using ::testing::ElementsAre;
using testing::TestApp;
using testing::TestDialog;
using testing::TestSurface;

// Members are built in declaration order, so the application, the container, the forms and then
// the view exist in that order.
class QtContainerTest : public ::testing::Test {
 protected:
  // The constructor body runs after every member is built, so the view it installs as the main
  // window is complete. The cmdOpen handler increments returned_ only after the modal Show
  // returns, so the count shows how many modal loops have ended.
  QtContainerTest() {
    page_.SetRealTimeClock(false);
    page_.SetMainWindow(&surface_view_);
    surface_view_.show();
    form_.cmdOpen.on_click.Connect([this] {
      dialog_->Show(forms::ShowMode::kModal, &form_);
      ++returned_;
    });
  }
  // Clicks the surface's button that opens the dialog modally; returns once Show returned.
  void OpenDialog() { qobject_cast<QPushButton*>(surface_view_.QtWidget(form_.cmdOpen))->click(); }

  // Declared first so that the QApplication exists before any form or widget member is created.
  QApplication& app_ = TestApp();
  QtContainer page_;
  TestSurface form_{&page_};
  // The factory builds the dialog on page_, which is declared earlier and so already exists.
  forms::LazyForm<TestDialog> dialog_{[this] { return std::make_unique<TestDialog>(&page_); }};
  FormView surface_view_{form_};
  int returned_ = 0;
};

// Enter reaches cmdOK because the dialog makes it the default button; its handler sets bOK and
// hides the form, and that ends the modal Show.
TEST_F(QtContainerTest, AModalFormRunsUntilItsCodeHidesIt) {
  QString title;
  bool modal = false;
  page_.SetModalHook([&](forms::Form& form, FormView& view) {
    EXPECT_EQ(&form, &*dialog_);
    title = view.window()->windowTitle();
    modal = view.window()->isModal();
    // The user types into the first field (it has the focus) and presses Enter.
    QLineEdit* value = view.QtWidget(dialog_->txtValue)->findChild<QLineEdit*>();
    // Passing the line edit as the context object ties the posted call to it. The call runs inside
    // the modal loop, not during the hook.
    QTimer::singleShot(0, value, [value] {
      QTest::keyClicks(value, QStringLiteral("42"));
      QTest::keyClick(value, Qt::Key_Return);
    });
  });
  OpenDialog();
  EXPECT_EQ(returned_, 1);
  EXPECT_EQ(title, QStringLiteral("Pick a value"));
  EXPECT_TRUE(modal);
  EXPECT_TRUE(dialog_->bOK);
  EXPECT_EQ(dialog_->txtValue.Text(), "42");
  EXPECT_FALSE(dialog_->Visible());
  // Once hidden, the container no longer holds a view for the form, although the form object
  // itself remains.
  EXPECT_EQ(page_.ViewOf(*dialog_), nullptr);

  // Shown again, its contents are kept; a click on its Qt button ends it too.
  page_.SetModalHook([&](forms::Form&, FormView& view) {
    EXPECT_EQ(view.QtWidget(dialog_->txtValue)->findChild<QLineEdit*>()->text(),
              QStringLiteral("42"));
    auto* cancel = qobject_cast<QPushButton*>(view.QtWidget(dialog_->cmdCancel));
    QTimer::singleShot(0, cancel, [cancel] { cancel->click(); });
  });
  OpenDialog();
  EXPECT_EQ(returned_, 2);
  EXPECT_FALSE(dialog_->bOK);
}

// The first frame close is refused by QueryUnload, because refuse_close is set. The second is
// allowed, and QueryUnload clears bOK. Both attempts record kUnloadByFrame, so two entries are
// expected.
TEST_F(QtContainerTest, ClosingTheWindowByItsFrameAsksTheForm) {
  dialog_->refuse_close = true;
  page_.SetModalHook([&](forms::Form&, FormView& view) {
    QWidget* window = view.window();
    QTimer::singleShot(0, window, [this, window] {
      window->close();  // refused by QueryUnload: the dialog stays
      EXPECT_TRUE(dialog_->Visible());
      dialog_->refuse_close = false;
      window->close();
    });
  });
  OpenDialog();
  EXPECT_EQ(returned_, 1);
  EXPECT_FALSE(dialog_->Visible());
  EXPECT_FALSE(dialog_->bOK);
  EXPECT_THAT(dialog_->unload_modes, ElementsAre(forms::kUnloadByFrame, forms::kUnloadByFrame));
}

// bOK starts true, so a false result can only come from the Cancel handler that Escape triggered.
TEST_F(QtContainerTest, EscapeClicksTheCancelButton) {
  dialog_->bOK = true;
  page_.SetModalHook([&](forms::Form&, FormView& view) {
    // QtFocusTarget gives the Qt widget that takes keys for the text box; Escape is sent there.
    QWidget* focus = view.QtFocusTarget(dialog_->txtValue);
    QTimer::singleShot(0, focus, [focus] { QTest::keyClick(focus, Qt::Key_Escape); });
  });
  OpenDialog();
  EXPECT_EQ(returned_, 1);
  EXPECT_FALSE(dialog_->bOK);
}

// A dialog closed by a picture, as the line dialog and the file dialog are.
class PictureDialog : public forms::Form {
 public:
  // The escape button here is an ImageButton rather than a command button; its click handler hides
  // the form, and that ends the modal Show.
  explicit PictureDialog(forms::FormHost* host) : Form("dlgPicture", host) {
    imgClose.SetPicture("✖");
    imgClose.on_click.Connect([this] {
      closed = true;
      Hide();
    });
    SetEscapeButton(&imgClose);
  }
  forms::TextBox& txtName = Add<forms::TextBox>("txtName");
  forms::ImageButton& imgClose = Add<forms::ImageButton>("imgClose");
  bool closed = false;
};

// The dialog lives on the stack and is shown modally with the surface as its owner, without going
// through cmdOpen.
TEST_F(QtContainerTest, EscapeClicksTheClosingPicture) {
  PictureDialog picture(&page_);
  page_.SetModalHook([&](forms::Form&, FormView& view) {
    QWidget* focus = view.QtFocusTarget(picture.txtName);
    QTimer::singleShot(0, focus, [focus] { QTest::keyClick(focus, Qt::Key_Escape); });
  });
  picture.Show(forms::ShowMode::kModal, &form_);
  EXPECT_TRUE(picture.closed);
  EXPECT_FALSE(picture.Visible());
}

// A modeless Show returns at once. The window exists and is visible only while the form is shown,
// and Hide removes its view.
TEST_F(QtContainerTest, AModelessFormHasAWindowWhileShown) {
  dialog_->Show();
  FormView* view = page_.ViewOf(*dialog_);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->window()->isVisible());
  EXPECT_FALSE(view->window()->isModal());
  dialog_->Hide();
  EXPECT_EQ(page_.ViewOf(*dialog_), nullptr);
}

// Here the hook returns an empty optional, so the box is really shown and the posted click on No
// answers it.
TEST_F(QtContainerTest, AMessageBoxShowsItsTextIconTitleAndButtons) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  page_.SetMessageHook([&](const forms::MessageBox&, QMessageBox& box) {
    icon = box.icon();
    title = box.windowTitle();
    text = box.text();
    buttons = box.standardButtons();
    // Shown for real; the user answers No.
    QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::No)->click(); });
    return std::optional<forms::MsgAnswer>();
  });
  forms::MsgAnswer answer = page_.Message("Save the document?\rIt has changed.", "KVAD",
                                          forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo);
  EXPECT_EQ(answer, forms::MsgAnswer::kNo);
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(title, QStringLiteral("KVAD"));
  // The \r in the text becomes \n in the Qt box.
  EXPECT_EQ(text, QStringLiteral("Save the document?\nIt has changed."));
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  // Each box is recorded together with the answer it got.
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].answer, forms::MsgAnswer::kNo);
}

// When the hook returns an answer, the box is not shown, but it has already been built: its icon
// can still be read. The kExclamation case maps to QMessageBox::Warning.
TEST_F(QtContainerTest, AHookAnswersBoxesWithoutShowingThem) {
  struct Case {
    forms::MsgIcon icon;
    forms::MsgButtons buttons;
    forms::MsgAnswer hook_answer;
    QMessageBox::Icon shown_icon;
    forms::MsgAnswer answer;
  };
  const Case cases[] = {
      {forms::MsgIcon::kCritical, forms::MsgButtons::kOk, forms::MsgAnswer::kOk,
       QMessageBox::Critical, forms::MsgAnswer::kOk},
      {forms::MsgIcon::kExclamation, forms::MsgButtons::kOkCancel, forms::MsgAnswer::kCancel,
       QMessageBox::Warning, forms::MsgAnswer::kCancel},
      {forms::MsgIcon::kInformation, forms::MsgButtons::kYesNo, forms::MsgAnswer::kYes,
       QMessageBox::Information, forms::MsgAnswer::kYes},
      // An answer the box does not offer counts as closing it: Cancel or No where offered.
      {forms::MsgIcon::kNone, forms::MsgButtons::kOkCancel, forms::MsgAnswer::kYes,
       QMessageBox::NoIcon, forms::MsgAnswer::kCancel},
  };
  // The hook is replaced on each pass. It captures c and shown by reference, and both stay valid
  // for that pass.
  for (const Case& c : cases) {
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    page_.SetMessageHook([&](const forms::MessageBox&, QMessageBox& box) {
      shown = box.icon();
      return std::optional<forms::MsgAnswer>(c.hook_answer);
    });
    EXPECT_EQ(page_.Message("text", "title", c.icon, c.buttons), c.answer);
    EXPECT_EQ(shown, c.shown_icon);
  }
}

// A box asked for from inside a click handler that a real mouse click started still gets the
// hook's answer.
TEST_F(QtContainerTest, ABoxFromAClickHandlerGetsItsAnswer) {
  forms::MsgAnswer answer = forms::MsgAnswer::kOk;
  form_.cmdSave.on_click.Connect([&] {
    answer =
        page_.Message("Overwrite?", "KVAD", forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo);
  });
  page_.SetMessageHook([](const forms::MessageBox&, QMessageBox&) {
    return std::optional<forms::MsgAnswer>(forms::MsgAnswer::kNo);
  });
  QTest::mouseClick(surface_view_.QtWidget(form_.cmdSave), Qt::LeftButton);
  EXPECT_EQ(answer, forms::MsgAnswer::kNo);
}

// PushWaitCursor sets a Qt override cursor. WaitCursor pushes when it is built and pops at the end
// of its scope, so the depth goes to 2 and the override stays after the inner scope. An extra Pop
// at depth zero leaves the depth at 0.
TEST_F(QtContainerTest, TheWaitCursorNestsAndRestores) {
  page_.PushWaitCursor();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  {
    container::WaitCursor nested(page_);
    EXPECT_EQ(page_.WaitCursorDepth(), 2);
  }
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  page_.PopWaitCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  page_.PopWaitCursor();  // one too many does no harm
  EXPECT_EQ(page_.WaitCursorDepth(), 0);
}

// A script is kept in Scripts(), shown on the status line and written to stderr, all three.
TEST_F(QtContainerTest, PageScriptsAreShownNotDropped) {
  QString status;
  page_.SetStatusLine([&status](const QString& text) { status = text; });
  ::testing::internal::CaptureStderr();
  page_.ExecScript("window.location.href='Error.aspx?code=KvadInit0001'");
  std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(page_.Scripts(), ElementsAre("window.location.href='Error.aspx?code=KvadInit0001'"));
  EXPECT_TRUE(status.contains(QStringLiteral("Error.aspx?code=KvadInit0001")));
  EXPECT_THAT(printed, ::testing::HasSubstr("Error.aspx?code=KvadInit0001"));
}

// PageCookie stays nullopt until SetCookie is called, even if it is set to an empty string.
TEST_F(QtContainerTest, TheCookieIsUnreadableUntilSet) {
  EXPECT_EQ(page_.PageCookie(), std::nullopt);
  page_.SetCookie("");
  EXPECT_EQ(page_.PageCookie(), std::optional<std::string>(""));
  page_.SetCookie("ASP.NET_SessionId=abc");
  EXPECT_EQ(page_.PageCookie(), std::optional<std::string>("ASP.NET_SessionId=abc"));
  page_.PropertyChanged("OnLine");
  EXPECT_THAT(page_.ChangedProperties(), ElementsAre("OnLine"));
}

}  // namespace
}  // namespace kvad::host
