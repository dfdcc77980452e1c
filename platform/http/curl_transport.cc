#include "platform/http/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>

#include "platform/http/address_escape.h"

namespace kvad::http {
namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using EasyPtr = std::unique_ptr<CURL, EasyDeleter>;
using ListPtr = std::unique_ptr<curl_slist, ListDeleter>;
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;

// Headers libcurl adds on its own to a POST; the portal must see only what the caller set.
constexpr std::array<std::string_view, 3> kSuppressedDefaults = {"Accept", "Content-Type",
                                                                 "Expect"};

void GlobalInitOnce() {
  // A function-local static is initialised exactly once, even with concurrent first callers.
  static const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (rc != CURLE_OK) {
    throw TransportError(std::string("HTTP library failed to start: ") + curl_easy_strerror(rc));
  }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

void CheckHeader(const Header& header) {
  const auto& [name, value] = header;
  bool bad_name = name.empty() || name.find_first_of(":\r\n \t", 0, 5) != std::string::npos ||
                  name.find('\0') != std::string::npos;
  bool bad_value = value.find_first_of("\r\n", 0, 2) != std::string::npos ||
                   value.find('\0') != std::string::npos;
  if (bad_name || bad_value) {
    throw TransportError("Invalid request header \"" + (bad_name ? std::string() : name) + "\"");
  }
}

ListPtr BuildHeaderList(const Headers& headers) {
  ListPtr list;
  auto append = [&list](const std::string& line) {
    curl_slist* grown = curl_slist_append(list.get(), line.c_str());
    if (grown == nullptr) throw std::bad_alloc();
    list.release();
    list.reset(grown);
  };
  for (const Header& header : headers) {
    CheckHeader(header);
    // "Name:" would tell libcurl to drop the header; "Name;" sends it with an empty value.
    append(header.second.empty() ? header.first + ";" : header.first + ": " + header.second);
  }
  for (std::string_view suppressed : kSuppressedDefaults) {
    bool set_by_caller = std::any_of(headers.begin(), headers.end(), [&](const Header& h) {
      return EqualsIgnoreCase(h.first, suppressed);
    });
    if (!set_by_caller) append(std::string(suppressed) + ":");
  }
  return list;
}

UrlPtr ParseUrl(const std::string& text) {
  UrlPtr url(curl_url());
  if (!url) throw std::bad_alloc();
  // No scheme guessing: an address without "http://" or "https://" is an error, not a guess.
  // Blanks and the like go out escaped, as a browser sends them.
  CURLUcode rc = curl_url_set(url.get(), CURLUPART_URL, EscapeAddress(text).c_str(), 0);
  if (rc != CURLUE_OK) throw TransportError(std::string("URL rejected: ") + curl_url_strerror(rc));
  return url;
}

std::string UrlPart(CURLU* url, CURLUPart what, unsigned int flags = 0) {
  char* part = nullptr;
  if (curl_url_get(url, what, &part, flags) != CURLUE_OK || part == nullptr) return {};
  std::string result(part);
  curl_free(part);
  return result;
}

bool SameOrigin(CURLU* a, CURLU* b) {
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  return lower(UrlPart(a, CURLUPART_SCHEME)) == lower(UrlPart(b, CURLUPART_SCHEME)) &&
         lower(UrlPart(a, CURLUPART_HOST)) == lower(UrlPart(b, CURLUPART_HOST)) &&
         UrlPart(a, CURLUPART_PORT, CURLU_DEFAULT_PORT) ==
             UrlPart(b, CURLUPART_PORT, CURLU_DEFAULT_PORT);
}

// What one hop's callbacks share with it.
struct Exchange {
  CURL* easy = nullptr;
  std::string body;
  bool sized = false;  // the body's room was taken for the length the answer declares
  std::uint64_t max_answer_bytes = 0;
  bool too_long = false;
  std::chrono::milliseconds stall_timeout{0};
  curl_off_t moved = -1;  // bytes up and down at the last look
  std::chrono::steady_clock::time_point last_move;
  bool stalled = false;
  std::chrono::steady_clock::time_point deadline;  // of the whole exchange, redirects included
  bool overran = false;
};

// Takes room for the whole body once, when the answer declares its length within the limit:
// grown as its pieces arrive, a dictionary answer of tens of megabytes would be copied again at
// every doubling and held twice while it is.
void SizeBody(Exchange& exchange) {
  exchange.sized = true;
  curl_off_t length = -1;
  if (curl_easy_getinfo(exchange.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK ||
      length <= 0 || static_cast<std::uint64_t>(length) > exchange.max_answer_bytes) {
    return;
  }
  exchange.body.reserve(static_cast<std::size_t>(length));
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* exchange = static_cast<Exchange*>(user);
  const size_t n = size * count;
  if (exchange->body.size() + n > exchange->max_answer_bytes) {
    exchange->too_long = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  try {
    if (!exchange->sized) SizeBody(*exchange);
    exchange->body.append(data, n);
    return n;
  } catch (...) {
    return 0;
  }
}

// Called as bytes move, and about once a second even while nothing does; ends the exchange when
// no byte has gone either way for the stall time-out, or when its overall time is up.
int WatchProgress(void* user, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up) {
  auto* exchange = static_cast<Exchange*>(user);
  const auto now = std::chrono::steady_clock::now();
  if (now >= exchange->deadline) {
    exchange->overran = true;
    return 1;
  }
  if (down + up != exchange->moved) {
    exchange->moved = down + up;
    exchange->last_move = now;
    return 0;
  }
  if (now - exchange->last_move < exchange->stall_timeout) return 0;
  exchange->stalled = true;
  return 1;
}

std::string Duration(std::chrono::milliseconds time) {
  const auto ms = time.count();
  return ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds" : std::to_string(ms) + " ms";
}

template <typename T>
void SetOption(CURL* easy, CURLoption option, T value) {
  CURLcode rc = curl_easy_setopt(easy, option, value);
  if (rc != CURLE_OK) throw TransportError(curl_easy_strerror(rc));
}

struct Hop {
  long status = 0;
  std::string body;
  std::string redirect_url;
};

[[noreturn]] void ThrowOverran(const CurlOptions& options) {
  throw TransportError("Operation timed out: the exchange took longer than " +
                       Duration(options.exchange_timeout));
}

Hop PerformOnce(CURLU* url, bool post, const std::string& body, curl_slist* headers,
                const CurlOptions& options, std::chrono::steady_clock::time_point deadline) {
  using std::chrono::milliseconds;
  const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left <= milliseconds(0)) ThrowOverran(options);
  EasyPtr easy(curl_easy_init());
  if (!easy) throw TransportError("HTTP library could not create a request");
  CURL* h = easy.get();
  char error[CURL_ERROR_SIZE] = {};
  Hop hop;
  Exchange exchange;
  exchange.easy = h;
  exchange.max_answer_bytes = options.max_answer_bytes;
  exchange.stall_timeout = options.stall_timeout;
  exchange.last_move = std::chrono::steady_clock::now();
  exchange.deadline = deadline;

  SetOption(h, CURLOPT_ERRORBUFFER, error);
  SetOption(h, CURLOPT_CURLU, url);
  SetOption(h, CURLOPT_PROTOCOLS_STR, "http,https");
  SetOption(h, CURLOPT_NOSIGNAL, 1L);
  SetOption(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  SetOption(h, CURLOPT_FOLLOWLOCATION, 0L);
  SetOption(h, CURLOPT_SSL_VERIFYPEER, 1L);
  SetOption(h, CURLOPT_SSL_VERIFYHOST, 2L);
  SetOption(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connect_timeout.count()));
  // The progress watch ends the exchange in time; this holds where no progress is reported. It
  // comes a moment after the deadline, as the library's clock may run a little ahead of ours:
  // when it ends the exchange, the deadline has surely passed and the overrun is told as such.
  SetOption(h, CURLOPT_TIMEOUT_MS, static_cast<long>((left + milliseconds(250)).count()));
  SetOption(h, CURLOPT_HTTPHEADER, headers);
  SetOption(h, CURLOPT_WRITEFUNCTION, &AppendBody);
  SetOption(h, CURLOPT_WRITEDATA, static_cast<void*>(&exchange));
  SetOption(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_answer_bytes));
  SetOption(h, CURLOPT_XFERINFOFUNCTION, &WatchProgress);
  SetOption(h, CURLOPT_XFERINFODATA, static_cast<void*>(&exchange));
  SetOption(h, CURLOPT_NOPROGRESS, 0L);
  if (post) {
    SetOption(h, CURLOPT_POST, 1L);
    SetOption(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    SetOption(h, CURLOPT_POSTFIELDS, body.data());
  } else {
    SetOption(h, CURLOPT_HTTPGET, 1L);
  }

  CURLcode rc = curl_easy_perform(h);
  if (exchange.overran ||
      (rc == CURLE_OPERATION_TIMEDOUT && std::chrono::steady_clock::now() >= exchange.deadline)) {
    ThrowOverran(options);
  }
  if (exchange.stalled) {
    throw TransportError("Operation timed out: no data moved for " +
                         Duration(options.stall_timeout));
  }
  if (exchange.too_long || rc == CURLE_FILESIZE_EXCEEDED) {
    throw TransportError("The answer is longer than the limit of " +
                         std::to_string(options.max_answer_bytes) + " bytes");
  }
  if (rc != CURLE_OK) {
    throw TransportError(error[0] != '\0' ? std::string(error) : curl_easy_strerror(rc));
  }
  hop.body = std::move(exchange.body);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &hop.status);
  char* location = nullptr;
  if (curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location != nullptr) {
    hop.redirect_url = location;
  }
  return hop;
}

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

CurlTransport::CurlTransport(CurlOptions options) : options_(options) {}

std::string CurlTransport::Post(const std::string& url, const std::string& body,
                                const Headers& headers) {
  GlobalInitOnce();
  last_status_ = 0;
  ListPtr header_list = BuildHeaderList(headers);
  UrlPtr current = ParseUrl(url);
  const auto deadline = std::chrono::steady_clock::now() + options_.exchange_timeout;
  bool post = true;
  // A failed exchange leaves no status: only the hop whose answer is returned sets it.
  for (int redirects = 0;; ++redirects) {
    Hop hop = PerformOnce(current.get(), post, body, header_list.get(), options_, deadline);
    const auto answer = [&] {
      last_status_ = hop.status;
      return std::move(hop.body);
    };
    if (!options_.follow_same_origin_redirects || !IsRedirect(hop.status) ||
        hop.redirect_url.empty()) {
      return answer();
    }
    UrlPtr next;
    try {
      next = ParseUrl(hop.redirect_url);
    } catch (const TransportError&) {
      return answer();  // a Location we cannot follow: its page is the answer
    }
    if (!SameOrigin(current.get(), next.get())) return answer();
    if (redirects >= options_.max_redirects) {
      throw TransportError("Maximum (" + std::to_string(options_.max_redirects) +
                           ") redirects followed");
    }
    if (hop.status == 301 || hop.status == 302 || hop.status == 303) post = false;
    current = std::move(next);
  }
}

}  // namespace kvad::http
