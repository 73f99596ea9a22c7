#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Application.h"
#include "platform/base/geometry.h"

namespace stage {

class Canvas;

struct RuntimeOptions {
  /// Where the packaged files are, and where files are saved.
  std::string package_folder;
  std::string writable_folder;
  /// Only its shape matters: it decides the design width.
  Size display{640, 1136};
  /// Without these the random source and the calendar are the machine's.
  std::optional<std::uint32_t> seed;
  std::function<std::time_t()> calendar;
};

/// One life of an application, from launch to exit. It owns every shared service, so only one may
/// exist at a time. A host feeds it input and calls `step` 60 times a second.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  bool launch(std::unique_ptr<Application> application);
  /// One frame of logic: replies, the change of scene, actions, timers.
  void step();
  void draw(Canvas& canvas);

  void set_in_background(bool in_background);
  bool is_in_background() const { return in_background_; }

 private:
  std::unique_ptr<Application> application_;
  bool in_background_ = false;
};

}  // namespace stage
