#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/render/Frame.h"

namespace stage {

/// A list of things to draw, recorded by the nodes and rasterised later by a back end.
/// Shapes are given in the coordinates of the node that is drawing, and take its tint.
class Canvas {
 public:
  /// In design points from the top left corner.
  struct Vertex {
    Point position;
    Colour colour;
    Point texture_position;
  };

  /// A run of four-cornered shapes that share their state. Without a texture they are plain.
  struct Batch {
    Ref<Texture> texture;
    Blend blend = Blend::kNormal;
    std::optional<Rect> clip;
    std::size_t first_vertex = 0;
    std::size_t vertex_count = 0;
  };

  /// Empties the list for a surface of `size` points.
  void begin(Size size);
  Size size() const { return size_; }

  void set_pen(const Transform& to_surface, Colour tint);
  Colour tint() const { return tint_; }
  void set_tint(Colour tint) { tint_ = tint; }
  /// Narrows the clip to `area` until the matching `pop_clip`.
  void push_clip(const Rect& area);
  void pop_clip();

  void fill(const Rect& area);
  /// A line takes `colour` as it is, without the tint.
  void line(Point from, Point to, float thickness, Colour colour);
  /// Stretches `frame` over `area`; a negative width or height mirrors it.
  void draw(const Frame& frame, const Rect& area, Blend blend = Blend::kNormal);
  /// Maps `frame` onto four corners: bottom left, bottom right, top right, top left.
  void draw(const Frame& frame, const Point (&corners)[4], Blend blend = Blend::kNormal);

  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }

 private:
  void add_quad(Texture* texture, Blend blend, const Point (&corners)[4], const Rect& source,
                Colour colour);

  Size size_;
  Transform pen_;
  Colour tint_;
  std::vector<Rect> clips_;
  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
};

}  // namespace stage
