/*
 * Runs one guide step, chosen by index from a table that holds its hint picture, hand, touch
 * areas, optional tip and action. Where there is a hint, touches go to dismissing it, and the hand
 * follows once that succeeds; without one the hand is there from construction. From then on a
 * touch in one of the step's areas runs the action and returns the step's verdict, and other
 * touches are claimed.
 */
#include "tutorial/YDMainScene.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/tutorial_keys.h"

namespace heartroom {
namespace {

using Overlay = TutorialOverlay;

constexpr Overlay::Area kStoryButton[] = {{{175, -285, 120, 130}, Overlay::kWithRightEdge}};
constexpr Overlay::Area kTaskButton[] = {{{175, -396.8, 110, 112}, Overlay::kWithRightEdge}};
constexpr Overlay::Area kBubbles[] = {
    {{-195, 145, 110, 110}}, {{-155, 265, 110, 110}}, {{55, 255, 110, 110}}, {{95, 145, 110, 110}}};
constexpr Overlay::Area kBackButton[] = {{{-300, -568, 110, 90}, Overlay::kWithLeftEdge}};

void open_chapter_list() {
  tutorial::write({{tutorial::kChapterListOver, false}});
  director().replace(screens().chapter_list_scene(), Transition::fade(0.8f));
}

// The task id is stored before the event is posted, so a receiver that reads the store finds the
// lesson's task.
void open_lesson() {
  const int task_id = tutorial::lesson_task_id();
  store().setCurrent_task_id(task_id);
  post(task_id == tutorial::kFirstTaskId ? tutorial::kGoToFirstTask : tutorial::kGoToSecondTask);
}

void expect_game_report() { tutorial::write({{tutorial::kGameReported, false}}); }

void arm_achievement_step() {
  tutorial::write(
      {{tutorial::kAchievementStepArmed, true}, {tutorial::kAchievementStepOver, false}});
}

}  // namespace

struct YDMainScene::Step {
  const char* hint = nullptr;
  float reading_seconds = 0;
  Hand hand;
  std::span<const Area> areas;
  std::optional<Tip> tip;
  // Called without a null check, so each row must set it.
  void (*on_hit)();
  // Rows whose action only writes flags pass the touch on; those that change the scene or post an
  // event claim it.
  Verdict verdict;
};

const YDMainScene::Step* YDMainScene::find_step(int index) {
  // Static, because the overlay keeps a pointer into the table.
  static constexpr std::array<Step, 4> kSteps = {{
      {.hint = "pic/yindao/yd_main_qingjing.png",
       .reading_seconds = 2.0f,
       .hand = {.at = {110, 0.22}, .rotation = -15, .drift = kWithRightEdge},
       .areas = kStoryButton,
       .tip = Tip{.frame = {125, 0.38}, .arrow = {180, 0.355}, .drift = kWithRightEdge},
       .on_hit = open_chapter_list,
       .verdict = Verdict::kClaim},
      {.hint = "pic/yindao/yd_main_renwu.png",
       .reading_seconds = 2.0f,
       .hand = {.at = {110, 0.11}, .rotation = -15, .drift = kWithRightEdge},
       .areas = kTaskButton,
       .tip = Tip{.frame = {125, 0.275}, .arrow = {180, 0.25}, .drift = kWithRightEdge},
       .on_hit = open_lesson,
       .verdict = Verdict::kClaim},
      {.hint = "pic/yindao/yd_mainscene2.png",
       .reading_seconds = 1.5f,
       .hand = {.at = {-100, 0.65}, .rotation = -60, .flipped = true},
       .areas = kBubbles,
       .on_hit = expect_game_report,
       .verdict = Verdict::kPass},
      {.hand = {.at = {-185, 0.17}, .rotation = 140, .drift = kWithLeftEdge},
       .areas = kBackButton,
       .on_hit = arm_achievement_step,
       .verdict = Verdict::kPass},
  }};
  // Steps count from 1: 1 gives the first row, 4 the last, while 0 and 5 give null.
  return index >= 1 && index <= std::ssize(kSteps) ? &kSteps[index - 1] : nullptr;
}

YDMainScene::YDMainScene(int index) : TutorialOverlay(kBeforePanels), step_(find_step(index)) {
  if (!step_) return;
  if (step_->hint) {
    creatImage(step_->hint, step_->reading_seconds);
  } else {
    creatShou();
  }
}

void YDMainScene::creatShou() {
  add_hand(step_->hand);
  ready_ = true;
}

YDMainScene::Verdict YDMainScene::judge(const Touch& touch) {
  if (!ready_) {
    // The dismissing touch is claimed too, so it cannot also hit the button. If nothing is
    // dismissed, the next touch tries again.
    if (dismiss_hint()) creatShou();
    return Verdict::kClaim;
  }
  if (std::ranges::any_of(step_->areas, [&](const Area& area) { return area.contains(touch); })) {
    step_->on_hit();
    return step_->verdict;
  }
  if (step_->tip) creatTishi(*step_->tip);
  return Verdict::kClaim;
}

}  // namespace heartroom
