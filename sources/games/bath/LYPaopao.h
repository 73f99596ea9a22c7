#pragma once

#include <array>

#include "utils/prelude.h"

namespace heartroom {

/// A soap bubble of the bath game. It shrinks as it is brushed and bursts at the sixth stroke.
class LYPaopao : public Sprite {
 public:
  LYPaopao();

  /// True until it bursts.
  bool getActivated() const { return strokes_left_ > 0; }
  /// Tells it whether the brush lies on it. A stroke counts when the brush leaves.
  void setBrushing(bool brushing);

 private:
  void brushed();
  void broken() { set_visible(false); }

  std::array<Frame, 3> looks_;
  int strokes_left_;
  bool brushing_ = false;
};

}  // namespace heartroom
