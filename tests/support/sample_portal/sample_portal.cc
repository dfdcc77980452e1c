/*
 * Serves the sample files of an examples folder as the answers of a local fake portal, and writes
 * every request it gets into a log. The constructor reads every sample once into a Samples record.
 * It wraps the catalogue, the order and the statement into the answer envelopes the pages return.
 * Only then does it give FakePortal a catch-all handler. Each request goes through AnswerTo, which
 * picks a body from the last part of the address and from text in the request body, and then
 * through Log, which appends the request and its status to the log file.
 */
#include "tests/support/sample_portal/sample_portal.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/files/files.h"

namespace kvad::support {
namespace {

// The sample off-line folder's firms: the user's own and the partner.
constexpr std::string_view kSamplePair = "4601234500005_4607654300003";

// Turns a read that throws and an empty result into the same std::runtime_error naming the path.
// An empty sample file is therefore refused just like a missing one, and the message says which
// file it was.
std::string ReadSample(const std::string& path) {
  std::string text;
  try {
    text = files::ReadAll(path);
  } catch (const std::exception&) {
    text.clear();
  }
  if (text.empty()) throw std::runtime_error("sample portal: cannot read " + path);
  return text;
}

// The document without its XML declaration, to be put inside an answer.
std::string Inner(const std::string& document) {
  // Strips the declaration only when the text starts with it. For "<?xml
  // version=\"1.0\"?>\r\n<Order/>" the scan past "?>" skips the CR and LF and returns "<Order/>".
  // Without a "?>" the start stays 0 and the whole text is kept.
  if (document.rfind("<?xml", 0) != 0) return document;
  const std::size_t end = document.find("?>");
  std::size_t start = end == std::string::npos ? 0 : end + 2;
  while (start < document.size() && (document[start] == '\r' || document[start] == '\n')) ++start;
  return document.substr(start);
}

// Builds a whole answer: the declaration, the root, before_content, then the sample inside
// document-content. Inner removes the sample's own declaration, because XML allows a declaration
// only at the very start of a document.
std::string Wrapped(std::string_view root, std::string_view before_content,
                    const std::string& document) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + std::string(root) + ">" +
         std::string(before_content) + "<document-content>" + Inner(document) +
         "</document-content></" + std::string(root) + ">\n";
}

// A plain substring test over the raw body, not an XML parse, so a match depends on the tag being
// written exactly as searched for.
bool Has(const RecordedRequest& request, std::string_view text) {
  return request.body.find(text) != std::string::npos;
}

// The last part of the path: the controls' pages sit in different folders of the portal.
std::string PageName(const RecordedRequest& request) {
  // When the path has no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is kept.
  // "/app/Start/Partners.aspx" gives "Partners.aspx".
  const std::string path = request.Path();
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

// The answer bodies, all read in the constructor and not changed afterwards. AnswerTo copies one
// per request, so filling in the upload number leaves the stored template as it was.
struct SamplePortal::Samples {
  std::string own_firm;
  std::string partner;
  std::string invoice_dictionary;
  std::string locations;
  std::string catalogue_dictionary;
  std::string catalogue_document;
  std::string waiting_order;
  std::string waiting_statement;
  std::string order_document;
  std::string order_translations;
  std::string products_translations;
  std::string relations;
  std::string ping;
  std::string upload_status;
};

// Members start in declaration order: the samples record, then the log, opened with trunc so it is
// emptied, then the listening portal. An unreadable sample or log throws before any handler is
// installed.
SamplePortal::SamplePortal(const std::string& examples, const std::string& log_path,
                           int preferred_port)
    : samples_(std::make_unique<Samples>()),
      log_(log_path, std::ios::binary | std::ios::trunc),
      portal_(preferred_port) {
  // The log is checked before any sample is read, so a bad log path is reported even when the
  // examples folder is also wrong.
  if (!log_) throw std::runtime_error("sample portal: cannot write " + log_path);
  const std::string folder = examples + "/";
  const std::string pair(kSamplePair);
  Samples& s = *samples_;
  s.own_firm = ReadSample(folder + "userinfo.xml");
  s.partner = ReadSample(folder + pair + "_partner_INFO.xml");
  s.invoice_dictionary = ReadSample(folder + pair + "_PRODUCTCATALOG_KVADV2R1.xml");
  s.locations = ReadSample(folder + pair + "_PARTYINFORMATION_KVADV0R0.xml");
  // The catalogue and the order are each read once and wrapped into two answers with different
  // roots, one for each page that returns them.
  const std::string catalogue = ReadSample(folder + "documents/catalogue-2024-1.xml");
  s.catalogue_dictionary =
      Wrapped("dictionary-response", "<status>CHANGED</status><send-date>2024-03-01</send-date>",
              catalogue);
  s.catalogue_document = Wrapped("document-response", "<status>CHANGED</status>", catalogue);
  const std::string order = ReadSample(folder + "documents/order-4711.xml");
  s.waiting_order = Wrapped("receive-document-response", "", order);
  s.order_document = Wrapped("document-response", "<status>CHANGED</status>", order);
  s.waiting_statement =
      Wrapped("receive-document-response", "", ReadSample(folder + "portal/statement.xml"));
  s.order_translations = ReadSample(folder + "portal/translation-order.xml");
  s.products_translations = ReadSample(folder + "portal/translation-products.xml");
  s.relations = ReadSample(folder + "portal/relations.xml");
  s.ping = ReadSample(folder + "portal/ping.xml");
  s.upload_status = ReadSample(folder + "portal/upload.xml");
  // Installed last, once every sample is loaded, so no request can meet an empty body.
  portal_.AnswerOthers([this](const RecordedRequest& request) {
    std::optional<CannedAnswer> answer = AnswerTo(request);
    // A request left without an answer is logged with status 404.
    Log(request, answer ? answer->status : 404);
    return answer;
  });
}

SamplePortal::~SamplePortal() = default;

// The tests run in a fixed order. A ping is recognised by its body before the page is looked at,
// so a ping posted to any address gets the ping answer. That includes /app/Invoices/Ping.aspx,
// which matches no page below.
std::optional<CannedAnswer> SamplePortal::AnswerTo(const RecordedRequest& request) {
  const Samples& s = *samples_;
  const std::string page = PageName(request);
  CannedAnswer answer;
  if (Has(request, "<ping-request")) {
    answer.body = s.ping;
  } else if (page == "Partners.aspx") {
    // A request naming a partner's ILN gets the partner file; any other request to this page gets
    // the user's own firm.
    answer.body = Has(request, "<partner-iln>") ? s.partner : s.own_firm;
  } else if (page == "Dictionary.aspx") {
    // PARTYINFORMATION is tested before the version, so a locations request gets the locations
    // file whatever its version. A request that matches neither test gets the invoice dictionary.
    if (Has(request, "<type>PARTYINFORMATION</type>")) {
      answer.body = s.locations;
    } else if (Has(request, "<version>KVADV3R1</version>")) {
      answer.body = s.catalogue_dictionary;
    } else {
      answer.body = s.invoice_dictionary;
    }
  } else if (page == "GetDocument.aspx") {
    // An order asked for by its number (a delivery note loaded back), else the catalogue.
    answer.body = Has(request, "<type>ORDER</type>") ? s.order_document : s.catalogue_document;
  } else if (page == "OrderData.aspx") {
    // A statement request gets the waiting statement; every other request to this page gets the
    // waiting order.
    answer.body = Has(request, "<coacsu-request>") ? s.waiting_statement : s.waiting_order;
  } else if (page == "Upload.aspx") {
    // Each document sent gets a handle of its own, as the portal gives.
    answer.body = s.upload_status;
    // Pre-increment, so the first upload gets "1" and the second "2"; the counter lives as long as
    // the portal. Only the first "{N}" is replaced, and a sample without one is sent unchanged for
    // every upload.
    const std::string number = std::to_string(++uploads_);
    const std::size_t mark = answer.body.find("{N}");
    if (mark != std::string::npos) answer.body.replace(mark, 3, number);
  } else if (page == "Translation.aspx") {
    answer.body = Has(request, "<document-name>KVADProdukty</document-name>")
                      ? s.products_translations
                      : s.order_translations;
  } else if (page == "Relations.aspx") {
    answer.body = s.relations;
  } else {
    // Unknown pages fall through to here, and the handler logs them as 404.
    return std::nullopt;
  }
  return answer;
}

void SamplePortal::Log(const RecordedRequest& request, int status) {
  log_ << request.method << ' ' << BaseUrl() << request.target << " -> " << status << '\n'
       << request.body << "\n\n";
  log_.flush();
}

}  // namespace kvad::support
