/*
 * Makes a small square copy of a picture by cropping its middle and averaging one block of source
 * pixels for each pixel of the result.
 */
#include "host/thumbnail.h"

#include <algorithm>
#include <cstdint>

namespace heartroom {
namespace {

using stage::Bitmap;
using stage::Colour;

/// The mean of a square of pixels, in which each counts as much as it shows.
Colour mean_colour(const Bitmap& picture, int left, int top, int side) {
  // 64 bits, since a block of 182 x 182 opaque white pixels already exceeds a signed 32-bit sum.
  std::int64_t red = 0;
  std::int64_t green = 0;
  std::int64_t blue = 0;
  std::int64_t alpha = 0;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) {
      const Colour pixel = picture.at(x, y);
      red += pixel.red * pixel.alpha;
      green += pixel.green * pixel.alpha;
      blue += pixel.blue * pixel.alpha;
      alpha += pixel.alpha;
    }
  }
  // A wholly clear block has no weight to divide by.
  if (alpha == 0) return stage::kClear;
  return {static_cast<std::uint8_t>(red / alpha), static_cast<std::uint8_t>(green / alpha),
          static_cast<std::uint8_t>(blue / alpha), static_cast<std::uint8_t>(alpha / side / side)};
}

}  // namespace

Bitmap thumbnail(const Bitmap& picture, int side) {
  const int square = std::min(picture.width, picture.height);
  const int left = (picture.width - square) / 2;
  const int top = (picture.height - square) / 2;
  Bitmap small{side, side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Block starts are scaled before dividing, so they spread over the whole square: from 250 to
      // 100 pixels they are 0, 2, 5, 7, each block 2 wide. When enlarging, the block stays 1 pixel
      // and source pixels repeat.
      small.pixels.push_back(mean_colour(picture, left + x * square / side, top + y * square / side,
                                         std::max(1, square / side)));
    }
  }
  return small;
}

}  // namespace heartroom
