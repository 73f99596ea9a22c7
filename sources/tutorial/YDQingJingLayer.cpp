/*
 * Leads through three touches in the chapter list once the introduction is dismissed. The current
 * stage picks the row of hand, area and tip that judge works with. A hit on the series tab moves
 * on at once, but the start button's stage begins only when the chapter info is reported as shown.
 */
#include "tutorial/YDQingJingLayer.h"

#include <array>

#include "core/tutorial_keys.h"

namespace heartroom {
namespace {

using Overlay = TutorialOverlay;

struct Step {
  Overlay::Hand hand;
  Overlay::Area area;
  Overlay::Tip tip;
};

// About 0.035, which puts the last hand at about 0.615 and its tip at about 0.465.
constexpr double kStartDrop = 40.0 / 1136;
// Indexed by Stage, so the rows must keep that enum's order.
constexpr std::array<Step, 3> kSteps = {{
    {{.at = {-150, 0.75}, .rotation = -40},
     {{-139, 385, 134, 50}},
     {.frame = {0, 0.91}, .arrow = {-50, 0.89}, .arrow_rotation = 130}},
    {{.at = {190, 0.86}, .rotation = 120},
     {{147, 209, 69, 67}},
     {.frame = {60, 0.72}, .arrow = {133, 0.72}, .arrow_rotation = 30, .arrow_flipped = false}},
    {{.at = {195, 0.65 - kStartDrop}, .rotation = 120},
     {{149, -103, 85, 85}},
     {.frame = {60, 0.5 - kStartDrop},
      .arrow = {133, 0.5 - kStartDrop},
      .arrow_rotation = 30,
      .arrow_flipped = false}},
}};

constexpr float kIntroductionSeconds = 0.3f;
constexpr int kIntroductionTag = 1118499;

bool is_on_introduction(const Touch& touch) {
  return hits_from_centre({-320, -568, window_size().width, 250}, touch);
}

}  // namespace

YDQingJingLayer::YDQingJingLayer() : TutorialOverlay(kBeforeMenus) {
  Sprite& introduction =
      creatImage("pic/yindao/yd_qingjing_bianshen.png", kIntroductionSeconds, kIntroductionTag);
  introduction.set_anchor(kBottomCentre);
  introduction.set_position(Spot{0, 0});
}

void YDQingJingLayer::on_enter() {
  observe(tutorial::kChapterInfoShown, [this] {
    // An event that comes in another stage is ignored, so a repeated one adds no second hand.
    if (stage_ == Stage::kChapterCard) creatShou(Stage::kStartButton);
  });
}

void YDQingJingLayer::on_exit() {
  stop_observing_all();
  TutorialOverlay::on_exit();
}

void YDQingJingLayer::creatShou(Stage stage) {
  stage_ = stage;
  tip_was_shown_ = false;
  // The hands of earlier steps stay on the screen unchanged.
  add_hand(kSteps[static_cast<int>(stage)].hand);
}

YDQingJingLayer::Verdict YDQingJingLayer::judge(const Touch& touch) {
  log_position(touch);
  if (!stage_) {
    if (!is_on_introduction(touch) && dismiss_hint()) creatShou(Stage::kSeriesTab);
    return Verdict::kClaim;
  }
  const Step& step = kSteps[static_cast<int>(*stage_)];
  if (!step.area.contains(touch)) {
    // One tip a stage; creatShou resets the flag.
    if (!tip_was_shown_) creatTishi(step.tip);
    tip_was_shown_ = true;
    return Verdict::kClaim;
  }
  if (stage_ != Stage::kStartButton) remove_tip();
  if (stage_ != Stage::kSeriesTab) return Verdict::kPass;
  // The stage changes before the post, so even a chapter info event raised during it finds
  // kChapterCard.
  creatShou(Stage::kChapterCard);
  post(tutorial::kSelectFirstSeries);
  return Verdict::kClaim;
}

}  // namespace heartroom
