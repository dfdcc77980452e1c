#pragma once
// A stand-in for the portal's server pages in tests: a real HTTP server on 127.0.0.1 at a free
// port, answering each page with the text a test gave it and recording every request it gets.
//
//   FakePortal portal;
//   portal.Answer("/app/Partners.aspx", "<partner-info-response>...</partner-info-response>");
//   ... code under test posts to portal.Url("/app/Partners.aspx?format=xml") ...
//   EXPECT_EQ(portal.LastRequest().body, "<partners-request>...");
//
// The server runs on a background thread from construction to destruction. Each connection
// carries one request and is then closed, so nothing lingers between requests.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvad::support {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct RecordedRequest {
  std::string method;  // "POST", "GET", ...
  std::string target;  // path with query, exactly as sent: "/app/Partners.aspx?format=xml"
  HeaderList headers;  // in the order received, duplicates kept, names as sent
  std::string body;    // the exact bytes

  std::string Path() const;  // target without the query
  // Values of every header with this name (case-insensitive), in the order received.
  std::vector<std::string> HeaderValues(std::string_view name) const;
  bool HasHeader(std::string_view name) const { return !HeaderValues(name).empty(); }
};

struct CannedAnswer {
  std::string body;
  int status = 200;
  std::string content_type = "text/xml; charset=utf-8";
  HeaderList headers;  // further response headers, e.g. {"Location", "/app/Other.aspx"}
  // A portal that hangs: the request is read and recorded, then nothing is sent until the
  // client gives up and closes the connection.
  bool stall = false;
  // Sent chunked, without a length, a byte at a time with this pause before each (none: in one
  // chunk). A slow line.
  bool chunked = false;
  std::chrono::milliseconds pause_per_byte{0};
};

// Answers a request that no page answer matches; nothing lets the 404 page go.
using Responder = std::function<std::optional<CannedAnswer>(const RecordedRequest&)>;

class FakePortal {
 public:
  // Listening when the constructor returns: on `preferred_port` when it is free, else on any
  // free port (Port() says which).
  explicit FakePortal(int preferred_port = 0);
  ~FakePortal();
  FakePortal(const FakePortal&) = delete;
  FakePortal& operator=(const FakePortal&) = delete;

  int Port() const;
  std::string BaseUrl() const;                     // "http://127.0.0.1:PORT"
  std::string Url(std::string_view target) const;  // BaseUrl() + target

  // The standing answer for a page. `page` is a path ("/app/Partners.aspx", matching any query)
  // or a path with query ("/app/Partners.aspx?format=xml", matching only that query); the latter
  // wins when both are set. A page without any answer gets a 404 HTML page.
  void Answer(const std::string& page, std::string body, int status = 200);
  void Answer(const std::string& page, CannedAnswer answer);
  // A one-time answer: queued answers for a page are given, in order, before its standing one.
  void Enqueue(const std::string& page, std::string body, int status = 200);
  void Enqueue(const std::string& page, CannedAnswer answer);

  // The answer to whatever no page answer above matches, chosen from the whole request (its
  // body, say). It runs on the server's thread, one request at a time.
  void AnswerOthers(Responder responder);

  // From now on every answer goes out as the portal writes one in its old code page: the body
  // without its XML declaration and its text in `code_page` ("windows-1251"), the content type
  // naming no charset; nothing: as given. Lets a test run its own answers both ways.
  void AnswerInCodePage(std::optional<std::string> code_page);

  std::vector<RecordedRequest> Requests() const;
  RecordedRequest LastRequest() const;  // an empty record when nothing came
  size_t RequestCount() const;
  void ClearRequests();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A port on 127.0.0.1 where nothing listens, so a connection to it is refused.
int UnusedLocalPort();

}  // namespace kvad::support
