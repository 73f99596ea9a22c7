/*
 * Puts the picture of a companion's text, chosen by his id, into a fixed window that scrolls it
 * without bouncing.
 */
#include "entry/hub/LYChooseTableView.h"

#include "entry/layout.h"
#include "platform/ui/ScrollView.h"

namespace heartroom {
namespace {

constexpr Spot kViewCorner{-45, 0.342};
constexpr Size kViewSize{327, 220};
constexpr int kViewTag = 819;

}  // namespace

LYChooseTableView::LYChooseTableView(int companion) {
  const auto page = Sprite::create(format("pic/choose/xiangqing/xq_wz_%d.png", companion));
  page->set_anchor(kBottomLeft);
  ScrollView* view = add(ScrollView::create(kViewSize, page), {.at = kViewCorner, .tag = kViewTag});
  // Has to come before the popup's own listener, which swallows touches one step later.
  view->set_touch_priority(kTouchPriority);
  view->set_bounces(false);
  view->scroll_to_start();
}

}  // namespace heartroom
