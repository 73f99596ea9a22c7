#include "widgets/TKMaskLayer.h"

#include <algorithm>
#include <cmath>

namespace heartroom {

void TKMaskLayer::init_with_rect(Rect rect) {
  rect_ = rect;
  set_clip(rect);
}

Rect TKMaskLayer::getViewRect() const {
  const Point from = to_window(rect_.origin());
  const Point to = to_window({rect_.right(), rect_.top()});
  return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
          std::abs(to.y - from.y)};
}

}  // namespace heartroom
