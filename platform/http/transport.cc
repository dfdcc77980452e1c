/*
 * Picks the transport the controls use: an override pointer set by tests wins over a process-wide
 * CurlTransport made on first use; SetExchangeLimits changes only that real one.
 */
#include "platform/http/transport.h"

#include <atomic>

#include "platform/http/curl_transport.h"

namespace kvad::http {
namespace {

std::atomic<Transport*> g_override{nullptr};

CurlTransport& RealTransport() {
  static CurlTransport transport;
  return transport;
}

}  // namespace

Transport& DefaultTransport() {
  Transport* transport = g_override.load();
  return transport != nullptr ? *transport : RealTransport();
}

void SetExchangeLimits(std::chrono::milliseconds stall_timeout,
                       std::chrono::milliseconds exchange_timeout, std::uint64_t max_answer_bytes) {
  // Starts from the current options so connect timeout and redirect settings are kept.
  CurlOptions options = RealTransport().options();
  options.stall_timeout = stall_timeout;
  options.exchange_timeout = exchange_timeout;
  options.max_answer_bytes = max_answer_bytes;
  RealTransport().set_options(options);
}

void SetTransportForTesting(Transport* transport) { g_override.store(transport); }

// Keeps the replaced pointer so the destructor restores it, letting overrides nest.
ScopedTransportOverride::ScopedTransportOverride(Transport* transport)
    : previous_(g_override.exchange(transport)) {}

ScopedTransportOverride::~ScopedTransportOverride() { g_override.store(previous_); }

}  // namespace kvad::http
