/*
 * Gathers libxml2's generic messages, which arrive in pieces on each thread, into whole lines and
 * hands each line to one process-wide sink guarded by a mutex. Each thread must call
 * RouteLibraryMessages before using libxml2. An owner can only clear the sink it set itself.
 */
#include "platform/xml/diagnostics.h"

#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace kvad::xml {
namespace {

std::mutex g_mutex;
const void* g_owner = nullptr;
DiagnosticsSink g_sink;

void Emit(std::string_view line) {
  DiagnosticsSink sink;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The sink is copied under the lock and called outside it, so a sink that sets or clears the
    // sink cannot deadlock.
    sink = g_sink;
  }
  if (sink) sink(line);
}

// libxml2 writes a message in pieces; they are gathered into lines.
thread_local std::string t_pending;

void GenericMessage(void*, const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n <= 0) return;
  // vsnprintf returns the full length even when it truncates, so a message of over 1023 bytes is
  // cut here.
  t_pending.append(buffer, std::min(static_cast<size_t>(n), sizeof buffer - 1));
  for (size_t end = t_pending.find('\n'); end != std::string::npos; end = t_pending.find('\n')) {
    std::string line = t_pending.substr(0, end);
    t_pending.erase(0, end + 1);
    // Empty lines are dropped, and a piece without a line break waits in t_pending for the rest of
    // its line.
    if (!line.empty()) Emit(line);
  }
}

}  // namespace

void SetDiagnosticsSink(const void* owner, DiagnosticsSink sink) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_owner = owner;
  g_sink = std::move(sink);
}

void ClearDiagnosticsSink(const void* owner) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_owner != owner) return;
  g_owner = nullptr;
  g_sink = nullptr;
}

namespace internal {

void RouteLibraryMessages() {
  // The handlers are per thread in libxml2.
  thread_local bool routed = false;
  if (routed) return;
  xmlSetGenericErrorFunc(nullptr, GenericMessage);
  routed = true;
}

}  // namespace internal
}  // namespace kvad::xml
