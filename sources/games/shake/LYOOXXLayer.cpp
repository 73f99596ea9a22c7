/*
 * Counts shakes from tilt readings and shows them as a filling bar and a livelier dancer. A
 * reading marks the side it swings to; when both sides are marked, judge() counts one shake, moves
 * the bar, changes the dancer at each fifth shake and, at the twentieth, schedules the win.
 * Touches do nothing but clear the hint.
 */
#include "games/shake/LYOOXXLayer.h"

#include <array>

#include "entry/layout.h"
#include "games/base/game_parts.h"
#include "room/animated_sprite.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

/// More than gravity, so that no tilt can reach it.
constexpr float kSwing = 1.1f;
constexpr int kShakesPerStage = 5;
constexpr int kWinningShakes = 20;
constexpr float kFinaleSeconds = 1.5f;

constexpr int kDancerDepth = 2;
constexpr int kBarDepth = 3;
constexpr int kHintDepth = 4;

// One entry per stage, 0 to 4. Stage 4 begins with the twentieth shake, so five entries are just
// enough.
constexpr std::array kStageFrames{"ooxx_action1_%d.png", "ooxx_action2_%d.png",
                                  "ooxx_action3_%d.png", "ooxx_action4_%d.png",
                                  "ooxx_action5_%d.png"};

}  // namespace

LYOOXXLayer::LYOOXXLayer() {
  // Comes before start_stage, which asks for the dancer's frames by name.
  load_sheet("pic/ooxx/ooxx.plist");
  add(Sprite::create("pic/ooxx/ooxx_bgimage.png"), {.at = centre()});
  addShiJianTiao();
  show_start_hint("pic/common/games_yd_ooxx.png", kHintDepth);
  start_stage(0);
  set_touch_enabled(true);
  set_tilt_enabled(true);
}

void LYOOXXLayer::addShiJianTiao() {
  add(Sprite::create("pic/ooxx/ooxx_shijiankuang.png"), {.at = Spot{0, 0.9}, .z = kBarDepth - 1});
  progress_ = add(ProgressBar::create("pic/ooxx/ooxx_shijiantiao.png"),
                  {.at = Spot{32, 0.886}, .z = kBarDepth, .visible = false});
  add(Sprite::create("pic/ooxx/ooxx_xin.png"), {.at = Spot{-160, 0.9}, .z = kBarDepth});
}

void LYOOXXLayer::gameProgress(float percent) {
  progress_->set_visible(true);
  progress_->set_percent(percent);
}

void LYOOXXLayer::start_stage(int stage) {
  add(looping_sprite(TKAppUtils::animationWithFrame(kStageFrames.at(stage), 2, 1, 0.2f)),
      {.at = Spot{0, 0.26}, .z = kDancerDepth});
}

bool LYOOXXLayer::on_touch_began(const Touch&) {
  remove_start_hint();
  // The first touch has cleared the hint, and no later one has anything to do.
  set_touch_enabled(false);
  return true;
}

void LYOOXXLayer::on_tilt(float x) {
  // While the quit box asks, a shake would make him dance on behind it.
  if (is_paused()) return;
  // The marks outlast a reading, since one reading can't swing both ways. The order of the sides
  // doesn't matter.
  right_seen_ |= x > kSwing;
  left_seen_ |= x < -kSwing;
  judge();
}

void LYOOXXLayer::judge() {
  if (!right_seen_ || !left_seen_) return;
  // Both marks are cleared, so the next shake again needs a swing to each side.
  right_seen_ = left_seen_ = false;
  // The shake is counted inside this call, so the line can't be dropped as mere logging.
  log_line("progressNum ::::: %d", ++shakes_);
  // A player at the keyboard never touches the screen, so the hint would never go.
  remove_start_hint();
  gameProgress(kFullBar * static_cast<float>(shakes_) / kWinningShakes);
  // Shake 5 starts stage 1, shake 10 stage 2; 7 changes nothing.
  if (shakes_ % kShakesPerStage == 0) start_stage(shakes_ / kShakesPerStage);
  if (shakes_ == kWinningShakes) {
    // Further shakes would schedule no second ending but could ask for a stage that doesn't exist.
    set_tilt_enabled(false);
    after(kFinaleSeconds, &LYOOXXLayer::TheEnd);
  }
}

}  // namespace heartroom
