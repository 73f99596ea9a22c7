/*
 * Lets the player drag a handle in from the right edge to open a sheet of missions and the quiz. A
 * pull that is long enough sends the handle out of view, and its arrival calls showMission, which
 * rebuilds the mission rows and slides the sheet in. While the sheet is open, a touch is tested
 * against the draws and may send a claim; the reply then starts that draw's lever. `open_` decides
 * both what a touch means and how the layer listens, so a change to it has to be followed by
 * resetTouchPriority.
 */
#include "room/daily/LYDailyMissionLayer.h"

#include <cmath>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/layout.h"
#include "room/daily/DailyQuiz.h"
#include "room/dialog_parts.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

// Lower numbers are asked first, so the close button comes before the open sheet, which swallows
// what reaches it.
constexpr int kClosedPriority = -248;
constexpr int kOpenPriority = -253;
constexpr int kCloseButtonPriority = -254;
constexpr int kQuizDepth = 100;
// Puts the reward frames above the quiz and above the mission rows, so the draws appear inside
// them.
constexpr int kFrameDepth = 200;

constexpr float kPullToOpen = 350;
constexpr float kSlideSeconds = 0.3f;
constexpr float kClosedScale = 0.2f;
constexpr int kMissionRows = 3;

// In a window 1000 wide, the closed sheet waits 600 to the right of its open place.
Point closed_offset() { return window_size().at(0.6, 0); }

// Rows go downwards in steps of 84, so row 2 lies 168 below row 0.
Point bar_position(int row) { return Point(Spot{-60, 0.72}) - Point{0, 84 * row}; }

}  // namespace

LYDailyMissionLayer::LYDailyMissionLayer() {
  handle_ = add(Sprite::create("pic/daily/r_rtn_normal.png"), {.anchor = kMiddleRight});
  hint_ = handle_->add(Sprite::create("pic/daily/r_elem_jj.png"),
                       {.anchor = {0.26, 0}, .visible = false});
  resetHandler();
  build_sheet();
}

void LYDailyMissionLayer::build_sheet() {
  // The starting pose equals the one resetMissonLayer returns to, so the first opening looks like
  // later ones.
  sheet_ = add(Layer::create(), {.at = closed_offset(), .scale = kClosedScale});
  const Node* backdrop = sheet_->add(Sprite::create("pic/daily/r_bg.png"), {.at = centre()});
  sheet_->add(Sprite::create("pic/daily/r_title_mission.png"), {.at = Spot{0, 0.82}});
  sheet_->add(Sprite::create("pic/daily/r_mission_reward_box.png"),
              {.at = Spot{220, 0.64}, .z = kFrameDepth});
  for (int row = 0; row < kMissionRows; ++row) {
    sheet_->add(Sprite::create(kSelectBar), {.at = bar_position(row)});
  }
  sheet_->add(Sprite::create("pic/daily/r_bar.png"), {.at = centre()});
  sheet_->add(Sprite::create("pic/daily/r_title_question.png"), {.at = Spot{-200, 0.5}});
  sheet_->add(Label::create("(至少答對8題才能抽獎)",
                            rimmed({.font = kUiFont, .size = 24, .colour = {255, 0, 100}})),
              {.at = centre() + Point{0, -15}});
  sheet_->add(Sprite::create("pic/daily/r_reward_box.png"),
              {.at = Spot{226, 0.325}, .z = kFrameDepth});
  sheet_->add(Menu::at_origin(kCloseButtonPriority))
      ->add(close_button(method(&LYDailyMissionLayer::onButtonClose)),
            {.at = centre() + backdrop->size().centre() - Point{10, 10}});
  // The rows have a layer of their own so that showMission can empty it without touching the fixed
  // art.
  missions_ = sheet_->add(Layer::create());
  quiz_ = sheet_->add(DailyQuiz::create(), {.z = kQuizDepth});
}

void LYDailyMissionLayer::on_enter() {
  on_reply(Command::kTakeDailyReward, &LYDailyMissionLayer::notification_707_callback);
  listen();
}

// Closed, the layer passes touches on so that what lies beneath still gets them; open, it keeps
// them.
void LYDailyMissionLayer::listen() {
  if (open_) return listen_for_touches(kOpenPriority, Touches::kSwallow);
  listen_for_touches(kClosedPriority, Touches::kPassOn);
}

// `open_` is read when the delay ends, not when this is called.
void LYDailyMissionLayer::resetTouchPriority() {
  set_touch_enabled(false);
  after(0.2f, &LYDailyMissionLayer::listen);
}

bool LYDailyMissionLayer::on_touch_began(const Touch& touch) {
  if (open_) {
    claim_reward_at(touch.location);
  } else if (handle_->contains(touch.location)) {
    dragging_ = true;
    // Stops a slide still under way from an earlier release, which would pull against the finger.
    handle_->stop_actions();
    changeHanderState(true);
  }
  return true;
}

void LYDailyMissionLayer::on_touch_moved(const Touch& touch) {
  // Positive when the finger has moved left of where it started; a pull to the right is ignored.
  const float pulled = touch.start.x - touch.location.x;
  if (!dragging_ || pulled <= 0) return;
  if (pulled < kPullToOpen) {
    // The handle lags more and more, as if on a spring.
    const float slack = (kPullToOpen - pulled) / kPullToOpen;
    // After a pull of 35 the slack is 0.9 and the handle follows at about 82% of the finger's
    // speed; at 175 it is 0.5 and the handle follows at about 35%.
    handle_->set_x(handle_->position().x + touch.delta().x * std::pow(slack, slack + 1));
    return;
  }
  // slide_handle clears `dragging_` at once, so further moves of the same finger, and its release,
  // do nothing and the sheet opens once.
  open_ = true;
  slide_handle(window_size().width + 200, method(&LYDailyMissionLayer::showMission));
}

void LYDailyMissionLayer::on_touch_ended(const Touch&) {
  if (dragging_) slide_handle(window_size().width);
}

void LYDailyMissionLayer::slide_handle(float x, const Callback& arrived) {
  dragging_ = false;
  handle_->run(
      sequence(ease_back_out(move_to(kSlideSeconds, {x, centre().y})), call([this, arrived] {
                 // The hint stays visible until the handle has come to rest.
                 changeHanderState(false);
                 arrived();
               })));
}

void LYDailyMissionLayer::resetHandler() {
  dragging_ = false;
  handle_->set_position(window_size().at(1, 0.5));
}

void LYDailyMissionLayer::showMission() {
  resetTouchPriority();
  missions_->remove_children();
  // The map points at draws that were just removed with their rows, so the two must be emptied
  // together.
  mission_draws_.clear();
  int row = 0;
  for (const auto& [mission, record] : store().getDaily().getMissions()) {
    // Missions beyond the third get neither a row nor an entry in `mission_draws_`, so they cannot
    // be tapped.
    if (row < kMissionRows) add_mission_row(mission, bar_position(row++));
  }
  // Ends a closing slide that may still be running, so that two moves do not compete for the
  // sheet.
  sheet_->stop_actions();
  sheet_->run(
      ease_exponential_out(spawn(move_to(kSlideSeconds, {0, 0}), scale_to(kSlideSeconds, 1))));
}

void LYDailyMissionLayer::add_mission_row(int mission, Point bar) {
  const LYDailyMission& daily = store().getDaily();
  // A mission without a reward still gets its row, with a default reward; missing texts become
  // empty.
  const DailyReward reward = daily.getMisstionReward(mission).value_or(DailyReward{});
  mission_draws_[mission] =
      missions_->add(LYLottery::create_with_reward(reward), {.at = {centre().x + 220, bar.y}});
  missions_->add(ui_label(daily.getMissionDescription(mission).value_or(""), 26),
                 {.at = bar + Point{-200, 0}, .anchor = kMiddleLeft});
  missions_->add(ui_label(daily.getMissionProgress(mission).value_or(""), 22),
                 {.at = bar + Point{190, 0}});
}

void LYDailyMissionLayer::resetMissonLayer() {
  // Must come before the new listening starts, or the closed layer would go on swallowing touches.
  open_ = false;
  resetTouchPriority();
  resetHandler();
  sheet_->stop_actions();
  sheet_->run(ease_exponential_in(
      spawn(move_to(kSlideSeconds, closed_offset()), scale_to(kSlideSeconds, kClosedScale))));
}

// The touch is compared directly with the draws' positions, which fits because the open sheet
// rests at the origin at full scale.
void LYDailyMissionLayer::claim_reward_at(Point point) {
  if (quiz_->lottery() && quiz_->lottery()->is_tapped_at(point)) return takeQuestionReward();
  for (const auto& [mission, draw] : mission_draws_) {
    if (draw->is_tapped_at(point)) return takeMissionReward(mission);
  }
}

void LYDailyMissionLayer::takeQuestionReward() {
  if (store().getDaily().getQuestionState() != RewardState::kTakeable) return;
  // The quiz is claimed as mission 0, the number by which the reply is told apart from a
  // mission's.
  net().http_707_get_take_dailyMission(user_id(), kClaimQuizReward, 0);
}

void LYDailyMissionLayer::takeMissionReward(int mission) {
  const auto reward = store().getDaily().getMisstionReward(mission);
  // Locked and already taken rewards are dropped here, so a tap on them sends nothing.
  if (!reward || reward->state != RewardState::kTakeable) return;
  net().http_707_get_take_dailyMission(user_id(), kClaimMissionReward, mission);
}

void LYDailyMissionLayer::notification_707_callback(const Notice& claimed) {
  const int mission = claimed.number;
  if (mission == 0) {
    if (LYLottery* draw = quiz_->lottery()) draw->startHandlerAnimation();
    return;
  }
  // Recorded before the animation, so a second tap sends no claim and the next opening shows the
  // reward as taken.
  store().getDaily().set_mission_state(mission, RewardState::kTaken);
  if (LYLottery* draw = entry_or_empty(mission_draws_, mission)) {
    // The draw takes the indicator down itself, once it has finished counting the amount.
    GWLoading::showLoading();
    draw->startHandlerAnimation();
  }
}

}  // namespace heartroom
