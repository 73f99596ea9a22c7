/*
 * Moves the companion and his box, and decides what the box catches. Tilt readings reach him in
 * one of two ways: steadily, through a damped speed that dragging or a bomb suspends, or directly,
 * as one short step for each reading. Dragging sets his place outright. A bomb plays its explosion
 * over the box in both ways of handling, but stuns him only in the steady one.
 */
#include "games/housework/Carrier.h"

#include <algorithm>

#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr char kBoxPicture[] = "pic/housework/zjw_xiangzi.png";
constexpr int kSecondLookScore = 5;
constexpr int kThirdLookScore = 20;
constexpr float kStunSeconds = 1;

constexpr float kStepPerTilt = 120;
constexpr float kStepSeconds = 0.1f;
constexpr float kSpeedKept = 0.1f;
constexpr float kTopSpeed = 10;

// Distances from the window's edge, in fractions of his width.
constexpr float kTooNear = 0.19f;
constexpr float kNearest = 0.2f;

}  // namespace

Carrier::Carrier(Handling handling)
    : handling_(handling),
      looks_{picture("pic/housework/zjw_xiaojiji1.png"), picture("pic/housework/zjw_xiaojiji2.png"),
             picture("pic/housework/zjw_xiaojiji3.png")},
      box_(add(Sprite::create(kBoxPicture), {.at = {50, 40}})),
      effect_(add(Sprite::create(), {.at = {97.5, 98}})),
      explosion_(
          TKAppUtils::animationWithPics("pic/housework/xjjAnimate/boom-%d.png", 4, 1, 0.1f)) {
  explosion_.frames.push_back(picture(kBoxPicture));
  show_score(0);
}

// Compares window coordinates, so the box's place is converted first. A box 100 wide and a thing
// 60 high touch within 40 + 30 = 70 points.
bool Carrier::catches(Point place, float height) const {
  return (place - to_window(box_->position())).length() <= 0.4f * box_->width() + 0.5f * height;
}

void Carrier::show_score(int score) {
  // A score of 4 gives the first look, 5 to 19 the second, and 20 or more the third.
  set_frame(looks_[score >= kThirdLookScore ? 2 : score >= kSecondLookScore ? 1 : 0]);
}

void Carrier::hit_by_bomb() {
  effect_->stop_actions();
  effect_->run(animate(explosion_));
  if (handling_ == Handling::kDirect) return;
  stunned_ = true;
  after(kStunSeconds, &Carrier::recover);
}

void Carrier::tilt(float x) {
  if (handling_ == Handling::kDirect) return step_by(kStepPerTilt * x);
  if (dragged_ || stunned_) return;
  // A tenth of the old speed is kept: at speed 5, a reading of 0.05 gives 0.5 + 6 = 6.5, while 0.1
  // gives 12.5, which is cut to 10.
  tilt_speed_ = std::clamp(kSpeedKept * tilt_speed_ + kStepPerTilt * x, -kTopSpeed, kTopSpeed);
  setplayerPositionX();
}

// Moves that overlap add up, so he covers the whole step of every reading.
void Carrier::setplayerPositionX() {
  const float right = window_size().width;
  float target = position().x + tilt_speed_;
  // The limit that triggers is a little nearer the edge than the place he is put back to, so he
  // comes to rest clear of it. If he is 200 wide, a target of 35 is within 38 and becomes 40.
  if (target <= kTooNear * width() || target >= right - kTooNear * width()) {
    // Moves still running would add to the corrected one and carry him past the limit.
    stop_actions();
    target = std::clamp(target, kNearest * width(), right - kNearest * width());
    tilt_speed_ = 0;
  }
  run(move_by(kStepSeconds, {target - position().x, 0}));
}

void Carrier::step_by(float step) {
  stop_actions();
  const float target = position().x + step;
  // A step that would take half of him past the edge is dropped whole, not shortened.
  if (target > width() / 2 && target < window_size().width - width() / 2) {
    run(move_by(kStepSeconds, {step, 0}));
  }
}

void Carrier::drag_to(float x) {
  // In a window 960 wide he follows a finger between 160 and 800, and stays where he was beyond
  // that.
  const float margin = window_size().width / 6;
  if (!stunned_ && x >= margin && x <= window_size().width - margin) set_x(x);
}

}  // namespace heartroom
