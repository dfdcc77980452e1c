#include "session/ping/kvad_ping_ctl.h"

#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "framework/numbers/numbers.h"
#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/request.h"
#include "platform/http/transport.h"
#include "platform/xml/document.h"

namespace kvad::session {
namespace {

constexpr std::string_view kTitle = "KVAD Ping";
constexpr std::string_view kTitleShow = "KVAD Ping: UserControl_Show";
constexpr std::string_view kTitleBaseUrl = "KVAD Ping: GetBaseUrl";
constexpr std::string_view kTitleTimer = "KVAD Ping: KvadTimer_Timer";

constexpr std::string_view kBadInterval = "Błędna wartość dla właściwości 'Interval'.";
constexpr std::string_view kError = "Błąd:";
constexpr std::string_view kNoAnswer = "Brak odpowiedzi serwera\rpodczas walidacji sesji.";
constexpr std::string_view kExpired =
    "Wygasła ważność sesji.\rProszę zachować dokument i zalogować się ponownie.";
constexpr std::string_view kValidationError =
    "Wystąpił błąd podczas walidacji sesji.\rProszę zachować dokument i zalogować się ponownie.";

constexpr int kMaxInterval = 30;

// Run-time errors of the tick, described as the user sees them in the "Błąd:" box.
constexpr const char* kTypeMismatch = "Type mismatch";
constexpr const char* kOverflow = "Overflow";
constexpr const char* kNoPingResponse = "Object variable or With block variable not set";
constexpr const char* kNoCookie = "The page's cookie cannot be read";

// The text read as a number in the user's locale, or with "." as the separator, as the page's
// scripts write numbers.
std::optional<double> ReadNumber(const std::string& text) {
  if (std::optional<double> value = numbers::ToLocaleDouble(text)) return value;
  const std::string separator = numbers::GetDecimalSeparator();
  if (separator == "." || text.find('.') == std::string::npos) return std::nullopt;
  std::string swapped;
  for (char c : text) {
    if (c == '.')
      swapped += separator;
    else
      swapped += c;
  }
  return numbers::ToLocaleDouble(swapped);
}

// The value as a 16-bit whole number, rounded to the nearest, halves to the even neighbour.
// Throws "Type mismatch" for text that is no number and "Overflow" outside -32768..32767.
int ToInteger16(const std::string& text) {
  std::optional<double> value = ReadNumber(text);
  if (!value) throw std::runtime_error(kTypeMismatch);
  const double rounded = std::nearbyint(*value);  // the default rounding mode: halves to even
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw std::runtime_error(kOverflow);
  return static_cast<int>(rounded);
}

}  // namespace

KvadPingCtl::KvadPingCtl(container::Container& container)
    : container_(container),
      surface_("KvadPingCtl", &container, forms::FormKind::kSurface),
      KvadTimer(surface_.Add<forms::Timer>("KvadTimer")) {
  surface_.SetBackColor(forms::Rgb(30, 134, 159));
  surface_.SetSize(420, 420);
  KvadTimer.on_timer.Connect([this] { KvadTimer_Timer(); });
  // Enabled from the start: the first tick comes one interval after the control was made.
  KvadTimer.SetInterval(kPingTickMs);
}

void KvadPingCtl::ReadProperties(container::PropertyBag& bag) {
  try {
    ping_url_ = bag.Read("PingUrl");
  } catch (...) {
  }
  try {
    ping_interval_ = bag.Read("PingInterval");
  } catch (...) {
  }
}

void KvadPingCtl::WriteProperties(container::PropertyBag& bag) {
  try {
    bag.Write("PingUrl", ping_url_);
    bag.Write("PingInterval", ping_interval_);
  } catch (...) {
  }
}

void KvadPingCtl::Show() {
  try {
    UserControl_Show();
  } catch (...) {
  }
}

void KvadPingCtl::UserControl_Show() {
  try {
    base_address_ = GetBaseUrl(container_.PageUrl());
  } catch (const std::exception& e) {
    ShowBox(std::string(kError) + "\r" + e.what(), kTitleShow);
  }
}

std::string KvadPingCtl::GetBaseUrl(const std::string& page_url) {
  try {
    return portal::PageFolder(page_url);
  } catch (const std::exception& e) {
    ShowBox(std::string(kError) + "\r" + e.what(), kTitleBaseUrl);
    return "";
  }
}

void KvadPingCtl::Start() {
  try {
    KvadTimer.SetEnabled(true);
  } catch (...) {
  }
}

void KvadPingCtl::Finish() {
  try {
    KvadTimer.SetEnabled(false);
  } catch (...) {
  }
}

void KvadPingCtl::SetPingUrl(std::string value) {
  try {
    ping_url_ = std::move(value);
    container_.PropertyChanged("PingUrl");
  } catch (...) {
  }
}

void KvadPingCtl::SetPingInterval(const std::string& value) {
  try {
    std::optional<int> minutes;
    if (!value.empty()) {
      try {
        minutes = ToInteger16(value);
      } catch (const std::runtime_error&) {
        // Not a number, or far out of range: refused below like any other bad value.
      }
    }
    if (!minutes || *minutes < 0 || *minutes > kMaxInterval) {
      ShowBox(std::string(kBadInterval), kTitle);
      return;
    }
    ping_interval_ = std::to_string(*minutes);
    container_.PropertyChanged("PingInterval");
  } catch (...) {
  }
}

void KvadPingCtl::KvadTimer_Timer() {
  try {
    try {
      // A counter at 0 (or below, for an interval of 0 or a negative one from the page) makes
      // the ping due, so such an interval pings at every tick instead of never again.
      if (tick_counter_ <= 0) {
        Ping();
        // A value the page never set counts as 0.
        tick_counter_ = ping_interval_.empty() ? 0 : ToInteger16(ping_interval_);
      }
      if (tick_counter_ <= -32768) throw std::runtime_error(kOverflow);
      tick_counter_ -= 1;
    } catch (const std::exception& e) {
      Finish();
      ShowBox(std::string(kError) + "\r" + e.what(), kTitleTimer);
    }
  } catch (...) {
    // Nothing may leave the timer's handler for the page's event loop.
  }
}

void KvadPingCtl::Ping() {
  const std::string address = portal::PingAddress(base_address_, ping_url_);
  // The cookie is read now: the page may have renewed it since the last ping.
  std::optional<std::string> cookie = container_.PageCookie();
  if (!cookie) throw std::runtime_error(kNoCookie);
  const http::Headers headers{{"Cookie", std::move(*cookie)}};
  portal::ApplyExchangeSettings();
  const std::string response =
      http::DefaultTransport().Post(address, portal::PingRequest(), headers);

  xml::Document answer;
  if (!portal::ReadDocumentBytes(answer, response, portal::kRussianCodePage)) {
    Finish();
    ShowBox(std::string(kNoAnswer), kTitleTimer);
    return;
  }
  xml::Node node = answer.SelectSingleNode(portal::kPathPingResponse);
  if (!node) throw std::runtime_error(kNoPingResponse);
  const std::string state = node.Text();
  if (state == portal::kPingOk) return;
  // The box comes after the timer has stopped, so no tick arrives while it is open.
  Finish();
  ShowBox(std::string(state == portal::kPingExpired ? kExpired : kValidationError), kTitleTimer);
}

void KvadPingCtl::ShowBox(const std::string& text, std::string_view title) {
  container_.Message(text, std::string(title), forms::MsgIcon::kCritical);
}

}  // namespace kvad::session
