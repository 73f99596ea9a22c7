/*
 * Cuts a picture into a grid of three by three and draws each piece into the matching place of the
 * sprite's own size, so that the edges and the middle do the stretching.
 */
#include "platform/ui/NineSlice.h"

#include <algorithm>
#include <array>

#include "platform/render/Canvas.h"

namespace stage {
namespace {

/// The four lines that cut a length into its two ends and its middle.
std::array<float, 4> cuts(float length, float end) {
  // An end takes at most half, so the cuts never cross: a length of 12 with ends of 10 gives 0, 6,
  // 6, 12 and an empty middle.
  end = std::min(end, length / 2);
  return {0, end, length - end, length};
}

}  // namespace

Ref<NineSlice> NineSlice::create(const std::string& path, Size size) {
  return make<NineSlice>(path, size);
}

NineSlice::NineSlice(const std::string& path, Size size) {
  set_picture(path);
  if (size != Size{}) set_size(size);
}

void NineSlice::draw(Canvas& canvas) {
  const Size source = frame().size();
  const Size corners = corners_.value_or(source * (1.0f / 3));
  const auto from_x = cuts(source.width, corners.width);
  const auto from_y = cuts(source.height, corners.height);
  const auto to_x = cuts(width(), corners.width);
  const auto to_y = cuts(height(), corners.height);
  Frame slice{frame().texture};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Rows count from the bottom of the sprite while the picture's y runs down, hence 2 - row.
      // The heights need no such turn, as both ends are equal.
      slice.area = Rect{from_x[column], from_y[2 - row], from_x[column + 1] - from_x[column],
                        from_y[row + 1] - from_y[row]}
                       .moved_by(frame().area.origin());
      canvas.draw(slice, Rect{to_x[column], to_y[row], to_x[column + 1] - to_x[column],
                              to_y[row + 1] - to_y[row]});
    }
  }
}

}  // namespace stage
