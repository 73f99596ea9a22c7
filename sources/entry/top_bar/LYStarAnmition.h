#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// Falling and twinkling stars for the side margins of a wide window.
class LYStarAnmition : public Layer {
 private:
  void on_enter() override;
  void on_exit() override;

  Sprite& add_star(int kind, Point place);
  void add_falling_star(int kind, float x);
  void add_twinkling_star(int kind);
  /// At random: on the left with the given chance, else on the right.
  float place_in_margin(float left_chance) const;
};

}  // namespace heartroom
