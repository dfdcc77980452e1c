/*
 * Tests of FakePortal that send real requests through the curl transport: queued versus standing
 * answers, an exact query winning over the bare path, falling back to the responder and then to
 * the 404 page, choosing a port, and recording headers in arrival order.
 */
#include "tests/support/fake_portal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/http/curl_transport.h"

namespace kvad::support {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class FakePortalTest : public ::testing::Test {
 protected:
  // Every post sends the 4-byte body "<x/>", which is why Content-Length is "4" below and the
  // responder matches on it.
  std::string Post(const std::string& target, http::Headers headers = {}) {
    return transport_.Post(portal_.Url(target), "<x/>", headers);
  }

  FakePortal portal_;
  http::CurlTransport transport_;
};

TEST_F(FakePortalTest, QueuedAnswersComeFirstThenTheStandingOne) {
  portal_.Answer("/app/Partners.aspx", "standing");
  portal_.Enqueue("/app/Partners.aspx", "first");
  portal_.Enqueue("/app/Partners.aspx", "second");
  // Queued answers stored under the path are given whatever the query: the first goes to
  // "?format=xml", the second to no query at all.
  EXPECT_EQ(Post("/app/Partners.aspx?format=xml"), "first");
  EXPECT_EQ(Post("/app/Partners.aspx"), "second");
  EXPECT_EQ(Post("/app/Partners.aspx?format=xml"), "standing");
  EXPECT_EQ(Post("/app/Partners.aspx"), "standing");
}

TEST_F(FakePortalTest, AnswerForAnExactQueryWinsOverThePath) {
  portal_.Answer("/app/Partners.aspx", "any query");
  portal_.Answer("/app/Partners.aspx?format=xml", "xml");
  EXPECT_EQ(Post("/app/Partners.aspx?format=xml"), "xml");
  // A query without an answer of its own falls back to the answer for its path.
  EXPECT_EQ(Post("/app/Partners.aspx?format=html"), "any query");
  EXPECT_THAT(Post("/app/Other.aspx"), ::testing::HasSubstr("404"));
  EXPECT_EQ(portal_.RequestCount(), 3u);
  EXPECT_EQ(portal_.LastRequest().Path(), "/app/Other.aspx");
}

TEST_F(FakePortalTest, OtherRequestsGoToTheResponderPageAnswersFirst) {
  portal_.Answer("/app/Partners.aspx", "page");
  portal_.AnswerOthers([](const RecordedRequest& request) -> std::optional<CannedAnswer> {
    if (request.body != "<x/>") return std::nullopt;
    CannedAnswer answer;
    answer.body = "chosen for " + request.Path();
    return answer;
  });
  EXPECT_EQ(Post("/app/Partners.aspx"), "page");
  EXPECT_EQ(Post("/app/Other.aspx"), "chosen for /app/Other.aspx");
  // With body "<y/>" the responder returns nullopt, so the 404 page goes out.
  EXPECT_THAT(transport_.Post(portal_.Url("/app/Other.aspx"), "<y/>", {}),
              ::testing::HasSubstr("404"));
}

TEST(FakePortalPortTest, APortInUseIsReplacedByAFreeOne) {
  FakePortal first;
  // The port first holds cannot be bound again, since only SO_REUSEADDR is set, so second takes a
  // free one.
  FakePortal second(first.Port());
  EXPECT_NE(second.Port(), first.Port());
  EXPECT_GT(second.Port(), 0);
  const int free_port = UnusedLocalPort();
  // The port from UnusedLocalPort is free again, so it is taken as asked.
  FakePortal third(free_port);
  EXPECT_EQ(third.Port(), free_port);
}

TEST_F(FakePortalTest, RecordsHeadersInArrivalOrderWithDuplicates) {
  Post("/a", {{"X-Zeta", "1"}, {"Cookie", "c"}, {"X-Alpha", "2"}, {"x-zeta", "3"}});
  RecordedRequest request = portal_.LastRequest();
  // The exact order pins the arrival order, including both spellings of X-Zeta and the Host and
  // Content-Length headers the transport adds.
  EXPECT_THAT(request.headers,
              ElementsAre(Pair("Host", ::testing::_), Pair("X-Zeta", "1"), Pair("Cookie", "c"),
                          Pair("X-Alpha", "2"), Pair("x-zeta", "3"), Pair("Content-Length", "4")));
  // The name is matched without regard to case, and both values come back in arrival order.
  EXPECT_THAT(request.HeaderValues("X-ZETA"), ElementsAre("1", "3"));
  portal_.ClearRequests();
  EXPECT_EQ(portal_.RequestCount(), 0u);
  EXPECT_TRUE(portal_.LastRequest().method.empty());
}

}  // namespace
}  // namespace kvad::support
