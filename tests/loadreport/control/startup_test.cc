// The start-up road against the fake portal: the header it sets up, the files and the request
// it takes, and the refusals that leave a disabled (or, for a firm's missing field, an enabled
// but unset) control.

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#include "tests/loadreport/control/loadreport_fixture.h"
#include "tests/support/document_value_forms.h"

namespace kvad::loadreport {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The exact body the on-line start posts to the partners page; the second test compares the only
// request's body to it byte for byte, so any change in element order or spacing fails there.
constexpr char kPartnersRequest[] =
    "<partners-request><partner-iln>4607000000001</partner-iln><info-name>INFO</info-name>"
    "</partners-request>";

class StartUpTest : public LoadReportTest {};

// Both party files are written before the start, so the header can be filled from the folder alone
// and the empty request list shows that the off-line road never asks the portal.
TEST_F(StartUpTest, OffLineSetsTheHeaderFromTheFolderAlone) {
  WriteParties();
  KVADLoadReport& r = StartOffLine();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(r.Surface().Enabled());
  EXPECT_THAT(portal_.Requests(), IsEmpty());
  // The sender ILN label takes the user's file and the receiver ILN label takes the partner file.
  EXPECT_EQ(w().lblILNNadawcaWart.Caption(), kOwnIln);
  EXPECT_EQ(w().lblILNOdbiorcaWart.Caption(), kPartnerIln);
  EXPECT_EQ(w().txtGeneratedDate.Caption(), "2024-03-15");
  EXPECT_EQ(w().lblVersion.Caption(), "KVADLoadReport 1.0.0.0");
  EXPECT_EQ(w().lblOnLineStatus.Caption(), "Off-Line");
  // Off line the send button stays hidden and UploadUrl stays empty; only the on-line road sets
  // the upload address, as the next test shows.
  EXPECT_FALSE(w().btnPrzeslij.Visible());
  EXPECT_EQ(w().cboxStationSendCode.ListIndex(), -1);
  EXPECT_TRUE(r.UploadUrl.empty());
  // Lines must be addable, editable and removable off line, so each of the three grid buttons is
  // checked.
  for (forms::CommandButton* button : {&w().btnDodaj, &w().btnEdytuj, &w().btnUsun}) {
    EXPECT_TRUE(button->Enabled());
  }
}

// Only the user file is written: the partner file must come from the portal's answer, which SetUp
// registers for the partners page.
TEST_F(StartUpTest, OnLineRefreshesThePartnerFileFromThePortal) {
  WriteFile("userinfo.xml", Firm(kOwnIln));
  KVADLoadReport& r = Start();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  // Exactly one request: the partners page with format=xml, the body above, and the page's cookie
  // forwarded as the only Cookie value.
  ASSERT_EQ(portal_.Requests().size(), 1u);
  EXPECT_EQ(portal_.Requests()[0].target, "/app/Partners.aspx?format=xml");
  EXPECT_EQ(portal_.Requests()[0].body, kPartnersRequest);
  EXPECT_THAT(portal_.Requests()[0].HeaderValues("Cookie"), ElementsAre(kCookie));
  // The answer is saved with a newline added, so the file equals the answer plus "\n"; the
  // failed-send test further down finds the partner file without it, that is, never rewritten.
  EXPECT_EQ(ReadFile(Path(PartnerFileName())), Firm(kPartnerIln) + "\n");
  // The upload address comes from the portal's own URL, so it is compared through portal_.Url
  // rather than as a fixed string.
  EXPECT_EQ(r.UploadUrl, portal_.Url("/app/Partner1/Upload.aspx"));
  EXPECT_EQ(w().lblOnLineStatus.Caption(), "On-Line");
  EXPECT_EQ(w().txtGeneratedDate.Caption(), "2024-03-15");
}

TEST_F(StartUpTest, EachRefusalShowsItsBoxAndLeavesTheControlAsTheRoadSays) {
  const std::string no_nip =
      support::PartnerAnswer({.iln = kOwnIln, .name = "ООО «Трубы»", .account = "40702810"});
  const std::string no_account =
      support::PartnerAnswer({.iln = kPartnerIln, .nip = "7701000001", .name = "АО «Получатель»"});
  // One row per start: text is the single expected box, or none for a silent start; title is that
  // box's caption; enabled is the surface's state afterwards; header says whether the generated
  // date was filled; requests is how many portal requests were made.
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool off_line;
    std::optional<std::string> text;  // the one box; nothing: none
    std::string title;
    bool enabled;
    bool header;
    int requests;
  };
  // The first four rows disable the control; the three rows missing nip or account box under the
  // UserControl_Show title yet stay enabled with the header unset; the last four start silently
  // with the header set.
  const Case cases[] = {
      {"no setting", [] { settings::Set("KVAD", "KvadActiveX", "OffLinePath", ""); }, false,
       "Не определена ссылка для доступа к ресурсам.", "KVAD", false, false, 0},
      {"no user file", [] {}, false, "Отсутствует или некорректный XML формат файла пользователя.",
       "KVAD", false, false, 0},
      {"off line without a partner file", [this] { WriteFile("userinfo.xml", Firm(kOwnIln)); },
       true, "Отсутствует или некорректный XML формат файла о партнере.", "KVAD", false, false, 0},
      {"an answer without info",
       [this] {
         WriteParties();
         // Replaces SetUp's answer with one that has no firm, so the single request is made and
         // then refused.
         portal_.Answer(kPartnersPage, "<partner-info-response/>");
       },
       false, "Неправильный XML формат файла партнера.", "KVAD", false, false, 1},
      {"a user without nip", [&] { WriteFile("userinfo.xml", no_nip); }, true,
       "Object required: nip", "Произошла ошибка в UserControl_Show()", true, false, 0},
      {"a partner file without account",
       [&] {
         WriteFile("userinfo.xml", Firm(kOwnIln));
         WriteFile(PartnerFileName(), no_account);
       },
       true, "Object required: account", "Произошла ошибка в UserControl_Show()", true, false, 0},
      {"a partners answer without account",
       [&] {
         WriteParties();
         // The partner file on disk is valid, but on line the portal's answer overrides it, so the
         // missing account is found in the answer after one request.
         portal_.Answer(kPartnersPage, no_account);
       },
       false, "Object required: account", "Произошла ошибка в UserControl_Show()", true, false, 1},
      // A firm without a tax number or an account is given them empty: they are there.
      {"a user file with an empty nip",
       [this] {
         WriteParties();
         // WriteParties writes a valid user file first, and this call then overwrites it with the
         // same firm whose nip is empty.
         WriteFile("userinfo.xml", support::WithElement(Firm(kOwnIln), "nip", ""));
       },
       true, std::nullopt, "", true, true, 0},
      {"a partner file with an empty account laid out",
       [this] {
         WriteParties();
         // An account holding only a line break and blanks still counts as present, so the start
         // passes without a box.
         WriteFile(PartnerFileName(), support::WithElement(Firm(kPartnerIln), "account", "\n  "));
       },
       true, std::nullopt, "", true, true, 0},
      {"a partners answer with an empty account",
       [this] {
         WriteParties();
         portal_.Answer(kPartnersPage, support::WithElement(Firm(kPartnerIln), "account", ""));
       },
       false, std::nullopt, "", true, true, 1},
      {"an unreadable cookie",
       [this] {
         WriteParties();
         // With the cookie unreadable no request is sent, yet no box is shown and the header is
         // still set from the folder.
         page_.SetCookieUnreadable(true);
       },
       false, std::nullopt, "", true, true, 0},
  };
  // TearDown and SetUp rebuild the fixture for each row so that files and answers from one row do
  // not reach the next; messages, the cookie flag and requests are cleared again so that the
  // checks count only this row's start.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    page_.ClearMessages();
    page_.SetCookieUnreadable(false);
    portal_.ClearRequests();
    c.prepare();
    // "Off" in the OnLine bag value sends the start down the off-line road; an empty value leaves
    // it on line.
    Bag("OnLine", c.off_line ? "Off" : "");
    KVADLoadReport& r = Start();
    if (c.text) {
      ASSERT_EQ(page_.Messages().size(), 1u);
      EXPECT_EQ(page_.Messages()[0].text, *c.text);
      EXPECT_EQ(page_.Messages()[0].title, c.title);
      EXPECT_EQ(page_.Messages()[0].icon, forms::MsgIcon::kCritical);
    } else {
      EXPECT_THAT(page_.Messages(), IsEmpty());
    }
    EXPECT_EQ(r.Surface().Enabled(), c.enabled);
    // The generated date doubles as the mark of a filled header: it is empty exactly when the row
    // expects no header.
    EXPECT_EQ(w().txtGeneratedDate.Caption().empty(), !c.header);
    EXPECT_EQ(static_cast<int>(portal_.Requests().size()), c.requests);
  }
}

TEST_F(StartUpTest, AUserFileWithoutItsFirmNamesThePartnerFileWithoutTheOwnGln) {
  // The user file has no firm, so the own ILN is empty and the partner file name starts with "_"
  // directly; the start still finds that file and leaves the sender label empty.
  WriteFile("userinfo.xml", "<partner-info-response/>");
  WriteFile(std::string("_") + kPartnerIln + "_partner_INFO.xml", Firm(kPartnerIln));
  KVADLoadReport& r = StartOffLine();
  EXPECT_THAT(page_.Messages(), IsEmpty());
  EXPECT_TRUE(r.Surface().Enabled());
  EXPECT_EQ(w().lblILNNadawcaWart.Caption(), "");
  EXPECT_EQ(w().lblILNOdbiorcaWart.Caption(), kPartnerIln);
}

TEST_F(StartUpTest, ASecondShowAsksNothingAndKeepsTheLines) {
  WriteParties();
  KVADLoadReport& r = Start();
  // Puts a pipe into grid row 1 and sets LineCount by hand, so the second Show can be checked for
  // keeping both.
  w().grdPozycje.SetTextMatrix(1, kColPipeNumber, "T1");
  r.LineCount = 1;
  portal_.ClearRequests();
  // A second Show must neither ask the portal again nor clear the grid or the line count.
  r.Show();
  EXPECT_THAT(portal_.Requests(), IsEmpty());
  EXPECT_EQ(Cell(1, kColPipeNumber), "T1");
  EXPECT_EQ(r.LineCount, 1);
}

TEST_F(StartUpTest, TheRequestRoutineBoxesAFailedSendUnderItsOwnTitle) {
  WriteParties();
  // Pointing the page at an unused local port makes the partners request fail to send.
  page_.SetPageUrl("http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) +
                   "/app/LoadReport/Report.aspx");
  KVADLoadReport& r = Start();
  // Two boxes in order: the request routine's own, under its title, then the partner-file refusal
  // that disables the control.
  ASSERT_EQ(page_.Messages().size(), 2u);
  EXPECT_EQ(page_.Messages()[0].title, "Произошла ошибка в SendXMLDOMRequest()!");
  EXPECT_EQ(page_.Messages()[1].text, "Неправильный XML формат файла партнера.");
  EXPECT_FALSE(r.Surface().Enabled());
  // The partner file keeps WriteParties' content with no newline added, so the failed answer was
  // not saved over it.
  EXPECT_EQ(ReadFile(Path(PartnerFileName())), Firm(kPartnerIln));
}

}  // namespace
}  // namespace kvad::loadreport
