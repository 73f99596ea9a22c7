#pragma once

#include <array>

#include "utils/prelude.h"

namespace heartroom {

/// The companion of the housework game, who carries a box along the bottom of the window.
class Carrier : public Sprite {
 public:
  enum class Handling {
    /// Tilting moves him at an even pace. It rests while he is dragged, and a bomb stuns him.
    kSteady,
    /// He follows each reading at once, whatever else is going on.
    kDirect,
  };

  explicit Carrier(Handling handling);

  /// Whether a thing at that place in the window, and that high, lands in the box.
  bool catches(Point place, float height) const;
  /// The fuller the box, the happier he looks.
  void show_score(int score);
  void hit_by_bomb();

  void tilt(float x);
  void set_dragged(bool dragged) { dragged_ = dragged; }
  void drag_to(float x);

 private:
  void setplayerPositionX();
  void step_by(float step);
  void recover() { stunned_ = false; }

  Handling handling_;
  std::array<Frame, 3> looks_;
  Sprite* box_;
  Sprite* effect_;
  Animation explosion_;
  float tilt_speed_ = 0;
  bool dragged_ = false;
  bool stunned_ = false;
};

}  // namespace heartroom
