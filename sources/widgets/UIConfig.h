#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// Scales sizes that were chosen for a 640 x 960 screen.
///
/// The content scale is the number of picture pixels to a point; this game's pictures have one.
class UIConfig {
 public:
  static Point getScaleSize(float content_scale = 1);
  static float getEqualScaleSize(float content_scale = 1);
  /// `size` in pixels. At a content scale of 1 it stays as it is.
  static Size fit(Size size, bool keep_aspect, float content_scale = 1);
};

}  // namespace heartroom
