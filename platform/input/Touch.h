#pragma once

#include "platform/base/geometry.h"

namespace stage {

/// The finger or the mouse, in window coordinates. There is one touch at a time.
struct Touch {
  Point delta() const { return location - previous; }

  Point location;
  Point previous;
  Point start;
};

/// Whether a claimed touch goes on to the listeners behind.
enum class Touches { kSwallow, kPassOn };

}  // namespace stage
