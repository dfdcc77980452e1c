/*
 * Drives CurlTransport against a local FakePortal that records each request it receives and
 * answers from canned replies set per page. Each test sets the portal's answers, posts through the
 * transport, then checks the recorded requests, the returned body, LastStatus or the thrown
 * TransportError. The fixture shares one portal and one transport; tests needing other limits
 * build their own transport from TestOptions. The cases cover headers, bodies, error pages, stall
 * and overall timeouts, answer size limits, address escaping and the redirect policy.
 */
#include "platform/http/curl_transport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fake_portal.h"

namespace kvad::http {
namespace {

using support::CannedAnswer;
using support::FakePortal;
using support::HeaderList;
using ::testing::ElementsAre;
using ::testing::Pair;

// Holds non-ASCII text so the body check proves the bytes arrive unchanged rather than re-encoded.
constexpr char kPartnersRequest[] =
    "<partners-request><partner-iln>5900000000001</partner-iln>"
    "<info-name>ИНФО Łódź</info-name></partners-request>";

class CurlTransportTest : public ::testing::Test {
 protected:
  // Only the connect timeout is set; every other field keeps its CurlOptions default, so tests
  // that change one limit start from here.
  static CurlOptions TestOptions() {
    CurlOptions options;
    options.connect_timeout = std::chrono::seconds(5);
    return options;
  }

  // The headers a request carried, without the two HTTP itself needs.
  static HeaderList CallerHeaders(const support::RecordedRequest& request) {
    HeaderList result;
    for (const auto& header : request.headers) {
      // Filtering by name keeps the caller's headers in the order they were sent, duplicates
      // included.
      if (header.first != "Host" && header.first != "Content-Length") result.push_back(header);
    }
    return result;
  }

  FakePortal portal_;
  // Declared after portal_, so it is built after the portal and destroyed before it.
  CurlTransport transport_{TestOptions()};
};

// ElementsAre fixes the whole header list in order: Host, the caller's Cookie, then Content-Length
// equal to the body's byte size; any header the transport added on its own would fail the match.
TEST_F(CurlTransportTest, PostCarriesExactlyTheCallersHeadersAndBodyBytes) {
  portal_.Answer("/app/Partners.aspx", "<partner-info-response/>");
  std::string response =
      transport_.Post(portal_.Url("/app/Partners.aspx?format=xml"), kPartnersRequest,
                      {{"Cookie", "ASP.NET_SessionId=x1; a=b"}});

  EXPECT_EQ(response, "<partner-info-response/>");
  auto request = portal_.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/app/Partners.aspx?format=xml");
  EXPECT_EQ(request.body, kPartnersRequest);
  EXPECT_THAT(
      request.headers,
      ElementsAre(Pair("Host", "127.0.0.1:" + std::to_string(portal_.Port())),
                  Pair("Cookie", "ASP.NET_SessionId=x1; a=b"),
                  Pair("Content-Length", std::to_string(std::string(kPartnersRequest).size()))));
}

TEST_F(CurlTransportTest, HeadersGoOutAsGivenAndNothingElse) {
  struct Case {
    const char* name;
    Headers given;
    HeaderList received;
  };
  // The page has no canned answer; each case checks only what arrived, and LastRequest is the
  // latest post, so each case reads its own.
  const Case cases[] = {
      {"no headers (translation request)", {}, {}},
      {"empty cookie is still sent", {{"Cookie", ""}}, {{"Cookie", ""}}},
      {"caller's own defaults and duplicates kept in order",
       {{"Cookie", "a=1"}, {"Content-Type", "text/xml"}, {"Accept", "*/*"}, {"Cookie", "b=2"}},
       {{"Cookie", "a=1"}, {"Content-Type", "text/xml"}, {"Accept", "*/*"}, {"Cookie", "b=2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transport_.Post(portal_.Url("/app/Dictionary.aspx"), "<x/>", c.given);
    EXPECT_EQ(CallerHeaders(portal_.LastRequest()), c.received);
  }
}

TEST_F(CurlTransportTest, BodiesOfAnySizeArriveUnchangedWithoutExpect) {
  // Repeats the partners request until the body reaches at least 2 MiB; CallerHeaders may hold
  // only the Cookie, so an Expect header added for the large body would fail the match.
  std::string large;
  while (large.size() < 2 * 1024 * 1024) large += kPartnersRequest;
  const std::string bodies[] = {"", large};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body.size());
    transport_.Post(portal_.Url("/app/Upload.aspx"), body, {{"Cookie", "c"}});
    auto request = portal_.LastRequest();
    EXPECT_EQ(request.body, body);
    EXPECT_THAT(CallerHeaders(request), ElementsAre(Pair("Cookie", "c")));
    // Exactly one Content-Length, equal to the body size, which is 0 for the empty body.
    EXPECT_EQ(request.HeaderValues("Content-Length"), std::vector{std::to_string(body.size())});
  }
}

TEST_F(CurlTransportTest, ErrorPagesComeBackLikeAnyOtherAnswer) {
  const std::string error_page = "<html><body>Ошибка сервера</body></html>";
  // A 500 page is returned as the answer rather than thrown, and LastStatus records the code; the
  // unanswered page comes back as the portal's 404 page.
  portal_.Answer("/app/OrderData.aspx", error_page, 500);
  EXPECT_EQ(transport_.Post(portal_.Url("/app/OrderData.aspx"), "<order-request/>", {}),
            error_page);
  EXPECT_EQ(transport_.LastStatus(), 500);
  EXPECT_THAT(transport_.Post(portal_.Url("/app/Nowhere.aspx"), "<x/>", {}),
              ::testing::HasSubstr("Not Found"));
  EXPECT_EQ(transport_.LastStatus(), 404);
}

// A portal that stops sending must not hold the caller for ever; one that sends slowly is waited
// for however long it takes.
TEST_F(CurlTransportTest, StalledAnswerEndsSlowAnswerIsWaitedFor) {
  CurlOptions options = TestOptions();
  // With a 300 ms stall limit, the stalled answer, which sends nothing, must end in a timeout
  // error.
  options.stall_timeout = std::chrono::milliseconds(300);
  CurlTransport transport(options);

  CannedAnswer stalled;
  stalled.stall = true;
  portal_.Answer("/app/Ping.aspx", stalled);
  try {
    transport.Post(portal_.Url("/app/Ping.aspx"), "<ping/>", {});
    FAIL() << "no error";
  } catch (const TransportError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("timed out"));
  }

  // The five bytes of "<ok/>" at 100 ms each take about 500 ms, more than 300 ms, yet no gap
  // reaches 300 ms.
  CannedAnswer slow;
  slow.body = "<ok/>";
  slow.chunked = true;
  slow.pause_per_byte = std::chrono::milliseconds(100);  // longer than 300 ms, never silent so long
  portal_.Answer("/app/Dictionary.aspx", slow);
  EXPECT_EQ(transport.Post(portal_.Url("/app/Dictionary.aspx"), "<x/>", {}), slow.body);
}

// A portal that trickles its answer, never silent long enough to count as stalled, is cut at the
// overall time, which spans the redirects of one exchange; nothing of the answer is kept.
TEST_F(CurlTransportTest, TricklingAnswerEndsAtTheOverallTime) {
  CurlOptions options = TestOptions();
  // At 20 ms a byte, 12 bytes take about 240 ms, under the 400 ms limit, but a redirect and its
  // answer together take about 480 ms and exceed it.
  options.exchange_timeout = std::chrono::milliseconds(400);
  CurlTransport transport(options);
  CannedAnswer trickle;
  trickle.chunked = true;
  trickle.pause_per_byte = std::chrono::milliseconds(20);
  trickle.body = std::string(1000, 'x');  // 20 s at this pace
  CannedAnswer short_trickle = trickle;   // each within the overall time, the two not
  short_trickle.body = std::string(12, 'x');
  CannedAnswer redirect = short_trickle;
  redirect.status = 302;
  redirect.headers = {{"Location", "/app/Dictionary.aspx"}};
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, CannedAnswer>> answers;  // the first is asked for
  };
  const Case cases[] = {
      {"one answer", {{"/app/Upload.aspx", trickle}}},
      {"a redirect and its answer",
       {{"/app/Ping.aspx", redirect}, {"/app/Dictionary.aspx", short_trickle}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [page, answer] : c.answers) portal_.Answer(page, answer);
    // Posting first to an unanswered page sets LastStatus to 404, so the check after the failure
    // shows that a cut exchange resets it to 0 instead of keeping the earlier code.
    transport.Post(portal_.Url("/app/Quick.aspx"), "<x/>", {});
    ASSERT_EQ(transport.LastStatus(), 404);
    const auto start = std::chrono::steady_clock::now();
    try {
      const std::string kept = transport.Post(portal_.Url(c.answers[0].first), "<x/>", {});
      FAIL() << "no error, answer of " << kept.size() << " bytes";
    } catch (const TransportError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("took longer than 400 ms"));
    }
    // Five seconds is far below the 20 s the full trickle would take, so passing shows the
    // exchange was cut rather than waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(transport.LastStatus(), 0);
  }
}

TEST_F(CurlTransportTest, AnswerAboveTheLimitIsRefusedWithOrWithoutALength) {
  CurlOptions options = TestOptions();
  // The 5000-byte answer is refused both when it states its length and when it is chunked without
  // one; exactly 1000 bytes is accepted, so the limit is inclusive.
  options.max_answer_bytes = 1000;
  CurlTransport transport(options);
  CannedAnswer flood;
  flood.body = std::string(5000, 'x');
  for (bool chunked : {false, true}) {
    flood.chunked = chunked;
    portal_.Answer("/app/Partners.aspx", flood);
    try {
      transport.Post(portal_.Url("/app/Partners.aspx"), "<x/>", {});
      FAIL() << "no error, chunked " << chunked;
    } catch (const TransportError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("longer than the limit of 1000 bytes"));
    }
  }
  flood.body = std::string(1000, 'x');
  portal_.Answer("/app/Partners.aspx", flood);
  EXPECT_EQ(transport.Post(portal_.Url("/app/Partners.aspx"), "<x/>", {}).size(), 1000u);
}

TEST_F(CurlTransportTest, AddressIsSentAsBuilt) {
  // The doubled slash must reach the portal as written, not collapsed into one.
  transport_.Post(portal_.Url("/app//GetDocument.aspx"), "<x/>", {});
  EXPECT_EQ(portal_.LastRequest().target, "/app//GetDocument.aspx");
}

TEST_F(CurlTransportTest, BlanksInTheAddressGoOutEscaped) {
  transport_.Post(portal_.Url("/app/Partner 1/Upload.aspx"), "<x/>", {});
  EXPECT_EQ(portal_.LastRequest().target, "/app/Partner%201/Upload.aspx");
  // The blank in the query is escaped while the existing %20 goes out as it is, not as %2520.
  transport_.Post(portal_.Url("/app/Ping.aspx?x=a b&y=%20"), "<x/>", {});
  EXPECT_EQ(portal_.LastRequest().target, "/app/Ping.aspx?x=a%20b&y=%20");
}

TEST_F(CurlTransportTest, RefusedConnectionThrowsWithADescription) {
  // The URL names a port from UnusedLocalPort; the test requires only that the error carries a
  // non-empty message.
  std::string url = "http://127.0.0.1:" + std::to_string(support::UnusedLocalPort()) + "/a.aspx";
  try {
    transport_.Post(url, "<x/>", {{"Cookie", "c"}});
    FAIL() << "no error";
  } catch (const TransportError& e) {
    EXPECT_STRNE(e.what(), "");
  }
}

TEST_F(CurlTransportTest, UnusableAddressesThrow) {
  // Covers an empty string, text with no scheme, a host with no scheme, an unsupported scheme, an
  // unclosed IPv6 bracket and a host under the reserved .invalid name, which does not resolve.
  const std::string urls[] = {"",
                              "not a url",
                              "127.0.0.1/app/Partners.aspx",
                              "ftp://127.0.0.1/app/Partners.aspx",
                              "http://[::1/app",
                              "http://host.invalid/app/Partners.aspx"};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    try {
      transport_.Post(url, "<x/>", {});
      // ADD_FAILURE rather than FAIL, so the loop goes on to the remaining addresses.
      ADD_FAILURE() << "no error";
    } catch (const TransportError& e) {
      EXPECT_STRNE(e.what(), "");
    }
  }
}

TEST_F(CurlTransportTest, HeaderWithALineBreakIsRefusedNotSent) {
  EXPECT_THROW(transport_.Post(portal_.Url("/app/Partners.aspx"), "<x/>",
                               {{"Cookie", "a=1\r\nX-Injected: yes"}}),
               TransportError);
  EXPECT_THROW(transport_.Post(portal_.Url("/app/Partners.aspx"), "<x/>", {{"Bad:Name", "v"}}),
               TransportError);
  // Both bad headers are refused before any connection is made, so the portal recorded no request
  // at all.
  EXPECT_EQ(portal_.RequestCount(), 0u);
}

TEST_F(CurlTransportTest, SameSiteRedirectsAreFollowedWithTheCookie) {
  struct Case {
    int status;
    const char* method;  // of the request that follows
    const char* body;
  };
  // 302 and 303 turn the follow-up into a GET with no body, while 307 repeats the POST with its
  // body; in each case the Cookie goes along once to the new page.
  const Case cases[] = {{302, "GET", ""}, {303, "GET", ""}, {307, "POST", "<ping-request/>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Clears earlier requests so that requests[1] is this case's follow-up.
    portal_.ClearRequests();
    portal_.Enqueue("/app/Ping.aspx",
                    {"moved", c.status, "text/html", {{"Location", "/app/P2.aspx"}}});
    portal_.Answer("/app/P2.aspx", "<ping-response>OK</ping-response>");
    EXPECT_EQ(
        transport_.Post(portal_.Url("/app/Ping.aspx"), "<ping-request/>", {{"Cookie", "s=1"}}),
        "<ping-response>OK</ping-response>");
    auto requests = portal_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].method, c.method);
    EXPECT_EQ(requests[1].target, "/app/P2.aspx");
    EXPECT_EQ(requests[1].body, c.body);
    EXPECT_THAT(requests[1].HeaderValues("Cookie"), ElementsAre("s=1"));
  }
}

TEST_F(CurlTransportTest, RedirectToAnotherSiteIsNotFollowed) {
  FakePortal elsewhere;
  elsewhere.Answer("/steal", "<secret/>");
  // The Location points at a second portal on another port; the redirect body itself is returned
  // and the second portal receives nothing, so the cookie stays on the first site.
  portal_.Answer("/app/Ping.aspx",
                 {"moved away", 302, "text/html", {{"Location", elsewhere.Url("/steal")}}});
  EXPECT_EQ(transport_.Post(portal_.Url("/app/Ping.aspx"), "<x/>", {{"Cookie", "s=1"}}),
            "moved away");
  EXPECT_EQ(elsewhere.RequestCount(), 0u);
}

TEST_F(CurlTransportTest, EndlessRedirectsEndInAnError) {
  portal_.Answer("/loop", {"again", 302, "text/html", {{"Location", "/loop"}}});
  EXPECT_THROW(transport_.Post(portal_.Url("/loop"), "<x/>", {}), TransportError);
  // The first request plus max_redirects followed ones reach the portal before the error.
  EXPECT_EQ(portal_.RequestCount(), static_cast<size_t>(transport_.options().max_redirects + 1));
}

}  // namespace
}  // namespace kvad::http
