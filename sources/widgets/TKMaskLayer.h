#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// A layer that draws its children only inside a rectangle, and inside any clip around it.
class TKMaskLayer : public Layer {
 public:
  /// `rect` is in the layer's own coordinates.
  void init_with_rect(Rect rect);
  /// The rectangle in window coordinates.
  Rect getViewRect() const;

 private:
  Rect rect_;
};

}  // namespace heartroom
