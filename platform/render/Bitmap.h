#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace stage {

/// Pixels in memory, row by row from the top.
struct Bitmap {
  /// Empty when the bytes are not a picture. Any thread may call it.
  static Bitmap decode(std::string_view file_bytes);
  /// The size of an encoded picture, as a rule without decoding it. Nothing when it is damaged.
  static std::optional<Size> measure(std::string_view file_bytes);

  bool save_png(const std::string& path) const;
  Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;
};

}  // namespace stage
