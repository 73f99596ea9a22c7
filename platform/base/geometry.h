#pragma once

#include <cstdint>

namespace stage {

/// A place or an offset in design points. The origin is bottom left and y points up.
struct Point {
  constexpr Point() = default;
  template <class X, class Y>
  constexpr Point(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr bool operator==(const Point&) const = default;
  float length() const;

  float x = 0;
  float y = 0;
};

inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottomCentre{0.5, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kMiddleLeft{0, 0.5};
inline constexpr Point kMiddle{0.5, 0.5};
inline constexpr Point kMiddleRight{1, 0.5};
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTopCentre{0.5, 1};
inline constexpr Point kTopRight{1, 1};

struct Size {
  constexpr Size() = default;
  template <class W, class H>
  constexpr Size(W width, H height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  /// The point at the given fractions of the width and the height.
  constexpr Point at(double x, double y) const { return {width * x, height * y}; }
  constexpr Point centre() const { return at(0.5, 0.5); }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;

  float width = 0;
  float height = 0;
};

/// A rectangle from its lower-left corner. It includes its edges.
struct Rect {
  constexpr Rect() = default;
  template <class X, class Y, class W, class H>
  constexpr Rect(X x, Y y, W width, H height)
      : x(static_cast<float>(x)),
        y(static_cast<float>(y)),
        width(static_cast<float>(width)),
        height(static_cast<float>(height)) {}
  constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}
  static constexpr Rect around(Point centre, Size size) { return {centre - size.centre(), size}; }

  constexpr Point origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point centre() const { return origin() + size().centre(); }
  constexpr Rect moved_by(Point offset) const { return {origin() + offset, size()}; }
  constexpr bool contains(Point p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  /// The shared area; of size zero when there is none.
  Rect intersection(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

/// An affine map of the plane.
struct Transform {
  static constexpr Transform translation(Point by) { return {.offset = by}; }
  static constexpr Transform scaling(float x, float y) { return {{x, 0}, {0, y}}; }

  constexpr Point operator()(Point p) const { return x_axis * p.x + y_axis * p.y + offset; }
  /// The smallest upright rectangle around the mapped one.
  Rect operator()(const Rect& rect) const;
  /// The map that applies `inner` first and this one after it.
  constexpr Transform operator*(const Transform& inner) const {
    return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y,
            x_axis * inner.y_axis.x + y_axis * inner.y_axis.y, (*this)(inner.offset)};
  }
  /// The inverse. A map that flattens the plane sends every point far away, so nothing is hit.
  Transform inverse() const;

  Point x_axis{1, 0};
  Point y_axis{0, 1};
  Point offset;
};

struct Colour {
  constexpr bool operator==(const Colour&) const = default;

  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;
};

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kGrey{166, 166, 166};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kClear{0, 0, 0, 0};
inline constexpr int kOpaque = 255;

}  // namespace stage
