/*
 * Gives the tutorial guides their shared parts: a looping hand, a tip for misses, a hint picture
 * and touch areas that follow the window's width. A touch goes to the subclass's judge, whose
 * verdict decides whether this layer claims it or lets it through. Hands and hints are found again
 * by tag, while a tip lives in a node of its own and is cleared as a whole.
 */
#include "tutorial/TutorialOverlay.h"

#include "room/animated_sprite.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr Spot kHintPlace{0, 0.12};
constexpr int kHandFrames = 3;
constexpr float kHandFrameSeconds = 0.2f;
constexpr int kArrowDepth = 4;
constexpr int kTipDepth = 5;

// A drift of 1 moves a thing right by the whole side margin, and -0.5 moves it left by half of it.
Point shift(float drift) { return {drift * side_margin(), 0}; }
Point drifted(Point place, float drift) { return place + shift(drift); }

}  // namespace

bool TutorialOverlay::Area::contains(const Touch& touch) const {
  // The area shifts by the same rule as the hand, so giving both the same drift keeps them
  // together in wide windows.
  return hits_from_centre(rect.moved_by(shift(drift)), touch);
}

TutorialOverlay::TutorialOverlay(int touch_priority) : tip_(add(Node::create(), {.z = kTipDepth})) {
  load_sheet("pic/yindao/yd_shou.plist");
  // Swallowing means that a claimed touch does not reach listeners of later priority.
  listen_for_touches(touch_priority, Touches::kSwallow);
}

void TutorialOverlay::log_position(const Touch& touch) {
  const Point from_centre = touch.location - centre();
  log_line("x:%f, y:%f", from_centre.x, from_centre.y);
}

Sprite& TutorialOverlay::add_hand(const Hand& hand) {
  const auto sprite = looping_sprite(
      TKAppUtils::animationWithFrame("yd_shou%d.png", kHandFrames, 1, kHandFrameSeconds));
  sprite->set_flipped_x(hand.flipped);
  return *add(sprite, {.at = drifted(hand.at, hand.drift),
                       .tag = hand.tag,
                       .anchor = kBottomLeft,
                       .rotation = hand.rotation});
}

void TutorialOverlay::remove_hand(int tag) { remove_child(tag); }

void TutorialOverlay::creatTishi(const Tip& tip) {
  remove_tip();
  tip_->add(Sprite::create("pic/yindao/yd_ts_kuang.png"),
            {.at = drifted(tip.frame, tip.drift), .z = kTipDepth});
  tip_->add(Sprite::create("pic/yindao/yd_ts_jiantou.png"),
            {.at = drifted(tip.arrow, tip.drift), .z = kArrowDepth, .rotation = tip.arrow_rotation})
      ->set_flipped_x(tip.arrow_flipped);
}

Sprite& TutorialOverlay::creatImage(const char* picture, float reading_seconds, int tag) {
  // The old hint must go before hint_tag_ changes, because remove_hint looks it up by that tag.
  remove_hint();
  hint_tag_ = tag;
  after(reading_seconds, [this] { hint_read_ = true; });
  return *add(Sprite::create(picture), {.at = kHintPlace, .tag = tag});
}

void TutorialOverlay::remove_hint() { remove_child(hint_tag_); }

bool TutorialOverlay::dismiss_hint() {
  // Until the timer of creatImage has fired, the hint stays and the result is false. With 2
  // reading seconds, a tap after 1 second does nothing.
  if (hint_read_) remove_hint();
  return hint_read_;
}

}  // namespace heartroom
