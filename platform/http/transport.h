#pragma once
// The synchronous HTTP request the controls use to talk to the portal: one POST of a text body to
// an address, with the request headers the caller sets, answered by the response text.

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace kvad::http {

// Request headers in the order they go out. Duplicates are sent as given.
using Header = std::pair<std::string, std::string>;
using Headers = std::vector<Header>;

// Limits every exchange of the real transport keeps unless told otherwise (SetExchangeLimits):
// no byte moving for this long ends the exchange, and so does an exchange, redirects included,
// not over within the overall time (a portal that trickles its answer a byte at a time would
// otherwise hold the caller for ever); a longer answer is refused. The overall time leaves room
// for the largest dictionary answer on a slow line.
inline constexpr std::chrono::milliseconds kDefaultStallTimeout = std::chrono::seconds(60);
inline constexpr std::chrono::milliseconds kDefaultExchangeTimeout = std::chrono::minutes(5);
inline constexpr std::uint64_t kDefaultMaxAnswerBytes = 512ull * 1024 * 1024;

// The request never reached an answer: refused connection, unknown host, TLS failure, malformed
// address, a header that cannot be sent. what() is a description fit to show the user.
class TransportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Transport {
 public:
  virtual ~Transport() = default;

  // Posts `body` to `url` and blocks until the whole answer is in. Sends exactly `headers` (plus
  // what HTTP itself needs: Host and Content-Length). The HTTP status is not looked at: an error
  // page comes back like any other answer. Throws TransportError when there is no answer.
  virtual std::string Post(const std::string& url, const std::string& body,
                           const Headers& headers) = 0;

  // The HTTP status of the last answer Post returned; 0 when the transport does not know it.
  virtual long LastStatus() const { return 0; }
};

// The transport the controls use: the libcurl one, unless a test has put another in its place.
Transport& DefaultTransport();

// Sets the stall time-out, the overall time and the answer size limit of the real transport's
// exchanges.
void SetExchangeLimits(std::chrono::milliseconds stall_timeout,
                       std::chrono::milliseconds exchange_timeout, std::uint64_t max_answer_bytes);

// Puts `transport` in place of the real one for the whole process; nullptr restores the real one.
// The caller keeps ownership and must restore before `transport` goes away.
void SetTransportForTesting(Transport* transport);

// Replaces the default transport for the lifetime of the object, then restores the previous one.
class ScopedTransportOverride {
 public:
  explicit ScopedTransportOverride(Transport* transport);
  ~ScopedTransportOverride();
  ScopedTransportOverride(const ScopedTransportOverride&) = delete;
  ScopedTransportOverride& operator=(const ScopedTransportOverride&) = delete;

 private:
  Transport* previous_;
};

}  // namespace kvad::http
