/*
 * Records shapes as vertices, grouped into batches for a renderer to draw later. The pen turns a
 * node's coordinates, which count upwards, into points that count down from the top left corner.
 * Every shape ends in `add_quad`, which extends the last batch if the state is the same and
 * otherwise starts another, so the order of drawing is kept. `begin` comes first, as the pen needs
 * the surface's height.
 */
#include "platform/render/Canvas.h"

#include <algorithm>

#include "platform/render/Texture.h"

namespace stage {

void Canvas::begin(Size size) {
  size_ = size;
  clips_.clear();
  batches_.clear();
  vertices_.clear();
  set_pen({}, kWhite);
}

void Canvas::set_pen(const Transform& to_surface, Colour tint) {
  // On a surface 1136 high, y = 1000 becomes 136.
  const Transform top_down{{1, 0}, {0, -1}, {0, size_.height}};
  pen_ = top_down * to_surface;
  tint_ = tint;
}

void Canvas::push_clip(const Rect& area) {
  // Stored in surface points, so later changes of the pen do not move it.
  clips_.push_back(clips_.empty() ? pen_(area) : pen_(area).intersection(clips_.back()));
}

// Needs a clip that is still pushed; popping an empty list is undefined.
void Canvas::pop_clip() { clips_.pop_back(); }

void Canvas::fill(const Rect& area) {
  add_quad(
      nullptr, Blend::kNormal,
      {area.origin(), {area.right(), area.y}, {area.right(), area.top()}, {area.x, area.top()}}, {},
      tint_);
}

void Canvas::line(Point from, Point to, float thickness, Colour colour) {
  const Point along = to - from;
  // A line without length has no direction, and would divide by zero.
  if (along == Point{}) return;
  // Half the thickness, at right angles: for a line from (0, 0) to (10, 0) of thickness 2 it is
  // (0, 1).
  const Point side = Point{-along.y, along.x} * (thickness / 2 / along.length());
  add_quad(nullptr, Blend::kNormal, {from - side, to - side, to + side, from + side}, {}, colour);
}

void Canvas::draw(const Frame& frame, const Rect& area, Blend blend) {
  const Point corners[] = {
      area.origin(), {area.right(), area.y}, {area.right(), area.top()}, {area.x, area.top()}};
  draw(frame, corners, blend);
}

void Canvas::draw(const Frame& frame, const Point (&corners)[4], Blend blend) {
  if (!frame) return;
  const Size whole = frame.texture->size();
  const Rect& area = frame.area;
  // Pixels become fractions of the texture: x = 64 in a width of 256 is 0.25.
  add_quad(frame.texture, blend, corners,
           {area.x / whole.width, area.y / whole.height, area.width / whole.width,
            area.height / whole.height},
           tint_);
}

void Canvas::add_quad(Texture* texture, Blend blend, const Point (&corners)[4], const Rect& source,
                      Colour colour) {
  const auto clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
  // Shapes that cannot be seen are left out, and do not split a batch.
  if (colour.alpha == 0 || (clip && clip->width * clip->height == 0)) return;
  if (batches_.empty() || batches_.back().texture.get() != texture ||
      batches_.back().blend != blend || batches_.back().clip != clip) {
    batches_.push_back({texture, blend, clip, vertices_.size()});
  }
  batches_.back().vertex_count += 4;
  // SDL drops the whole batch if rounding carries one corner past the edge of the texture.
  const auto add_corner = [&](int corner, float u, float v) {
    vertices_.push_back(
        {pen_(corners[corner]), colour, {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)}});
  };
  // Texture rows count downwards, so the rectangle's "top" is the picture's bottom edge.
  add_corner(0, source.x, source.top());
  add_corner(1, source.right(), source.top());
  add_corner(2, source.right(), source.y);
  add_corner(3, source.x, source.y);
}

}  // namespace stage
