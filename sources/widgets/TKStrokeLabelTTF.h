#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// Outlined text, anchored at its centre. Its size includes the outline.
class TKStrokeLabelTTF : public Node {
 public:
  static Ref<TKStrokeLabelTTF> create(std::string text, std::string font, float size,
                                      float stroke_size, Colour stroke_colour = kBlack,
                                      Align align = Align::kCentre,
                                      VerticalAlign vertical_align = VerticalAlign::kTop);
  TKStrokeLabelTTF(std::string text, TextStyle style);

  /// Call `updateStroke` after changing it.
  Label& label() const { return *label_; }
  void setColor(Colour colour) { label_->set_colour(colour); }
  void setStrokeColor(Colour colour);
  void setAnchorPoint(Point anchor) { set_anchor(anchor); }
  void updateStroke();

 private:
  Label* label_;
};

}  // namespace heartroom
