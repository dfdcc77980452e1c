#pragma once
// The keep-alive control: sits on the pages where a document is edited for a long time, posts a
// ping to the portal every PingInterval minutes so that the user's session does not lapse, and
// tells the user as soon as the portal reports the session as expired. It keeps no files, reads
// no settings and writes no log.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/shell/object_safety.h"
#include "platform/container/container.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/registry/control.h"

namespace kvad::session {

inline constexpr std::string_view kPingRegisteredName = "KvadPingControl.KvadPingCtl";
inline constexpr std::string_view kPingClassId = "{A4E19C3D-6B72-4D58-8F0E-2C9B7A1D5E63}";
inline constexpr std::string_view kPingLibrary = "KvadPing";

// Milliseconds between two ticks of the timer; the ping interval counts ticks.
inline constexpr int kPingTickMs = 60000;

class KvadPingCtl : public registry::Control, public shell::SafeForScripting {
 public:
  explicit KvadPingCtl(container::Container& container);

  forms::Form& Surface() override { return surface_; }
  // "PingUrl" and "PingInterval" as the page gives them, without the check of SetPingInterval.
  void ReadProperties(container::PropertyBag& bag) override;
  // Takes the page's folder as the base of the ping address.
  void Show() override;
  void WriteProperties(container::PropertyBag& bag) override;

  // Public members, as the page's scripts see them.
  void Start();   // the timer ticks again
  void Finish();  // the timer stops
  const std::string& PingUrl() const { return ping_url_; }
  void SetPingUrl(std::string value);
  const std::string& PingInterval() const { return ping_interval_; }
  // Accepts a number that rounds (half to even) to a whole number from 0 to 30 and stores it
  // rounded; anything else is refused with a box and the stored value stays.
  void SetPingInterval(const std::string& value);

  // Ticks left until the next ping (a ping is due at 0 or below).
  int TickCounter() const { return tick_counter_; }
  bool Ticking() const { return KvadTimer.Enabled(); }

 private:
  void UserControl_Show();
  std::string GetBaseUrl(const std::string& page_url);
  void KvadTimer_Timer();
  // One ping and its answer; the outcomes the user must hear of stop the timer and show a box.
  void Ping();
  void ShowBox(const std::string& text, std::string_view title);

  container::Container& container_;
  forms::Form surface_;
  forms::Timer& KvadTimer;
  std::string ping_url_;
  std::string ping_interval_;
  std::string base_address_;
  int tick_counter_ = 0;  // kept in the 16-bit range
};

}  // namespace kvad::session
