#pragma once

#include <string>

#include "platform/scene/Sprite.h"

namespace stage {

/// A sprite of which a percentage is drawn. It starts empty and grows from left to right.
class ProgressBar : public Sprite {
 public:
  static Ref<ProgressBar> create(const std::string& path);

  float percent() const { return percent_; }
  /// Held to 0 to 100.
  void set_percent(float percent);
  /// The point that the bar grows from, in fractions of its size.
  void set_midpoint(Point midpoint) { midpoint_ = midpoint; }
  /// How far each axis follows the percentage: (1, 0) is a horizontal bar.
  void set_change_rate(Point rate) { change_rate_ = rate; }
  /// A reversed bar draws the part that the plain one leaves out.
  void set_reversed(bool reversed) { reversed_ = reversed; }

 protected:
  void draw(Canvas& canvas) override;

 private:
  float percent_ = 0;
  Point midpoint_{0, 0};
  Point change_rate_{1, 0};
  bool reversed_ = false;
};

}  // namespace stage
