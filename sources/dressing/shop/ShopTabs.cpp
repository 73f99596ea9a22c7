/*
 * Lays out two overlapping tabs and animates their change of places. A tap on either disables the
 * menu, moves the tabs apart and together again with a change of depth in between, and then hands
 * the other view to the handler. Neither `view_` nor the enabled state is set back, so one object
 * serves one switch.
 */
#include "dressing/shop/ShopTabs.h"

namespace heartroom {
namespace {

constexpr double kHeight = 0.87;
constexpr float kBackScale = 0.8f;
constexpr float kPassingScale = 0.9f;
constexpr float kScaleSeconds = 0.05f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kStepAside = 20;

int depth_of(bool in_front) { return in_front ? 2 : 1; }

float scale_of(bool in_front) { return in_front ? 1 : kBackScale; }

// The depth changes between the two moves, when the tabs are furthest apart.
void shuffle(MenuItem& tab, float aside, bool to_front) {
  tab.run(sequence(
      spawn(move_by(kMoveSeconds, {aside, 0}), scale_to(kScaleSeconds, kPassingScale)),
      call([to_front](Node& node) { node.set_z(depth_of(to_front)); }),
      spawn(move_by(kMoveSeconds, {-aside, 0}), scale_to(kScaleSeconds, scale_of(to_front)))));
}

}  // namespace

// `view_` is declared before the tabs and so is already set when `add_tab` compares against it.
ShopTabs::ShopTabs(ShopView view, Handler<ShopView> switched)
    : view_(view),
      switched_(std::move(switched)),
      wardrobe_(add_tab(ShopView::kWardrobe)),
      mall_(add_tab(ShopView::kMall)) {
  set_position({});
}

MenuItem* ShopTabs::add_tab(ShopView view) {
  const bool is_mall = view == ShopView::kMall;
  const bool in_front = view == view_;
  const char* normal = is_mall ? "pic/shopping/shopbutton/gj_shangdian1.png"
                               : "pic/shopping/shopbutton/gj_yigui1.png";
  const char* pressed = is_mall ? "pic/shopping/shopbutton/gj_shangdian2.png"
                                : "pic/shopping/shopbutton/gj_yigui2.png";
  return add(MenuItem::create(normal, in_front ? "" : pressed, method(&ShopTabs::switch_view)),
             {.at = from_right(is_mall ? 232 : 292, kHeight),
              .z = depth_of(in_front),
              .scale = scale_of(in_front)});
}

void ShopTabs::switch_view() {
  // A second tap during the animation would start another shuffle and report twice.
  set_enabled(false);
  const ShopView coming = view_ == ShopView::kMall ? ShopView::kWardrobe : ShopView::kMall;
  shuffle(*wardrobe_, -kStepAside, coming == ShopView::kWardrobe);
  shuffle(*mall_, kStepAside, coming == ShopView::kMall);
  after(2 * kMoveSeconds, [this, coming] { switched_(coming); });
}

}  // namespace heartroom
