/*
 * Clock and Timer point at each other. Timer's destructor unschedules itself, and Clock's
 * destructor detaches every listed timer, so neither is left using the other after it is gone.
 * Advance fires due timers one at a time, earliest first. Timer reschedules when it is adopted,
 * when it is enabled or disabled, and when its interval changes.
 */
#include "platform/forms/timer.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace kvad::forms {

Clock::~Clock() {
  for (Timer* timer : timers_) {
    timer->clock_ = nullptr;
    timer->scheduled_ = false;
  }
}

void Clock::Schedule(Timer* timer) {
  // Due time counts from now, so each start or re-time begins a full interval.
  timer->due_ = now_ + timer->interval_;
  timer->sequence_ = next_sequence_++;
  timer->scheduled_ = true;
  // A timer is listed once; scheduling a listed one only re-times it.
  if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) timers_.push_back(timer);
}

void Clock::Unschedule(Timer* timer) {
  timer->scheduled_ = false;
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void Clock::Advance(std::int64_t ms) {
  // A negative ms never moves the clock back.
  const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
  // The list is scanned again after each firing because handlers may change timers; e.g. interval
  // 100 and Advance(250) from 0 fire at 100 and 200, then the clock stands at 250.
  for (;;) {
    Timer* next = nullptr;
    for (Timer* timer : timers_) {
      if (!timer->scheduled_ || timer->due_ > target) continue;
      if (next == nullptr || timer->due_ < next->due_ ||
          (timer->due_ == next->due_ && timer->sequence_ < next->sequence_)) {
        next = timer;
      }
    }
    if (next == nullptr) break;
    now_ = next->due_;
    // Set before the handler runs, so a handler that re-times the timer wins; the fresh sequence
    // puts it after others due at the same moment.
    next->due_ += next->interval_;
    next->sequence_ = next_sequence_++;
    next->on_timer.Raise();
  }
  now_ = target;
}

Timer::Timer() : Widget(Kind::kTimer) {}

Timer::~Timer() {
  if (clock_ != nullptr) clock_->Unschedule(this);
}

void Timer::OnAdopted() {
  // Without a host clock_ stays null, and Reschedule then does nothing.
  if (form().host() != nullptr) clock_ = &form().host()->TimerClock();
  Reschedule();
}

void Timer::EnabledChanged() { Reschedule(); }

void Timer::SetInterval(int ms) {
  if (ms < 0) throw Error("Invalid property value");
  if (ms == interval_) return;
  interval_ = ms;
  Notify(Prop::kInterval);
  Reschedule();
}

void Timer::Reschedule() {
  if (clock_ == nullptr) return;
  clock_->Unschedule(this);
  // Interval 0 or disabled leaves the timer unscheduled.
  if (Enabled() && interval_ > 0) clock_->Schedule(this);
}

}  // namespace kvad::forms
