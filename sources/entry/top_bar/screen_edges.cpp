/*
 * Frames a full screen with strips and corners, anchoring each picture by the side or corner that
 * touches the window's edge, so that it lies flush whatever its size.
 */
#include "entry/top_bar/screen_edges.h"

namespace heartroom {
namespace {

Sprite* add_edge(Node& screen, const char* picture, Point at, Point anchor, int depth) {
  return screen.add(Sprite::create(picture), {.at = at, .z = depth, .anchor = anchor});
}

}  // namespace

void add_edge_strips(Node& screen, int depth) {
  const Size window = window_size();
  add_edge(screen, "pic/base/ly_shangtiao.png", window.at(0.5, 1), kTopCentre, depth);
  add_edge(screen, "pic/base/ly_xiatiao.png", window.at(0.5, 0), kBottomCentre, depth);
}

void add_screen_edges(Node& screen, int strip_depth, int corner_depth) {
  const Size window = window_size();
  add_edge_strips(screen, strip_depth);
  // Takes its x from the back button's place, so the two stay aligned if that place moves.
  add_edge(screen, "pic/base/ly_xiatiao_lift.png", {back_button_place().x, 0}, kBottomCentre,
           strip_depth);

  constexpr char kCorner[] = "pic/base/ly_xiatiao_right.png";
  add_edge(screen, kCorner, window.at(1, 0), kBottomRight, corner_depth);
  // One picture serves both corners; the left one is mirrored.
  add_edge(screen, kCorner, window.at(0, 0), kBottomLeft, corner_depth)->set_flipped_x(true);
}

}  // namespace heartroom
