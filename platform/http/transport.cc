#include "platform/http/transport.h"

#include <atomic>

#include "platform/http/curl_transport.h"

namespace kvad::http {
namespace {

std::atomic<Transport*> g_override{nullptr};

Transport& RealTransport() {
  static CurlTransport transport;
  return transport;
}

}  // namespace

Transport& DefaultTransport() {
  Transport* transport = g_override.load();
  return transport != nullptr ? *transport : RealTransport();
}

void SetTransportForTesting(Transport* transport) { g_override.store(transport); }

ScopedTransportOverride::ScopedTransportOverride(Transport* transport)
    : previous_(g_override.exchange(transport)) {}

ScopedTransportOverride::~ScopedTransportOverride() { g_override.store(previous_); }

}  // namespace kvad::http
