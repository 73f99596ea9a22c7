/*
 * Works out rectangles from their edges and transforms from their two axis vectors plus an offset.
 * Degenerate input gives an empty or far-away result, not an error.
 */
#include "platform/base/geometry.h"

#include <algorithm>
#include <cmath>

namespace stage {

float Point::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
          std::max(0.0f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::operator()(const Rect& rect) const {
  const Point corner = (*this)(rect.origin());
  const Point across = x_axis * rect.width;
  const Point up = y_axis * rect.height;
  // An edge that points left or down moves the lower-left corner. Mirroring x for a rectangle at x
  // 2 with width 3 gives corner -2 and edge -3, so x is -5 and the width stays 3.
  return {corner.x + std::min(0.0f, across.x) + std::min(0.0f, up.x),
          corner.y + std::min(0.0f, across.y) + std::min(0.0f, up.y),
          std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
  constexpr Point kFarAway{-1e9, -1e9};
  const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  if (!std::isnormal(determinant)) return {{}, {}, kFarAway};
  Transform inverted{Point{y_axis.y, -x_axis.y} * (1 / determinant),
                     Point{-y_axis.x, x_axis.x} * (1 / determinant)};
  // `inverted.offset` is still zero here, so this applies just the inverted axes to the offset.
  inverted.offset = -inverted(offset);
  return inverted;
}

}  // namespace stage
