#pragma once

#include "utils/prelude.h"

// Places on a screen whose height is fixed and whose width follows the display.
namespace heartroom {

inline constexpr float kDesignWidth = 640;

/// A place that a layout table can hold: `x` from the window's middle, `y` as a fraction of the
/// window's height.
struct Spot {
  operator Point() const { return {centre().x + x, window_size().height * y}; }
  operator Placement::OptionalPoint() const { return static_cast<Point>(*this); }

  double x = 0;
  double y = 0;
};

/// How much wider than the design the window is on each side.
inline float side_margin() { return (window_size().width - kDesignWidth) / 2; }

/// The spot pushed outwards, so that it keeps its distance from the nearer edge of a wide window.
inline Spot at_side(Spot spot) {
  return {spot.x + (spot.x < 0 ? -side_margin() : side_margin()), spot.y};
}

/// Whether a touch lies in an area that is measured from the window's centre.
inline bool hits_from_centre(const Rect& area, const Touch& touch) {
  return area.contains(touch.location - centre());
}

}  // namespace heartroom
