/*
 * Tests the session-keeping ping control in a headless page whose fake portal answers the ping at
 * /app/doc/Ping.aspx, resolved from the PingUrl property "Ping.aspx" against the editor page's
 * URL. The fixture writes PingUrl and PingInterval into the page's property bag, and Create builds
 * the control, reads that bag and shows it. Each page.Advance(kPingTickMs) is one timer tick,
 * counted as a minute. PingMinutes records which ticks sent a ping and checks each ping's method,
 * target, body and current cookie. The tests cover the ping schedule, Finish and Start, the timer
 * stopping on any answer other than OK, interval validation under two decimal separators, URL
 * storage and registration.
 */
#include "session/ping/kvad_ping_ctl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/locale/locale.h"
#include "platform/registry/control.h"
#include "tests/support/fake_portal.h"
#include "tests/support/headless_container.h"

namespace kvad::session {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The only answer after which the timer keeps ticking.
constexpr char kPingOk[] = "<ping-response>OK</ping-response>";
// The \r characters break the box text into lines.
constexpr char kExpired[] =
    "Wygasła ważność sesji.\rProszę zachować dokument i zalogować się ponownie.";
constexpr char kValidationError[] =
    "Wystąpił błąd podczas walidacji sesji.\rProszę zachować dokument i zalogować się ponownie.";
constexpr char kNoAnswer[] = "Brak odpowiedzi serwera\rpodczas walidacji sesji.";
constexpr char kTimerTitle[] = "KVAD Ping: KvadTimer_Timer";
constexpr char kBadInterval[] = "Błędna wartość dla właściwości 'Interval'.";

class KvadPingCtlTest : public ::testing::Test {
 protected:
  KvadPingCtlTest() {
    portal_.Answer("/app/doc/Ping.aspx", kPingOk);
    page_.SetPageUrl(portal_.Url("/app/doc/Editor.aspx"));
    page_.SetCookie("s=0");
    page_.Properties().Write("PingUrl", "Ping.aspx");
    page_.Properties().Write("PingInterval", "5");
  }
  // Runs after every test in this fixture: the page must have recorded no problems.
  ~KvadPingCtlTest() override { EXPECT_THAT(page_.Problems(), IsEmpty()); }

  // The page makes the control, hands it the bag and shows it.
  void Create() {
    control_ = std::make_unique<KvadPingCtl>(page_);
    control_->ReadProperties(page_.Properties());
    control_->Show();
  }

  // Lets the given minutes pass one by one; returns the minutes (counted from the first of
  // them, 1-based) after which a ping had gone out. Before each minute the page's cookie is
  // renewed, and each ping must carry the cookie of its own minute.
  std::vector<int> PingMinutes(int minutes) {
    std::vector<int> pinged;
    for (int minute = 1; minute <= minutes; ++minute) {
      // A new cookie each minute, so a ping that carried an earlier minute's cookie fails the
      // Cookie check below.
      const std::string cookie = "s=" + std::to_string(++cookie_serial_);
      page_.SetCookie(cookie);
      const size_t before = portal_.RequestCount();
      page_.Advance(kPingTickMs);
      if (portal_.RequestCount() == before) continue;
      // At most one ping may go out per tick.
      EXPECT_EQ(portal_.RequestCount(), before + 1);
      support::RecordedRequest ping = portal_.LastRequest();
      EXPECT_EQ(ping.method, "POST");
      EXPECT_EQ(ping.target, "/app/doc/Ping.aspx");
      EXPECT_EQ(ping.body, "<ping-request/>");
      EXPECT_THAT(ping.HeaderValues("Cookie"), ElementsAre(cookie));
      pinged.push_back(minute);
    }
    return pinged;
  }

  support::FakePortal portal_;
  headless::HeadlessContainer page_;
  std::unique_ptr<KvadPingCtl> control_;
  // Keeps rising across calls, so cookies never repeat within a test.
  int cookie_serial_ = 0;
};

TEST_F(KvadPingCtlTest, PingsAtTheFirstMinuteThenEveryIntervalMinutes) {
  struct Case {
    const char* interval;
    int minutes;
    std::vector<int> pinged;
  };
  // For example, interval 5 over 16 minutes: the first ping goes out at minute 1, then one every 5
  // minutes, at 6, 11 and 16. Interval 30 over 61 minutes gives 1, 31 and 61.
  const std::vector<Case> cases = {
      {"5", 16, {1, 6, 11, 16}},
      {"1", 4, {1, 2, 3, 4}},
      {"30", 61, {1, 31, 61}},
      // 0, and a value the page never gave, ping at every tick rather than never again.
      {"0", 3, {1, 2, 3}},
      {"", 3, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("PingInterval ") + c.interval);
    page_.Properties().Write("PingInterval", c.interval);
    // Clearing the requests and building a new control per case counts each case's minutes from
    // its own first tick.
    portal_.ClearRequests();
    Create();
    EXPECT_THAT(PingMinutes(c.minutes), ElementsAreArray(c.pinged));
    EXPECT_TRUE(control_->Ticking());
    control_.reset();
  }
  EXPECT_THAT(page_.Messages(), IsEmpty());
}

TEST_F(KvadPingCtlTest, FinishStopsThePingsAndStartResumesThem) {
  Create();
  EXPECT_THAT(PingMinutes(2), ElementsAre(1));
  control_->Finish();
  EXPECT_THAT(PingMinutes(10), IsEmpty());
  // The ping at minute 1 plus the one counted tick at minute 2 leave four ticks before the next
  // ping. The ten minutes stopped add nothing to that count, so after Start the pings fall on the
  // fourth tick and then five ticks later, on the ninth.
  control_->Start();
  // The count goes on from where Finish left it: three more ticks, then the ping is due.
  EXPECT_THAT(PingMinutes(9), ElementsAre(4, 9));
}

TEST_F(KvadPingCtlTest, EveryAnswerButOkStopsTheTimerWithItsBox) {
  struct Case {
    const char* name;
    const char* answer;  // null: the portal cannot be reached
    const char* box;     // null: no box; else the box's text, or its start after "Błąd:"
    bool error_box;      // the "Błąd:" box of the tick's error road
    // The cases whose box came from a readable answer wait a full interval of 5 ticks after Start.
    // The error-road case that reached the portal pings again on the very first tick.
    int ticks_to_next_ping_after_start;
  };
  const std::vector<Case> cases = {
      {"alive", kPingOk, nullptr, false, 5},
      {"expired", "<ping-response>ERR</ping-response>", kExpired, false, 5},
      {"ok in lower case", "<ping-response>ok</ping-response>", kValidationError, false, 5},
      {"HTML log-in page",
       "<!DOCTYPE html><html><head><meta charset=utf-8></head><body>Log in<br></body></html>",
       kNoAnswer, false, 5},
      {"XML with another root", "<error>Session</error>", "Błąd:\r", true, 1},
      {"portal unreachable", nullptr, "Błąd:\r", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    headless::HeadlessContainer page;
    page.SetCookie("s=1");
    page.Properties().Write("PingUrl", "Ping.aspx");
    page.Properties().Write("PingInterval", "5");
    if (c.answer != nullptr) {
      // Queues a single answer for this control's first ping.
      portal_.Enqueue("/app/doc/Ping.aspx", c.answer);
      page.SetPageUrl(portal_.Url("/app/doc/Editor.aspx"));
    } else {
      page.SetPageUrl("http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) +
                      "/app/doc/Editor.aspx");
    }
    portal_.ClearRequests();
    KvadPingCtl control(page);
    control.ReadProperties(page.Properties());
    control.Show();

    page.Advance(kPingTickMs);
    // An unreachable portal records no request at all.
    EXPECT_EQ(portal_.RequestCount(), c.answer != nullptr ? 1u : 0u);
    if (c.box == nullptr) {
      EXPECT_THAT(page.Messages(), IsEmpty());
      EXPECT_TRUE(control.Ticking());
      continue;
    }
    ASSERT_EQ(page.Messages().size(), 1u);
    const headless::ShownMessage& box = page.Messages()[0];
    if (c.error_box) {
      EXPECT_THAT(box.text, StartsWith(c.box));
      // The error box must carry some detail after its "Błąd:" line.
      EXPECT_GT(box.text.size(), std::string(c.box).size());
    } else {
      EXPECT_EQ(box.text, c.box);
    }
    EXPECT_EQ(box.title, kTimerTitle);
    EXPECT_EQ(box.icon, forms::MsgIcon::kCritical);
    EXPECT_THAT(box.text, Not(HasSubstr("s=1")));

    // Stopped: no tick, no ping, no further box until the page starts the timer again.
    EXPECT_FALSE(control.Ticking());
    // Ten more ticks after the stop must bring neither another box nor a ping.
    page.Advance(10 * kPingTickMs);
    EXPECT_EQ(page.Messages().size(), 1u);
    // The unreachable case has no portal request to count, so the restart check is skipped.
    if (c.answer == nullptr) continue;
    const size_t pings = portal_.RequestCount();
    control.Start();
    int ticks = 0;
    // The loop is capped at ten ticks, so a control that never pings again ends the loop and fails
    // the tick count instead of hanging.
    while (portal_.RequestCount() == pings && ticks < 10) {
      page.Advance(kPingTickMs);
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks_to_next_ping_after_start);
    EXPECT_TRUE(control.Ticking());
  }
}

// The interval from the page is not checked when read, so the first ping still goes out at minute
// 1. Then the tick shows the Type mismatch box and the timer stops.
TEST_F(KvadPingCtlTest, IntervalFromThePageThatIsNoNumberStopsAfterTheFirstPing) {
  page_.Properties().Write("PingInterval", "abc");
  Create();
  EXPECT_THAT(PingMinutes(5), ElementsAre(1));
  ASSERT_EQ(page_.Messages().size(), 1u);
  EXPECT_EQ(page_.Messages()[0].text, "Błąd:\rType mismatch");
  EXPECT_EQ(page_.Messages()[0].title, kTimerTitle);
  EXPECT_FALSE(control_->Ticking());
  // Taken from the page without the check, and saved back as it stands.
  container::PropertyBag saved;
  control_->WriteProperties(saved);
  EXPECT_EQ(saved.Read("PingInterval"), "abc");
  EXPECT_EQ(saved.Read("PingUrl"), "Ping.aspx");
}

TEST_F(KvadPingCtlTest, PingIntervalTakesWholeMinutesFromZeroToThirty) {
  struct Case {
    const char* value;
    const char* stored;  // null: refused, the previous value stays
  };
  // Halves round to the even whole number: 30.5 becomes 30, 7.5 becomes 8 and -0.5 becomes 0. A
  // value that rounds above 30, such as 30.51, is refused, as are text, an empty value and
  // negative whole numbers. Spaces around a number are accepted.
  const std::vector<Case> cases = {
      {"5", "5"},       {"0", "0"},     {"30", "30"},       {"30.5", "30"},  {"7.5", "8"},
      {"-0.5", "0"},    {" 12 ", "12"}, {"31", nullptr},    {"-1", nullptr}, {"30.51", nullptr},
      {"abc", nullptr}, {"", nullptr},  {"40000", nullptr},
  };
  // The same point-written values must give the same results whether the locale's decimal
  // separator is a point or a comma.
  for (const char* separator : {".", ","}) {
    // Sets the decimal separator, then the date and time formats.
    locale::Override({separator, "%Y-%m-%d", "%H:%M:%S"});
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string("separator ") + separator + ", value \"" + c.value + "\"");
      headless::HeadlessContainer page;
      // The previous value that a refused input must leave in place.
      page.Properties().Write("PingInterval", "12");
      KvadPingCtl control(page);
      control.ReadProperties(page.Properties());
      control.SetPingInterval(c.value);
      if (c.stored != nullptr) {
        EXPECT_EQ(control.PingInterval(), c.stored);
        // An accepted value is reported to the page as exactly one changed property.
        EXPECT_THAT(page.ChangedProperties(), ElementsAre("PingInterval"));
        EXPECT_THAT(page.Messages(), IsEmpty());
      } else {
        EXPECT_EQ(control.PingInterval(), "12");
        EXPECT_THAT(page.ChangedProperties(), IsEmpty());
        ASSERT_EQ(page.Messages().size(), 1u);
        EXPECT_EQ(page.Messages()[0].text, kBadInterval);
        EXPECT_EQ(page.Messages()[0].title, "KVAD Ping");
        EXPECT_EQ(page.Messages()[0].icon, forms::MsgIcon::kCritical);
      }
    }
  }
  locale::ClearOverride();
}

TEST_F(KvadPingCtlTest, PingUrlIsStoredUnchangedAndReportedAsChanged) {
  Create();
  // A relative path with a query is stored and returned as given.
  control_->SetPingUrl("../Session/Ping.aspx?x=1");
  EXPECT_EQ(control_->PingUrl(), "../Session/Ping.aspx?x=1");
  EXPECT_THAT(page_.ChangedProperties(), ElementsAre("PingUrl"));
}

TEST(KvadPingRegistrationTest, PageCreatesTheControlByItsRegisteredName) {
  const registry::ControlInfo* info = registry::Find("kvadpingcontrol.kvadpingctl");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->registered_name, "KvadPingControl.KvadPingCtl");
  headless::HeadlessContainer page;
  std::unique_ptr<registry::Control> control = info->create(page);
  ASSERT_NE(dynamic_cast<KvadPingCtl*>(control.get()), nullptr);
  // The factory-built control's surface must have this background colour.
  EXPECT_EQ(control->Surface().BackColor(), forms::Rgb(30, 134, 159));
}

}  // namespace
}  // namespace kvad::session
