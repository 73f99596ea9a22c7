#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Handler.h"
#include "platform/render/Bitmap.h"

namespace stage {

class Canvas;
class Runtime;

struct WindowOptions {
  std::string title;
  /// Without one the window takes `shape` and most of the display's height.
  std::optional<Size> size;
  Size shape{640, 1136};
  /// Draws without a display, for tests and benchmarks.
  bool offscreen = false;
};

/// The desktop's side of the platform. It must outlive the `Runtime` that it has drawn.
class Window {
 public:
  /// Throws `std::runtime_error`, with a line for the player, when no window can be opened.
  explicit Window(const WindowOptions& options);
  ~Window();

  Size size() const;
  void present(const Canvas& canvas);
  Bitmap capture(const Canvas& canvas);

  /// Runs frames at 60 Hz and feeds in the player's input, until the window is closed or the
  /// application quits.
  void run(Runtime& runtime, const Handler<const std::string&>& file_dropped);

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace stage
