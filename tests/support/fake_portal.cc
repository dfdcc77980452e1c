/*
 * A loopback HTTP server for tests, built on the server library: FakePortal starts it in the
 * constructor on its own thread and stops and joins it in the destructor. Each accepted connection
 * is served by RecordingServer through a RecordingStream that keeps the raw bytes, so Impl::Handle
 * can record headers as they came. Handle picks an answer under the mutex that the test thread's
 * setters and readers also take. Pick prefers a queued answer, then a standing one, each tried by
 * full target before path, then the responder, then a 404 page. An answer can be converted to a
 * code page, held back until the client leaves, or sent one byte at a time.
 */
#include "tests/support/fake_portal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

// The one file that includes the server library's header.
#include <httplib.h>

#include "platform/text/text.h"

namespace kvad::support {
namespace {

// The poll timeout for each read or write wait; when it passes, read and write return -1 and
// is_readable and is_writable report false.
constexpr int kIoTimeoutMs = 10000;

// The four-iterator std::equal returns false for texts of different lengths, so "X-Zeta" never
// matches "X-Zet".
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Fills in the address of the peer or of the local end; a failed lookup or anything but IPv4
// leaves ip empty and port -1.
void AddressOf(int sock, bool peer, std::string& ip, int& port) {
  sockaddr_storage addr{};
  socklen_t len = sizeof(addr);
  int rc = peer ? getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len)
                : getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len);
  ip.clear();
  port = -1;
  if (rc != 0 || addr.ss_family != AF_INET) return;
  const auto* in = reinterpret_cast<const sockaddr_in*>(&addr);
  char text[INET_ADDRSTRLEN] = {};
  if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text)) != nullptr) ip = text;
  port = ntohs(in->sin_port);
}

// Serves one accepted connection to the server library and keeps every byte it reads: the
// library hands requests over with their headers sorted by name, and the tests want them in the
// order they came.
class RecordingStream : public httplib::Stream {
 public:
  explicit RecordingStream(int sock) : sock_(sock) {}

  // Bytes already buffered count as readable without asking the socket.
  bool is_readable() const override { return pos_ < received_.size() || Wait(POLLIN); }
  bool is_writable() const override { return Wait(POLLOUT); }

  // Receives from the socket only when every buffered byte has been handed out, appending up to
  // 16384 bytes, so received_ keeps the whole request for ReceivedHeaders. A zero result (peer
  // closed) or a negative one is passed on as is.
  ssize_t read(char* ptr, size_t size) override {
    if (pos_ == received_.size()) {
      if (!Wait(POLLIN)) return -1;
      char chunk[16384];
      ssize_t n = ::recv(sock_, chunk, sizeof(chunk), 0);
      if (n <= 0) return n;
      received_.append(chunk, static_cast<size_t>(n));
    }
    // Gives no more than was asked and no more than is buffered: with size 8192 and 100 bytes
    // left, it gives 100.
    size_t n = std::min(size, received_.size() - pos_);
    std::memcpy(ptr, received_.data() + pos_, n);
    pos_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!Wait(POLLOUT)) return -1;
    // MSG_NOSIGNAL makes a send to a closed peer fail with an error instead of raising SIGPIPE.
    return ::send(sock_, ptr, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(sock_, true, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(sock_, false, ip, port);
  }
  socket_t socket() const override { return sock_; }

  // The request line and header lines as received, in order, without the blank line.
  HeaderList ReceivedHeaders() const {
    // Cuts the buffer at the first blank line. Lines without a colon are skipped, names keep their
    // case, and values lose leading and trailing blanks and tabs, so "X-Zeta:  1 " becomes
    // ("X-Zeta", "1").
    HeaderList headers;
    std::string_view head(received_);
    head = head.substr(0, head.find("\r\n\r\n"));
    size_t line_end = head.find("\r\n");  // skip the request line
    while (line_end != std::string_view::npos) {
      // Each pass drops the line before and its CRLF; the last header line has no CRLF after it,
      // so find gives npos, that line is taken whole and the loop ends.
      head.remove_prefix(line_end + 2);
      line_end = head.find("\r\n");
      std::string_view line = head.substr(0, line_end);
      size_t colon = line.find(':');
      if (colon == std::string_view::npos) continue;
      std::string_view value = line.substr(colon + 1);
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
      }
      while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
      headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return headers;
  }

 private:
  // Retries poll when a signal interrupts it, so the interruption is not taken for a timeout;
  // returns true only when the socket is ready within kIoTimeoutMs.
  bool Wait(short events) const {
    pollfd fd{sock_, events, 0};
    int rc;
    do {
      rc = ::poll(&fd, 1, kIoTimeoutMs);
    } while (rc < 0 && errno == EINTR);
    return rc > 0;
  }

  int sock_;
  std::string received_;
  size_t pos_ = 0;
};

// The stream of the connection this thread is serving; the request handler runs on that thread.
thread_local const RecordingStream* t_stream = nullptr;

// One request per connection, read through a RecordingStream.
class RecordingServer : public httplib::Server {
 private:
  bool process_and_close_socket(socket_t sock) override {
    RecordingStream stream(sock);
    // Set before process_request so that Handle, which runs inside it on this thread, can reach
    // the raw bytes. Cleared before the stream goes out of scope.
    t_stream = &stream;
    bool connection_closed = false;
    // With close_connection true, one request is served, and then the socket is shut down and
    // closed here.
    bool ok = process_request(stream, /*close_connection=*/true, connection_closed,
                              std::function<void(httplib::Request&)>());
    t_stream = nullptr;
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return ok;
  }
};

// Blocks until the peer closes the connection (or half a minute passes).
void WaitForClientToLeave(int sock) {
  // Polls in 100 ms steps so the deadline is checked even when nothing arrives. A peek that
  // returns 0 or an error ends the wait, and any byte the client still sends is consumed so poll
  // does not report it again.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < give_up) {
    pollfd fd{sock, POLLIN, 0};
    const int rc = ::poll(&fd, 1, 100);
    if (rc < 0 && errno != EINTR) return;
    if (rc <= 0) continue;
    char byte;
    if (::recv(sock, &byte, 1, MSG_PEEK) <= 0) return;
    ::recv(sock, &byte, 1, 0);
  }
}

CannedAnswer NotFound() {
  CannedAnswer answer;
  answer.status = 404;
  answer.content_type = "text/html; charset=utf-8";
  answer.body =
      "<html><head><title>404 Not Found</title></head>"
      "<body><h1>Not Found</h1></body></html>";
  return answer;
}

}  // namespace

// Everything before the first '?', or the whole target when it has none.
std::string RecordedRequest::Path() const { return target.substr(0, target.find('?')); }

std::vector<std::string> RecordedRequest::HeaderValues(std::string_view name) const {
  std::vector<std::string> values;
  for (const auto& [header, value] : headers) {
    if (EqualsIgnoreCase(header, name)) values.push_back(value);
  }
  return values;
}

namespace {

// The answer as the portal writes one in its old code page: no declaration, no charset named.
void InCodePage(CannedAnswer& answer, const std::string& code_page) {
  std::string body = std::move(answer.body);
  // When the body opens with an XML declaration, everything up to and including the first "?>" is
  // dropped.
  if (body.starts_with("<?xml")) body.erase(0, body.find("?>") + 2);
  answer.body = text::FromUtf8(body, code_page);
  answer.content_type = "text/xml";
}

}  // namespace

struct FakePortal::Impl {
  RecordingServer server;
  std::thread thread;
  std::atomic<bool> finished{false};
  int port = -1;

  mutable std::mutex mutex;
  std::vector<RecordedRequest> requests;
  std::map<std::string, CannedAnswer> standing;
  std::map<std::string, std::deque<CannedAnswer>> queued;
  Responder others;
  std::optional<std::string> code_page;

  // Runs with the mutex held. The full target is tried before the bare path, so an answer set for
  // "/app/Partners.aspx?format=xml" beats one set for "/app/Partners.aspx". A queued answer is
  // removed once given, while a standing one is copied and stays. A deque emptied earlier remains
  // in the map and is skipped.
  CannedAnswer Pick(const RecordedRequest& request) {
    const std::string& target = request.target;
    std::string path = request.Path();
    const std::string* keys[] = {&target, &path};
    for (const std::string* key : keys) {
      auto it = queued.find(*key);
      if (it != queued.end() && !it->second.empty()) {
        CannedAnswer answer = std::move(it->second.front());
        it->second.pop_front();
        return answer;
      }
    }
    for (const std::string* key : keys) {
      auto it = standing.find(*key);
      if (it != standing.end()) return it->second;
    }
    // The responder is called with the mutex held, so it must not call FakePortal's locking
    // methods, which take the same non-recursive mutex.
    if (others) {
      if (std::optional<CannedAnswer> answer = others(request)) return std::move(*answer);
    }
    return NotFound();
  }

  void Handle(const httplib::Request& req, httplib::Response& res) {
    RecordedRequest record;
    record.method = req.method;
    record.target = req.target;
    record.body = req.body;
    if (t_stream != nullptr) {
      record.headers = t_stream->ReceivedHeaders();
    } else {
      // Used when no RecordingStream serves this thread; the headers then come in the library's
      // order.
      record.headers.assign(req.headers.begin(), req.headers.end());
    }
    CannedAnswer answer;
    {
      std::lock_guard<std::mutex> lock(mutex);
      // The answer is picked and the request recorded in one locked step, before anything is sent,
      // so a test that has its reply also finds the request in Requests(). The code-page
      // conversion works on this copy, and the stored answer stays as it was given.
      answer = Pick(record);
      requests.push_back(std::move(record));
      if (code_page) InCodePage(answer, *code_page);
    }
    // Held back outside the lock, so the test's own calls are not blocked while this request waits
    // up to 30 seconds.
    if (answer.stall && t_stream != nullptr) WaitForClientToLeave(t_stream->socket());
    res.status = answer.status;
    for (const auto& [name, value] : answer.headers) res.set_header(name, value);
    if (!answer.chunked) {
      res.set_content(answer.body, answer.content_type.c_str());
      return;
    }
    // The provider is called with offset equal to the bytes written so far. With no pause, the
    // whole body goes out at offset 0 and the next call ends the stream. With a pause, each call
    // sleeps and then writes one byte, so a 3-byte body with 50 ms pauses takes three calls and
    // about 150 ms before done.
    res.set_chunked_content_provider(
        answer.content_type, [body = answer.body, pause = answer.pause_per_byte](
                                 size_t offset, httplib::DataSink& sink) {
          if (offset >= body.size()) {
            sink.done();
          } else if (pause.count() == 0) {
            sink.write(body.data(), body.size());
          } else {
            std::this_thread::sleep_for(pause);  // the portal's slow line, not the test's
            sink.write(body.data() + offset, 1);
          }
          return true;
        });
  }
};

FakePortal::FakePortal(int preferred_port) : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  // Captures the Impl by reference; it lives on the heap owned by impl_, so moving nothing here
  // keeps it valid for the server thread. One handler serves every path (".*") for each method
  // registered below.
  auto handler = [&impl](const httplib::Request& req, httplib::Response& res) {
    impl.Handle(req, res);
  };
  impl.server.Get(".*", handler);
  impl.server.Post(".*", handler);
  impl.server.Put(".*", handler);
  impl.server.Delete(".*", handler);
  impl.server.Patch(".*", handler);
  // The library would also share the port (SO_REUSEPORT) with another server of this user,
  // which would then get some of our requests: a port in use must count as taken.
  impl.server.set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  // Binding also listens: from here on connections are queued and served once the loop runs.
  if (preferred_port > 0 && impl.server.bind_to_port("127.0.0.1", preferred_port)) {
    impl.port = preferred_port;
  } else {
    // Reached when no preferred port was given or binding to it failed; the system then chooses
    // the port, and a non-positive result means failure.
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
  }
  if (impl.port <= 0) throw std::runtime_error("fake portal: cannot listen on 127.0.0.1");
  impl.thread = std::thread([&impl] {
    impl.server.listen_after_bind();
    // Set when the loop returns, also when it ends at once, so the wait below cannot spin forever.
    impl.finished = true;
  });
  // The server can only be stopped once its loop runs; wait for that (it takes microseconds).
  while (!impl.server.is_running() && !impl.finished) std::this_thread::yield();
}

FakePortal::~FakePortal() {
  // stop() makes listen_after_bind return on the server thread, which join then waits for;
  // stopping only works on a running loop, which is why the constructor waits for is_running.
  impl_->server.stop();
  impl_->thread.join();
}

int FakePortal::Port() const { return impl_->port; }

std::string FakePortal::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(Port()); }

std::string FakePortal::Url(std::string_view target) const {
  return BaseUrl() + std::string(target);
}

void FakePortal::Answer(const std::string& page, std::string body, int status) {
  CannedAnswer answer;
  answer.body = std::move(body);
  answer.status = status;
  Answer(page, std::move(answer));
}

// Replaces any earlier standing answer for the same key.
void FakePortal::Answer(const std::string& page, CannedAnswer answer) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->standing[page] = std::move(answer);
}

void FakePortal::Enqueue(const std::string& page, std::string body, int status) {
  CannedAnswer answer;
  answer.body = std::move(body);
  answer.status = status;
  Enqueue(page, std::move(answer));
}

void FakePortal::Enqueue(const std::string& page, CannedAnswer answer) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Appends after any answers still queued for this key, without touching its standing answer.
  impl_->queued[page].push_back(std::move(answer));
}

void FakePortal::AnswerInCodePage(std::optional<std::string> code_page) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->code_page = std::move(code_page);
}

void FakePortal::AnswerOthers(Responder responder) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->others = std::move(responder);
}

std::vector<RecordedRequest> FakePortal::Requests() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->requests;
}

RecordedRequest FakePortal::LastRequest() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // The newest request, or a default record with an empty method before any request arrives or
  // after ClearRequests.
  return impl_->requests.empty() ? RecordedRequest() : impl_->requests.back();
}

size_t FakePortal::RequestCount() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->requests.size();
}

void FakePortal::ClearRequests() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // Forgets the recorded requests only; answers and the responder stay.
  impl_->requests.clear();
}

int UnusedLocalPort() {
  int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  if (sock < 0) throw std::runtime_error("UnusedLocalPort: no socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof(addr);
  // Binding port 0 lets the system pick a free loopback port, which getsockname then reads back.
  if (::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      ::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(sock);
    throw std::runtime_error("UnusedLocalPort: cannot bind");
  }
  ::close(sock);  // bound but never listening, and now closed: connections are refused
  return ntohs(addr.sin_port);
}

}  // namespace kvad::support
