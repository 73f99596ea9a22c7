#include "entry/top_bar/screen_edges.h"

namespace heartroom {

void add_screen_edges(Node& screen, int strip_depth, int corner_depth) {
  const Size window = window_size();
  const auto add = [&](const char* picture, Point at, Point anchor, int depth) {
    return screen.add(Sprite::create(picture), {.at = at, .z = depth, .anchor = anchor});
  };
  add("pic/base/ly_shangtiao.png", window.at(0.5, 1), kTopCentre, strip_depth);
  add("pic/base/ly_xiatiao.png", window.at(0.5, 0), kBottomCentre, strip_depth);
  add("pic/base/ly_xiatiao_lift.png", {back_button_place().x, 0}, kBottomCentre, strip_depth);

  constexpr char kCorner[] = "pic/base/ly_xiatiao_right.png";
  add(kCorner, window.at(1, 0), kBottomRight, corner_depth);
  add(kCorner, window.at(0, 0), kBottomLeft, corner_depth)->set_flipped_x(true);
}

}  // namespace heartroom
