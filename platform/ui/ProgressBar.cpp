/*
 * Draws the share of a picture that a percentage allows, or the rest of it when reversed.
 */
#include "platform/ui/ProgressBar.h"

#include <algorithm>

#include "platform/render/Canvas.h"

namespace stage {

Ref<ProgressBar> ProgressBar::create(const std::string& path) {
  auto bar = make<ProgressBar>();
  bar->set_picture(path);
  return bar;
}

void ProgressBar::set_percent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressBar::draw(Canvas& canvas) {
  const float missing = 1 - percent_ / 100;
  const Size filled{width() * (1 - change_rate_.x * missing),
                    height() * (1 - change_rate_.y * missing)};
  // At 25 percent a bar 200 wide with a rate of (1, 0) is 50 wide, and a midpoint x of 0.5 puts
  // 150 * 0.5 = 75 on its left.
  const Rect bar{{(width() - filled.width) * midpoint_.x, (height() - filled.height) * midpoint_.y},
                 filled};
  const auto draw_part = [&](const Rect& part) {
    if (part.width <= 0 || part.height <= 0) return;
    // The picture's y runs down from its top, so the part's upper edge is measured from there.
    canvas.draw(frame().part({{part.x, height() - part.top()}, part.size()}), part);
  };
  if (!reversed_) return draw_part(bar);
  // The side pieces take the full height and the other two only the bar's width, so none overlap.
  draw_part({0, 0, bar.x, height()});
  draw_part({bar.right(), 0, width() - bar.right(), height()});
  draw_part({bar.x, 0, bar.width, bar.y});
  draw_part({bar.x, bar.top(), bar.width, height() - bar.top()});
}

}  // namespace stage
