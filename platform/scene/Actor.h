#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Handler.h"
#include "platform/base/Ref.h"
#include "platform/base/notifications.h"

namespace stage {

/// Logic advances in steps of this many seconds, whatever the display's rate.
inline constexpr float kFrameSeconds = 1.0f / 60;

/// An object with timers and observers, all of which end with it.
///
/// A timer is known by its member function or by a name. Setting one that is pending neither
/// doubles it nor restarts its wait; a timer's callback may cancel it and set it again.
/// Timer functions take nothing, or the seconds since they were set or last called.
class Actor : public Object {
 public:
  using TimerHandler = Handler<float>;

  Actor();
  ~Actor() override;

  /// Binds a member function into a callback that does nothing once this object is gone.
  template <class T, class... Arguments>
  auto method(void (T::*function)(Arguments...)) {
    return [self = Weak<T>(static_cast<T*>(this)), function](Arguments... arguments) {
      if (const Ref<T> alive = self.get()) (alive.get()->*function)(arguments...);
    };
  }

  template <class T, class F>
  void after(float seconds, F T::*function) {
    after(seconds, name_of(function), method(function));
  }
  template <class T, class F>
  void every(float seconds, F T::*function) {
    every(seconds, name_of(function), method(function));
  }
  template <class T, class F>
  void every_frame(F T::*function) {
    every(0, function);
  }
  template <class T, class F>
  void cancel(F T::*function) {
    cancel(name_of(function));
  }
  template <class T, class F>
  bool is_scheduled(F T::*function) const {
    return is_scheduled(name_of(function));
  }

  /// Nameless timers: each call adds another, and only `cancel_timers()` ends them early.
  void after(float seconds, TimerHandler handler);
  void every(float seconds, TimerHandler handler);
  void after(float seconds, std::string_view name, TimerHandler handler);
  void every(float seconds, std::string_view name, TimerHandler handler);
  void cancel(std::string_view name);
  bool is_scheduled(std::string_view name) const;
  void cancel_timers();

  /// Calls a function, which takes nothing or a `const Notice&`, whenever `name` is posted.
  /// Observing a name twice counts once.
  template <class T, class F>
  void observe(std::string_view name, F T::*function) {
    observe(name, method(function));
  }
  void observe(std::string_view name, NoticeHandler handler);
  void stop_observing(std::string_view name);
  void stop_observing_all();

  /// Freezes timers and actions, but not input or notifications. A node's children run on.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool is_paused() const { return paused_; }

 protected:
  /// Asks the scheduler for frames until `has_work()` turns false.
  void wake();
  virtual bool has_work() const { return !timers_.empty(); }

 private:
  friend class Scheduler;
  struct Timer;

  template <class F>
  static std::string name_of(const F& function) {
    return {reinterpret_cast<const char*>(&function), sizeof function};
  }

  void set_timer(float seconds, bool repeats, std::string_view name, TimerHandler handler);
  void advance_timers();
  virtual bool time_passes() const { return !paused_; }
  virtual void advance_actions() {}
  virtual void start_actions() {}

  std::vector<std::shared_ptr<Timer>> timers_;
  bool paused_ = false;
  bool awake_ = false;
};

}  // namespace stage
