/*
 * Draws a frame stretched over the node's box, either as one rectangle or, while a ripple is set,
 * as a grid of displaced tiles. Setting a frame also resets the box to the frame's size.
 */
#include "platform/scene/Sprite.h"

#include <cmath>

#include "platform/render/Canvas.h"
#include "platform/render/pictures.h"

namespace stage {

Ref<Sprite> Sprite::create() { return make<Sprite>(); }

Ref<Sprite> Sprite::create(const std::string& path) { return create(picture(path)); }

Ref<Sprite> Sprite::create(Frame frame) {
  auto sprite = create();
  sprite->set_frame(std::move(frame));
  return sprite;
}

Ref<Sprite> Sprite::from_sheet(const std::string& frame_name) {
  return create(sheet_frame(frame_name));
}

Sprite::Sprite() { set_anchor(kMiddle); }

void Sprite::set_frame(Frame frame) {
  frame_ = std::move(frame);
  set_size(frame_.size());
}

void Sprite::set_picture(const std::string& path) { set_frame(picture(path)); }

void Sprite::draw(Canvas& canvas) {
  if (ripple_.cells > 0) return draw_rippled(canvas);
  // A flip starts at the far edge and runs back with a negative extent: a width of 40 gives x 40
  // and width -40.
  canvas.draw(frame_,
              Rect{flipped_x_ ? width() : 0, flipped_y_ ? height() : 0,
                   flipped_x_ ? -width() : width(), flipped_y_ ? -height() : height()},
              blend_);
}

void Sprite::draw_rippled(Canvas& canvas) const {
  constexpr float kRadiansPerPoint = 0.01f;
  const int cells = ripple_.cells;
  const Size cell = size() * (1.0f / static_cast<float>(cells));
  const Size source = frame_.size() * (1.0f / static_cast<float>(cells));
  const auto corner = [&](int column, int row) {
    const Point rest = cell.at(column, row);
    // Corners on the rim stay at rest, so the outline keeps its shape. The remainder is 0 for both
    // the first and the last line of the grid.
    if (column % cells == 0 || row % cells == 0) return rest;
    return rest + Point{std::sin(ripple_.phase + rest.x * kRadiansPerPoint),
                        std::sin(ripple_.phase + rest.y * kRadiansPerPoint)} *
                      ripple_.amplitude;
  };
  Frame tile{frame_.texture};
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      // Node rows count from the bottom and picture rows from the top: with 4 cells, row 0 takes
      // source row 3.
      tile.area = {frame_.area.origin() + source.at(column, cells - 1 - row), source};
      canvas.draw(tile,
                  {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                   corner(column, row + 1)},
                  blend_);
    }
  }
}

}  // namespace stage
