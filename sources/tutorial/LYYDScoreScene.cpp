/*
 * Shows a fixed result for the current lesson, adds a share button and puts the level-up on top.
 * The task id in the store drives both the pay and the choice of level-up, and celebrating changes
 * that id, so the result has to be filled in first. The notice that the reward was taken then
 * replaces the scene: level 2 leads to the next task list, level 3 to the main scene.
 */
#include "tutorial/LYYDScoreScene.h"

#include "core/LYDataManager.h"
#include "core/tutorial_keys.h"
#include "entry/layout.h"
#include "room/LYMainScene.h"
#include "room/level/LYLevelUp.h"
#include "social/LYShareLayer.h"
#include "tutorial/LYYDTaskScene.h"

namespace heartroom {
namespace {

constexpr Spot kShareButton{-200, 0.85};
constexpr Spot kShareDialog{0, 0.6};
constexpr int kLevelUpDepth = 2001;
constexpr int kLessonExp = 200;
constexpr auto kToNextStep = Transition::fade(0.5f);

// The first lesson pays 3000, the second 450, and any other id 1000.
int lesson_coins(int task_id) {
  if (task_id == tutorial::kFirstTaskId) return 3000;
  return task_id == tutorial::kSecondTaskId ? 450 : 1000;
}

void move_on_to_second_lesson() {
  tutorial::finish_first_lesson();
  store().setCurrent_task_id(tutorial::kSecondTaskId);
}

void openGoRenWuYD() {
  // The level-up has already done this when it was shown; repeating it leaves the same task id in
  // the store.
  move_on_to_second_lesson();
  director().replace(LYYDTaskScene::scene(), kToNextStep);
}

void openGame() {
  tutorial::finish_second_lesson();
  director().replace(LYMainScene::scene(), kToNextStep);
}

}  // namespace

void LYYDScoreScene::on_enter() {
  ScoreScreenBase::on_enter();
  show_request_errors();
  // Both observers are in place before the level-up is added, so its reward notice finds a
  // listener.
  observe(tutorial::kLevel2RewardTaken, &openGoRenWuYD);
  observe(tutorial::kLevel3RewardTaken, &openGame);
  init_contant({.status = TaskStatus::kRatedS,
                .coin = lesson_coins(store().getCurrent_task_id()),
                .exp = kLessonExp,
                .mood = kMoodNeutral});
  add_share_button();
  celebrate_lesson();
}

void LYYDScoreScene::add_share_button() {
  add(Menu::create(
          {MenuItem::create("pic/manLayer/m_fenxiang_on.png", "pic/manLayer/m_fenxiang_off.png",
                            method(&LYYDScoreScene::on_menuitem_share))}),
      {.at = kShareButton});
}

void LYYDScoreScene::on_menuitem_share() { add(LYShareLayer::create(), {.at = kShareDialog}); }

void LYYDScoreScene::celebrate_lesson() {
  if (store().getCurrent_task_id() == tutorial::kFirstTaskId) {
    // This changes the id that was just tested. The second lesson's test sits in the else branch,
    // so one visit cannot show both level-ups.
    move_on_to_second_lesson();
    add(LYLevelUp::for_level(2), {.z = kLevelUpDepth});
  } else if (store().getCurrent_task_id() == tutorial::kSecondTaskId) {
    add(LYLevelUp::for_level(3), {.z = kLevelUpDepth});
    // With the id cleared, another call would celebrate nothing.
    store().setCurrent_task_id(0);
  }
}

}  // namespace heartroom
