/*
 * Plays the tutorial through the interface: it looks for the hand on screen, turns its fingertip
 * into a window point and taps there. The lessons wait for the scenes they expect, read a hint or
 * follow hands, and stop where the next lesson can begin. learn_until strings them together by the
 * player's level, read afresh from the shared player() after each one. unlock_starter records the
 * companion whose room come_back enters after a restart.
 */
#include "tests/tutorial/Pupil.h"

#include "core/LYDataManager.h"
#include "dressing/shop/LYGuangJieLayer.h"
#include "entry/hub/LYChooseLayer.h"
#include "games/base/LYGameBaseScene.h"
#include "room/LYMainScene.h"
#include "room/achievements/LYAchievementScene.h"
#include "room/level/LYLevelUp.h"
#include "story/player/LYStoryScene.h"
#include "tests/support/game_steps.h"
#include "tutorial/LYYDTaskScene.h"
#include "tutorial/YDStoryScene.h"

namespace heartroom {
namespace {

/// In the hand's picture.
constexpr Point kFingertip{120, 94};
// A tap that comes too early leaves a hint up, so read_hint lets this much time pass first.
constexpr float kLongestHintSeconds = 2.1f;
/// Lists slide in and cards unfold.
constexpr float kSettleSeconds = 0.8f;
// With 0.3 seconds after each tap this allows about a minute of story before read_to_next_choice
// gives up.
constexpr int kMostStoryTaps = 200;
constexpr char kTakeButton[] = "ui_btn_take_normal.png";

int level() { return player().getLevel(); }

}  // namespace

// Hands are known by the start of their frame name, in whatever layer they lie. fingertip counts
// on the latest one being first.
std::vector<Node*> Pupil::hands() const {
  return find_all([](Node& node) {
    const auto* sprite = dynamic_cast<Sprite*>(&node);
    return sprite && sprite->frame().name.starts_with("yd_shou");
  });
}

Point Pupil::fingertip(int hands_back) {
  // Waits for one hand only, so a caller that passes hands_back must know that the earlier hands
  // are out; at() throws otherwise.
  wait_until([this] { return shows_hand() && !director().is_changing_scene(); }, "a hand");
  const auto& hand = static_cast<Sprite&>(*hands().at(hands_back));
  // A flipped hand has its fingertip mirrored: in a picture 200 wide, x = 120 becomes 80.
  return hand.to_window(
      {hand.is_flipped_x() ? hand.width() - kFingertip.x : kFingertip.x, kFingertip.y});
}

void Pupil::photograph(const std::string& step) {
  // The level keeps repeated steps apart: shop-1 is photographed both at level 1 and at level 2.
  if (takes_pictures_) screenshot(format("tutorial-%d-%s", level(), step.c_str()));
}

// The step merely names the screenshot. What is tapped depends on the hand alone.
void Pupil::follow_hand(const std::string& step, int hands_back) {
  const Point target = fingertip(hands_back);
  run_for(kSettleSeconds);
  photograph(step);
  tap(target);
  settle();
}

void Pupil::read_hint(const std::string& picture) {
  wait_for_picture(picture + ".png");
  run_for(kLongestHintSeconds);
  photograph(picture);
  tap(centre());
}

void Pupil::come_back() {
  log_in_as_guest(static_cast<int>(window_size().width));
  enter_room(companion_);
}

void Pupil::unlock_starter(int companion) {
  companion_ = companion;
  read_hint("yd_chooselayer1");
  // Both starters have a hand, and the one at 101 came out first, so it is one back from the
  // latest.
  follow_hand("starters", companion == 101 ? 1 : 0);
  run_for(kSettleSeconds);
  photograph("details");
  tap_picture("xq_jiesuo_normail.png");
  // Until the two starter hands have made way for a single one, the next follow_hand could aim at
  // an old target.
  wait_until([this] { return hands().size() == 1; }, "the hand to point at him");
}

void Pupil::choose_companion(int companion) {
  unlock_starter(companion);
  follow_hand("enter-room");
  wait_for<LYMainScene>();
}

void Pupil::play_first_story() {
  read_hint("yd_main_qingjing");
  follow_hand("story-button");
  read_hint("yd_qingjing_bianshen");
  for (const char* step : {"series-tab", "chapter-card", "start-button"}) follow_hand(step);
  finish_first_story();
}

bool Pupil::read_to_next_choice() {
  wait_for<LYStoryScene>();
  // Ends at a choice, at the level-up that closes the story, or when the taps run out.
  for (int taps = 0; level() == 0 && !find<YDStoryScene>() && taps < kMostStoryTaps; ++taps) {
    tap(window_size().at(0.5, 0.3));
    run_for(0.3f);
  }
  return find<YDStoryScene>() != nullptr;
}

void Pupil::finish_first_story() {
  while (read_to_next_choice()) {
    follow_hand("choice");
    // Without this wait the loop would find the same choice again and look for its hand twice.
    wait_until([this] { return !find<YDStoryScene>(); }, "the choice to be taken");
  }
  wait_for<LYLevelUp>();
}

void Pupil::take_level_up() {
  wait_for<LYLevelUp>();
  wait_for_picture(kTakeButton);
  run_for(kSettleSeconds);
  photograph("level-up");
  tap_picture(kTakeButton);
  run_for(kSettleSeconds);
  photograph("reward");
}

void Pupil::take_first_gift() {
  take_level_up();
  tap_text("收衣服喲");
}

void Pupil::walk_to_work() {
  read_hint("yd_main_renwu");
  follow_hand("task-button");
  wait_for<LYYDTaskScene>();
}

void Pupil::follow_hand_through_shop() {
  follow_hand("take-task");
  photograph("task-offer");
  confirm_box();
  wait_for<LYGuangJieLayer>();
  // The seventh tap is on the save button. Its message box is left to the caller, so a test can
  // make the save fail and follow shop-7 again.
  for (int step = 1; step <= 7; ++step) follow_hand(format("shop-%d", step));
}

void Pupil::dress_for_task() {
  follow_hand_through_shop();
  confirm_box("保存成功");
  wait_for<LYYDTaskScene>();
}

void Pupil::go_out() {
  follow_hand("go-out");
  confirm_box("確定穿成這樣去打工嗎?");
}

void Pupil::take_wages() {
  take_level_up();
  tap_text("收錢了~");
  wait_for<LYYDTaskScene>();
}

void Pupil::pass_quiz() {
  take_level_up();
  tap_text("C. A B 都對");
  tap_text("我知道了");
  wait_for<LYMainScene>();
}

void Pupil::win_the_game_pointed_at() {
  read_hint("yd_mainscene2");
  follow_hand("bubbles");
  confirm_box("次玩該遊戲");
  wait_for<LYGameBaseScene>();
  win_game(*this, kLiveEating);
}

void Pupil::start_sleep_game() {
  read_hint("yd_mainscene2");
  tap_picture("m_shuijiao.png");
  confirm_box();
  wait_for<LYGameBaseScene>();
}

void Pupil::walk_to_achievements() {
  wait_for<LYMainScene>();
  follow_hand("back-button");
  wait_for_hub();
  follow_hand("achievements-entry");
  wait_for<LYAchievementScene>();
}

void Pupil::take_achievement() {
  // Counted before the tap, because an earlier attempt may have sent a 601 already.
  const int claims = wire().count(601);
  follow_hand("take-button");
  wait_until([&] { return wire().count(601) > claims; }, "the reward to be claimed");
  settle();
}

void Pupil::play_level() {
  switch (level()) {
    case 0:
      play_first_story();
      return take_first_gift();
    case 1:
    case 2:
      // Level 2 normally begins at the task's plate, where take_wages ended. Only after a restart
      // does it begin in the room, as level 1 does.
      if (find<LYMainScene>()) walk_to_work();
      dress_for_task();
      go_out();
      // go_out has raised the level by now: work begun at level 1 arrives here as 2 and earns
      // wages, work begun at level 2 arrives as 3 and meets the quiz.
      return level() == 2 ? take_wages() : pass_quiz();
    case 3:
      win_the_game_pointed_at();
      take_level_up();
      wait_for<LYMainScene>();
      return;
    default:
      walk_to_achievements();
      take_achievement();
      take_level_up();
      wait_for_hub();
  }
}

void Pupil::learn_until(int goal) {
  for (int from = level(); from < goal; ++from) {
    // Each round must gain exactly one level. A failed assertion leaves this method but not the
    // calling test.
    ASSERT_EQ(level(), from);
    play_level();
  }
  ASSERT_EQ(level(), goal);
}

}  // namespace heartroom
