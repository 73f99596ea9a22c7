#pragma once

#include <ctime>

namespace stage {

/// What the platform runs. No frames pass between `on_background` and `on_foreground`.
class Application {
 public:
  virtual ~Application() = default;

  /// Sets the design size and the first scene. Returns whether the launch succeeded.
  virtual bool on_launch() = 0;
  virtual void on_background() = 0;
  virtual void on_foreground() = 0;
};

/// The calendar time. Under test it follows the stepped clock.
std::time_t wall_time();

}  // namespace stage
