#pragma once
// Timers and the clock that drives them. The container owns the clock: the Qt host advances it
// from real time, the headless container when a test says so; nothing here reads the system
// time, so a test never waits.

#include <cstdint>
#include <vector>

#include "platform/forms/widget.h"

namespace kvad::forms {

class Timer;

class Clock {
 public:
  Clock() = default;
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // Milliseconds since the clock was made.
  std::int64_t Now() const { return now_; }
  // Moves the clock on by ms, firing every timer that falls due on the way, in the order of
  // their due times (timers due at the same moment in the order they were started). A timer
  // due several times within ms fires each time. Handlers may start, stop or re-time timers.
  void Advance(std::int64_t ms);

 private:
  friend class Timer;
  void Schedule(Timer* timer);
  void Unschedule(Timer* timer);

  std::int64_t now_ = 0;
  std::uint64_t next_sequence_ = 0;
  std::vector<Timer*> timers_;
};

// Raises Timer every Interval milliseconds while Enabled and Interval > 0, counted from the
// moment it was enabled or its interval set. A timer ticks only on a form whose host gives a
// clock. Enabled from the start, as the original timers are.
class Timer : public Widget {
 public:
  Timer();
  ~Timer() override;

  int Interval() const { return interval_; }
  void SetInterval(int ms);  // restarts the count
  // Enabled (the widget's own): enabling a stopped timer starts a fresh interval; disabling
  // stops it.

  Event<> on_timer;

 protected:
  void OnAdopted() override;
  void EnabledChanged() override;

 private:
  friend class Clock;
  void Reschedule();

  int interval_ = 0;
  Clock* clock_ = nullptr;
  bool scheduled_ = false;
  std::int64_t due_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace kvad::forms
