/*
 * Runs timers by counting fixed frame steps, and passes subscriptions on to the notification
 * functions. The four timer setters end in `set_timer()`, which wakes the actor so that the
 * scheduler gives it frames. `advance_timers()` then adds a step to each timer and calls those
 * that are due.
 */
#include "platform/scene/Actor.h"

#include <algorithm>

#include "platform/scene/Scheduler.h"

namespace stage {

struct Actor::Timer {
  std::string name;
  TimerHandler handler;
  double interval = 0;
  bool repeats = false;
  std::uint64_t set_in_frame = 0;
  double waited = 0;
  double since_last_call = 0;
  bool cancelled = false;
};

Actor::Actor() = default;
Actor::~Actor() = default;

void Actor::after(float seconds, TimerHandler handler) {
  set_timer(seconds, false, {}, std::move(handler));
}

void Actor::every(float seconds, TimerHandler handler) {
  set_timer(seconds, true, {}, std::move(handler));
}

void Actor::after(float seconds, std::string_view name, TimerHandler handler) {
  set_timer(seconds, false, name, std::move(handler));
}

void Actor::every(float seconds, std::string_view name, TimerHandler handler) {
  set_timer(seconds, true, name, std::move(handler));
}

void Actor::set_timer(float seconds, bool repeats, std::string_view name, TimerHandler handler) {
  if (!name.empty() && is_scheduled(name)) return;
  timers_.push_back(std::make_shared<Timer>(
      Timer{std::string(name), std::move(handler), seconds, repeats, scheduler().frame()}));
  wake();
}

void Actor::cancel(std::string_view name) {
  // The flag reaches the copies that a running `advance_timers()` holds, where erasing from
  // `timers_` has no effect.
  std::erase_if(timers_, [&](const auto& timer) { return timer->cancelled = timer->name == name; });
}

bool Actor::is_scheduled(std::string_view name) const {
  return std::ranges::any_of(timers_, [&](const auto& timer) { return timer->name == name; });
}

void Actor::cancel_timers() {
  for (const auto& timer : std::exchange(timers_, {})) timer->cancelled = true;
}

void Actor::advance_timers() {
  if (timers_.empty()) return;
  // Handlers may add or cancel timers, so the loop walks a copy, which also keeps a timer alive
  // during its own call.
  for (const auto& timer : std::vector(timers_)) {
    if (!time_passes()) return;
    if (timer->cancelled || timer->set_in_frame == scheduler().frame()) continue;
    timer->waited += kExactFrameSeconds;
    timer->since_last_call += kExactFrameSeconds;
    if (timer->waited + kTimeTolerance < timer->interval) continue;
    // The remainder carries over: at an interval of 1.5 frames, calls come after 2 frames, then 1,
    // then 2. The cap stops an interval of 0 from piling up time.
    timer->waited = std::min(timer->waited - timer->interval, kExactFrameSeconds);
    // Gone before the call, so that the handler can set the same name again.
    if (!timer->repeats) std::erase(timers_, timer);
    timer->handler(static_cast<float>(std::exchange(timer->since_last_call, 0)));
  }
}

void Actor::wake() {
  if (!std::exchange(awake_, true)) scheduler().wake(*this);
}

void Actor::observe(std::string_view name, NoticeHandler handler) {
  add_observer(*this, name, std::move(handler));
}

void Actor::stop_observing(std::string_view name) { remove_observer(*this, name); }

void Actor::stop_observing_all() { remove_observer(*this); }

}  // namespace stage
