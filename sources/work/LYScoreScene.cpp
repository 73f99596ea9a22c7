/*
 * Fills the shared score screen from the stored rewards, or from neutral defaults when there are
 * none. The current task id is cleared on a request error and on leaving.
 */
#include "work/LYScoreScene.h"

#include "core/LYDataManager.h"
#include "room/level/LYLevelUp.h"

namespace heartroom {
namespace {

void forget_current_task() { store().setCurrent_task_id(0); }

}  // namespace

void LYScoreScene::on_enter() {
  ScoreScreenBase::on_enter();
  show_request_errors({.also = &forget_current_task});
  init_contant(store().getTask_rewards().value_or(TaskRewards{.mood = kMoodNeutral}));
  LYLevelUp::show_if_due(*this);
}

void LYScoreScene::on_exit() {
  forget_current_task();
  ScoreScreenBase::on_exit();
}

}  // namespace heartroom
