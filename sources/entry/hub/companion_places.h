#pragma once

#include <span>

#include "entry/layout.h"

namespace heartroom {

/// Where one companion stands on the hub, and all that goes with him.
struct CompanionPlace {
  int id;
  Spot figure;
  int depth;
  /// His head, which changes with his mood.
  Spot portrait;
  Spot unlockable_badge;
  int badge_depth;
  Spot bubble;
  /// The bubble's tail, in its own coordinates.
  Point large_dot;
  Point small_dot;
  /// Measured from the window's centre.
  std::span<const Rect> touch_areas;
};

/// In the order in which a touch is offered to them.
std::span<const CompanionPlace> companion_places();
/// Null for an id that has no place on the hub.
const CompanionPlace* place_of(int companion);

}  // namespace heartroom
