#pragma once
// The real transport, on libcurl.

#include <chrono>
#include <cstdint>

#include "platform/http/transport.h"

namespace kvad::http {

struct CurlOptions {
  // Time allowed to establish the connection (TCP and TLS).
  std::chrono::milliseconds connect_timeout{std::chrono::seconds(60)};
  // Once connected, an exchange that moves no byte (either way) for this long ends with a
  // TransportError: a stalled portal must not freeze the window for ever. A slow answer that
  // keeps moving is never cut. Checked about once a second.
  std::chrono::milliseconds stall_timeout = kDefaultStallTimeout;
  // An exchange, from the first connection to the last byte of the last redirect's answer, that
  // is not over within this time ends with a TransportError however steadily its bytes move: a
  // portal that trickles must not freeze the window either. Nothing of its answer is kept.
  std::chrono::milliseconds exchange_timeout = kDefaultExchangeTimeout;
  // An answer longer than this is refused with a TransportError before it is held in memory.
  std::uint64_t max_answer_bytes = kDefaultMaxAnswerBytes;

  // Redirects to the same scheme, host and port are followed, as the browser's request object
  // did: 301, 302 and 303 continue as a GET without a body, 307 and 308 repeat the POST. The
  // caller's headers go with every hop. A redirect elsewhere is not followed (the cookie must not
  // leak to another site): its own answer body is returned.
  bool follow_same_origin_redirects = true;
  int max_redirects = 10;
};

class CurlTransport : public Transport {
 public:
  explicit CurlTransport(CurlOptions options = {});

  // Blocking HTTP/1.1 POST with certificate and host-name checks on. libcurl's own default
  // request headers (Accept, Content-Type, Expect) are suppressed unless the caller sets them.
  // Only http and https addresses are accepted. A header name or value holding a line break (or
  // a name holding a colon) is refused with TransportError instead of being sent.
  std::string Post(const std::string& url, const std::string& body,
                   const Headers& headers) override;

  const CurlOptions& options() const { return options_; }
  void set_options(const CurlOptions& options) { options_ = options; }
  // The HTTP status of the last answer returned (of its last hop); 0 before any, and after an
  // exchange that ended in an error.
  long LastStatus() const override { return last_status_; }

 private:
  CurlOptions options_;
  long last_status_ = 0;
};

}  // namespace kvad::http
