/*
 * Turns a drag of the brush into strokes on the bubbles. Each move shifts the brush and its handle
 * and tells the bubbles whether the handle touches them; they count their own strokes. A check in
 * each frame looks for bubbles that are left and reports the win when there are none.
 */
#include "games/bath/LYPaopaoLayer.h"

#include <algorithm>

namespace heartroom {
namespace {

constexpr int kBubbles = 20;
constexpr float kDropSize = 25;
constexpr float kDropSpeed = 1000;

}  // namespace

LYPaopaoLayer::LYPaopaoLayer() {
  add(Sprite::create("pic/Bathe/bt_bg.jpg"), {.at = centre()});
  init_paopao();
  brush_ = add(Sprite::create("pic/Bathe/bt_brush.png"), {.at = centre()});
  handle_ = add(Sprite::create("pic/Bathe/bt_brush_handle.png"));
  rain_ = add(Rain::create("pic/Bathe/bt_rain.png", kDropSize, kDropSpeed));
  show_start_hint("pic/common/games_yd_bath.png");
  set_touch_enabled(true);
  every_frame(&LYPaopaoLayer::update);
}

void LYPaopaoLayer::init_paopao() {
  for (int i = 0; i < kBubbles; ++i) {
    const float across = random_unit() * 0.8f + 0.1f;
    // Keeps the centres between 0.1 and 0.9 of the width and in the lower 0.8 of the height.
    const Point place = window_size().at(across, random_unit() * 0.8);
    bubbles_.push_back(add(make<LYPaopao>(), {.at = place}));
  }
}

bool LYPaopaoLayer::on_touch_began(const Touch& touch) {
  remove_start_hint();
  start_batch(touch.location);
  return true;
}

void LYPaopaoLayer::start_batch(Point point) {
  // A touch that starts off the brush leaves is_moving_ false, so the whole drag is ignored.
  is_moving_ = brush_->contains(point);
  if (is_moving_) brush_->set_position(point);
}

void LYPaopaoLayer::on_touch_moved(const Touch& touch) {
  // A finger that was down when the quit box opened must not scrub behind it.
  if (!is_moving_ || is_paused()) return;
  brush_->set_position(touch.location);
  // Both parts move before the test, which compares the bubbles with the handle's new bounds.
  handle_->set_position(touch.location);
  brushing();
}

void LYPaopaoLayer::brushing() {
  // Bubbles out of reach are told as well, since leaving is what completes a stroke. Lifting the
  // finger does not complete one; the next move away does.
  for (LYPaopao* bubble : bubbles_) {
    bubble->setBrushing(bubble->bounds().intersects(handle_->bounds()));
  }
}

void LYPaopaoLayer::update() {
  if (std::ranges::any_of(bubbles_, &LYPaopao::getActivated)) return;
  // Without this the win would be announced again in the next frame.
  cancel(&LYPaopaoLayer::update);
  rain_->stop_emitting();
  show_success();
}

}  // namespace heartroom
