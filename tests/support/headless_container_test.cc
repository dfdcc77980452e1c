// The headless container answers modal forms and message boxes from a script and records
// what was shown.

#include "tests/support/headless_container.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kvad::headless {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A line dialog in the way the controls write theirs: a public result, OK and close buttons,
// closing by the frame counts as not accepted.
class DlgDodaj : public forms::Form {
 public:
  // The Add button accepts only a non-empty quantity. Otherwise it shows an exclamation box and
  // puts the focus back on txtIlosc, leaving the dialog open.
  explicit DlgDodaj(forms::FormHost* host) : Form("DlgDodaj", host) {
    btnDodaj.on_click.Connect([this] {
      if (txtIlosc.Text().empty()) {
        this->host()->ShowMessage(
            {"Введите количество", "KVAD", forms::MsgIcon::kExclamation, forms::MsgButtons::kOk});
        txtIlosc.SetFocus();
        return;
      }
      DialogResult = 1;
      Hide();
    });
    btnZamknij.on_click.Connect([this] {
      DialogResult = 0;
      Hide();
    });
    // Closing by the frame goes through query-unload, which sets the result to 0 (not accepted).
    on_query_unload.Connect([this](bool&, int) { DialogResult = 0; });
    on_paint.Connect([this] { ++paints; });
  }

  forms::TextBox& txtIlosc = Add<forms::TextBox>("txtIlosc");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");
  // A value of -1 means no button or close has set a result yet.
  int DialogResult = -1;
  int paints = 0;
};

class HeadlessContainerTest : public ::testing::Test {
 protected:
  HeadlessContainer host;
  // The lazy form builds the dialog, bound to this fixture's host, the first time dlg-> is used.
  forms::LazyForm<DlgDodaj> dlg{[this] { return std::make_unique<DlgDodaj>(&host); }};
};

TEST_F(HeadlessContainerTest, AModalFormIsAnsweredByItsQueuedHandler) {
  host.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    // With no answer queued, the box gets OK and is recorded. The dialog stays visible, so the
    // second click must be the one that closes it.
    host.Click(d.btnDodaj);  // refused: the box asks for a quantity, the dialog stays
    host.Type(d.txtIlosc, "12");
    host.Click(d.btnDodaj);
  });
  dlg->Show(forms::ShowMode::kModal);
  EXPECT_EQ(dlg->DialogResult, 1);
  EXPECT_EQ(dlg->txtIlosc.Text(), "12");
  EXPECT_FALSE(dlg->Visible());
  // Paint runs once per modal Show, before the handler.
  EXPECT_EQ(dlg->paints, 1);
  EXPECT_THAT(host.ModalForms(), ElementsAre("DlgDodaj"));
  EXPECT_THAT(host.MessageTexts(), ElementsAre("Введите количество"));
  EXPECT_THAT(host.Problems(), IsEmpty());
}

TEST_F(HeadlessContainerTest, AModalFormWithoutHandlerIsClosedByItsFrame) {
  // Starting at 1 proves that the 0 afterwards came from query-unload when the host closed the
  // unhandled form by its frame.
  dlg->DialogResult = 1;
  dlg->Show(forms::ShowMode::kModal);
  EXPECT_EQ(dlg->DialogResult, 0);
  EXPECT_FALSE(dlg->Visible());
  EXPECT_THAT(host.Problems(), IsEmpty());
}

TEST_F(HeadlessContainerTest, HandlersAreUsedOnceEachInOrder) {
  // Both handlers are queued under the same name and run first in, first out: the first Show is
  // closed with btnZamknij, the second is accepted.
  host.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) { host.Click(d.btnZamknij); });
  host.OnModalAs<DlgDodaj>("DlgDodaj", [this](DlgDodaj& d) {
    host.Type(d.txtIlosc, "3");
    // Space is pressed on the Add button rather than clicked; the test expects this to accept the
    // dialog.
    host.PressKey(d.btnDodaj, forms::kKeySpace);
  });
  dlg->Show(forms::ShowMode::kModal);
  EXPECT_EQ(dlg->DialogResult, 0);
  dlg->Show(forms::ShowMode::kModal);
  EXPECT_EQ(dlg->DialogResult, 1);
  EXPECT_EQ(host.PendingModalHandlers(), 0u);
}

TEST_F(HeadlessContainerTest, AHandlerThatLeavesTheFormOpenIsAProblem) {
  // A handler that does nothing leaves the form visible, so the host records the problem and then
  // closes the form by its frame.
  host.OnModal("DlgDodaj", [](forms::Form&) {});
  dlg->Show(forms::ShowMode::kModal);
  EXPECT_FALSE(dlg->Visible());
  EXPECT_THAT(host.Problems(), ElementsAre("modal form DlgDodaj left open by its handler"));
}

TEST_F(HeadlessContainerTest, MessageBoxesTakeQueuedAnswersThenTheFirstButton) {
  using forms::MsgAnswer;
  using forms::MsgButtons;
  using forms::MsgIcon;
  host.QueueAnswer(MsgAnswer::kNo);
  // The queued kYes is consumed by the OK box, so the third box finds an empty queue and takes its
  // first button.
  host.QueueAnswer(MsgAnswer::kYes);  // not offered by an OK box: a problem, OK is used
  EXPECT_EQ(host.Message("Отправить?", "KVAD", MsgIcon::kQuestion, MsgButtons::kYesNo),
            MsgAnswer::kNo);
  EXPECT_EQ(host.Message("Документ отправлен.", "KVAD", MsgIcon::kInformation), MsgAnswer::kOk);
  EXPECT_EQ(host.Message("Сохранить?", "KVAD", MsgIcon::kQuestion, MsgButtons::kOkCancel),
            MsgAnswer::kOk);
  ASSERT_EQ(host.Messages().size(), 3u);
  const ShownMessage& first = host.Messages()[0];
  EXPECT_EQ(first.title, "KVAD");
  EXPECT_EQ(first.icon, MsgIcon::kQuestion);
  EXPECT_EQ(first.buttons, MsgButtons::kYesNo);
  EXPECT_TRUE(first.queued);
  EXPECT_FALSE(host.Messages()[1].queued);
  EXPECT_FALSE(host.Messages()[2].queued);
  EXPECT_EQ(host.Problems().size(), 1u);
}

TEST_F(HeadlessContainerTest, ThePageIsScripted) {
  host.SetPageUrl("https://portal/app/invoice/page.aspx");
  host.SetCookie("ASP.NET_SessionId=abc");
  EXPECT_EQ(host.PageCookie(), "ASP.NET_SessionId=abc");
  host.SetCookieUnreadable(true);
  EXPECT_EQ(host.PageCookie(), std::nullopt);
  host.ExecScript("window.location.href='Frameset.aspx'");
  host.PropertyChanged("OnLine");
  {
    // The scoped wait cursor pushes on entry and pops on exit; the extra pop after it finds depth
    // 0 and records the problem.
    container::WaitCursor busy(host);
    EXPECT_EQ(host.WaitCursorDepth(), 1);
  }
  host.PopWaitCursor();
  EXPECT_EQ(host.WaitCursorDepth(), 0);
  EXPECT_THAT(host.Scripts(), ElementsAre("window.location.href='Frameset.aspx'"));
  EXPECT_THAT(host.ChangedProperties(), ElementsAre("OnLine"));
  EXPECT_THAT(host.Problems(), ElementsAre("wait cursor popped more often than pushed"));
}

TEST_F(HeadlessContainerTest, TimersOfTheControlSurfaceTickWithTheClock) {
  forms::Form surface("KvadPingCtl", &host, forms::FormKind::kSurface);
  auto& timer = surface.Add<forms::Timer>("KvadTimer");
  int ticks = 0;
  timer.on_timer.Connect([&] { ++ticks; });
  timer.SetInterval(60000);
  // With a 60000 ms interval, 299999 ms gives 4 ticks; one more millisecond reaches 300000 and the
  // fifth.
  host.Advance(5 * 60000 - 1);
  EXPECT_EQ(ticks, 4);
  host.Advance(1);
  EXPECT_EQ(ticks, 5);
}

}  // namespace
}  // namespace kvad::headless
