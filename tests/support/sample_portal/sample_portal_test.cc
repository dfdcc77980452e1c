/*
 * Checks the sample portal end to end over real HTTP. Each test starts one on the examples folder
 * with a log file of its own. It posts to the portal through the curl transport, with bodies made
 * by the portal protocol's request builders. The road table is walked in order: each answer is
 * parsed and one node's text compared, then the log is read back and the portal destroyed to see
 * that its address stops answering. Two further tests check that uploads get distinct handles and
 * that a missing sample names its path.
 */
#include "tests/support/sample_portal/sample_portal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/portal/protocol.h"
#include "platform/files/files.h"
#include "platform/http/curl_transport.h"
#include "platform/xml/document.h"

namespace kvad::support {
namespace {

using ::testing::HasSubstr;

// The partner's ILN, the second half of the firm pair in the sample file names, which the partner
// road expects back.
constexpr char kPartner[] = "4607654300003";

// One request per road a control takes against the sample portal, each answered as the
// control reads it: the value at `path` of the answer.
struct Road {
  // name goes into SCOPED_TRACE so a failure says which road. target is the path and query after
  // the base URL, path is an XPath into the answer, and expected is the text of the node it
  // selects.
  const char* name;
  std::string target;
  std::string body;
  std::string path;
  std::string expected;
};

class SamplePortalTest : public ::testing::Test {
 protected:
  // The process id in the log's name keeps test programs running at the same time from sharing one
  // file. No port is passed, so the constructor's default port argument applies.
  void SetUp() override {
    log_path_ = (std::filesystem::temp_directory_path() /
                 ("sample_portal_test_" + std::to_string(::getpid()) + ".log"))
                    .string();
    portal_ = std::make_unique<SamplePortal>(KVAD_EXAMPLES_DIR, log_path_);
  }
  // Removes only the log; the portal goes with the fixture afterwards, unless the test already
  // reset it.
  void TearDown() override { std::filesystem::remove(log_path_); }

  // Every road is a POST with the same cookie header, sent to the portal's current base address.
  std::string Post(const std::string& target, const std::string& body) {
    return transport_.Post(portal_->BaseUrl() + target, body, {{"Cookie", "s=1"}});
  }

  std::string log_path_;
  std::unique_ptr<SamplePortal> portal_;
  http::CurlTransport transport_;
};

TEST_F(SamplePortalTest, AnswersEveryRoadOfTheControlsWithItsSample) {
  // Two targets carry a doubled slash, and the ping goes to a page the portal has no branch for.
  // Both still work, because the portal looks only at the last path segment and recognises a ping
  // by its body.
  const Road roads[] = {
      {"own firm", "/app/Start/Partners.aspx?format=xml", portal::OwnPartnersRequest(),
       "/partner-info-response/partner-info/info/iln", "4601234500005"},
      {"partner", "/app/Partners.aspx?format=xml", portal::PartnersRequest(kPartner),
       "/partner-info-response/partner-info/info/iln", kPartner},
      {"invoice's dictionary", "/app/Dictionary.aspx",
       portal::DictionaryRequestA(kPartner, "PRODUCTCATALOG", "KVADV2R1", "", "IN"),
       "/dictionary-response/document-content/Document-ProductCatalog/items/item/ean",
       "4601234510011"},
      {"locations", "/app/Dictionary.aspx",
       portal::DictionaryRequestB(kPartner, "PARTYINFORMATION", "KVADV0R0", ""),
       "/dictionary-response/document-content/Document-LocalizationsCatalog/localizations/"
       "localization/iln",
       "4607654300010"},
      {"catalogue as a dictionary", "/app/Dictionary.aspx",
       portal::DictionaryRequestC(kPartner, "PRODUCTCATALOG", "KVADV3R1"),
       "/dictionary-response/status", "CHANGED"},
      {"catalogue as a document", "/app//GetDocument.aspx",
       portal::DocumentRequestByDirection(kPartner, "PRODUCTCATALOG", "KVADV3R1", "OUT"),
       std::string(portal::kPathDocumentProductCatalogue) + "/ProductCatalogue-Header/"
                                                            "ProductCatalogueNumber",
       "К-2024/1"},
      {"order by number", "/app//GetDocument.aspx",
       portal::DocumentRequestByNumber(kPartner, "ORDER", "RU1", "4711"),
       std::string(portal::kPathDocumentOrder) + "/Order-Header/OrderNumber", "4711"},
      {"waiting order", "/app/Partner1/OrderData.aspx", portal::OrderRequest(),
       std::string(portal::kPathWaitingOrder) + "/Order-Header/OrderNumber", "4711"},
      {"waiting statement", "/app/Partner1/OrderData.aspx", portal::CoacsuRequest(),
       std::string(portal::kPathWaitingCoacsu) + "/Coacsu-Header/CoacsuNumber", "АС-2024/1"},
      {"upload", "/app/Partner1/Upload.aspx", "<Document-Invoice/>",
       std::string(portal::kPathSubmissionStatus), "OK"},
      {"order's texts", "/app/Translation.aspx?format=xml",
       portal::TranslationRequest(portal::kTranslationsOrder),
       std::string(portal::kPathTranslationLang), "ru"},
      {"catalogue's texts", "/app/Translation.aspx?format=xml",
       portal::TranslationRequest(portal::kTranslationsProducts),
       std::string(portal::kPathTranslationItem) + "btnPrzeslij", "Отправить"},
      {"relations", "/app/Start/Relations.aspx?format=xml", portal::RelationsRequest(),
       std::string(portal::kPathRelationId), "R-1"},
      {"keep-alive", "/app/Invoices/Ping.aspx", portal::PingRequest(),
       std::string(portal::kPathPingResponse), "OK"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    xml::Document answer;
    // ASSERT ends the test at the first answer that is not XML or lacks the node, and SCOPED_TRACE
    // adds the road's name to that failure.
    ASSERT_TRUE(answer.LoadBytes(Post(road.target, road.body)));
    xml::Node node = answer.SelectSingleNode(road.path);
    ASSERT_TRUE(node);
    EXPECT_EQ(node.Text(), road.expected);
  }
  // The response to a page the portal does not know carries 404.
  EXPECT_THAT(Post("/app/Nowhere.aspx", "<x/>"), HasSubstr("404"));

  // The log names each request's address and holds its body, in the order they came.
  const std::string log = files::ReadAll(log_path_);
  // The exact line shape Log writes, followed by the request body on its own line.
  EXPECT_THAT(log, HasSubstr("POST " + portal_->BaseUrl() +
                             "/app/Partner1/Upload.aspx -> 200\n"
                             "<Document-Invoice/>\n"));
  EXPECT_THAT(log, HasSubstr("/app/Nowhere.aspx -> 404\n<x/>\n"));
  // The first road's page appears before the last road's, so requests are logged in the order they
  // arrived.
  EXPECT_LT(log.find("Partners.aspx"), log.find("Ping.aspx"));

  const std::string address = portal_->BaseUrl();
  // Destroying the portal closes its listener, so a post to the old address fails inside the
  // transport.
  portal_.reset();
  EXPECT_THROW(transport_.Post(address + "/app/Partners.aspx", "<x/>", {}), http::TransportError);
}

// The portal numbers its uploads, so two uploads in a row must give different handle texts.
TEST_F(SamplePortalTest, EachUploadGetsAHandleOfItsOwn) {
  auto handle = [this] {
    xml::Document answer;
    answer.LoadBytes(Post("/app/Partner1/Upload.aspx", "<Document-Order/>"));
    return answer.SelectSingleNode(portal::kPathSubmissionHandle).Text();
  };
  const std::string first = handle();
  EXPECT_FALSE(first.empty());
  EXPECT_NE(handle(), first);
}

TEST(SamplePortalFilesTest, AMissingSampleIsNamed) {
  try {
    // /dev/null opens for writing, so the first failure comes from the first sample read,
    // userinfo.xml, and its full path must appear in the message.
    SamplePortal portal("/nonexistent-examples", "/dev/null");
    FAIL() << "started without its samples";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("/nonexistent-examples/userinfo.xml"));
  }
}

}  // namespace
}  // namespace kvad::support
