#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// Darkens a rectangle of the window and swallows the touches that begin inside it.
class LYShieldLayer : public Layer {
 public:
  /// `area` is in window coordinates; the layer starts at its origin.
  static Ref<LYShieldLayer> create(Rect area);
  explicit LYShieldLayer(Rect area);

  bool on_touch_began(const Touch& touch) override;

 private:
  Rect area_;
};

}  // namespace heartroom
