/*
 * Runs the tutorial's version of the task list, narrowed to the plate of the current lesson.
 * Taking the task changes its status locally and leads to the shop. Going out sends a tutorial
 * step, and its reply finishes the lesson and replaces the scene with the run. reported_task_id_
 * carries the lesson from the request to the reply.
 */
#include "tutorial/LYYDTaskScene.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "core/tutorial_keys.h"
#include "entry/layout.h"
#include "tutorial/YDTaskScene.h"
#include "widgets/GWLoading.h"
#include "work/LYRunLoadingLayer.h"
#include "work/task_plate.h"

namespace heartroom {
namespace {

constexpr int kOverlayDepth = 50;
constexpr Spot kRefreshButton{170, 0.05};
constexpr double kPlateAboveCentre = 0.31;
constexpr TaskPlateStyle kPlateStyle{
    .title_outline = {255, 0, 255}, .under_way_frame_seconds = 0.3f, .highlights_under_way = false};

}  // namespace

LYYDTaskScene::LYYDTaskScene()
    : TaskListBase(
          {.go_out_question = "確定穿成這樣去打工嗎?", .underdressed = "至少要穿三件衣服喲~"},
          kRefreshButton) {
  // The step decides which guide, if any, lies over the list; its number is handed on as the
  // guide's index.
  const tutorial::TaskStep step = tutorial::begin_task_list();
  if (step != tutorial::TaskStep::kNone) {
    add(YDTaskScene::create_with_index(static_cast<int>(step)), {.z = kOverlayDepth});
  }
}

void LYYDTaskScene::on_enter() {
  // Set before the base class enters, because add_plates compares tasks with this id.
  store().setCurrent_task_id(tutorial::lesson_task_id());
  TaskListBase::on_enter();
  on_reply(Command::kTutorialStep, &LYYDTaskScene::notification_http_912);
}

void LYYDTaskScene::add_plates(Menu& menu) {
  log_line("cur_task_id == %d", store().getCurrent_task_id());
  for (const auto& task : tasks()) {
    // Tasks of other ids get no plate, so an id that is not in the list leaves the menu without
    // one.
    if (task->getTask_id() != store().getCurrent_task_id()) continue;
    menu.add(task_plate(*task, method(&LYYDTaskScene::on_menuitem_task), kPlateStyle),
             {.at = window_size().at(0, kPlateAboveCentre)});
  }
}

// The index is not needed, since the lesson's plate is the one on show.
void LYYDTaskScene::goto_menuitem_task(std::size_t) { open_plate_box(tutorial::lesson_task_id()); }

void LYYDTaskScene::take_task(LYTaskItem& task) {
  task.setTask_status(TaskStatus::kUnderWay);
  go_to_shop();
}

void LYYDTaskScene::go_out(int task_id) {
  log_line("XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX");
  // Kept because the reply handler receives no arguments and has to know which lesson to finish.
  reported_task_id_ = task_id;
  GWLoading::showLoading();
  // The first lesson is sent as step 1 and any other task as step 2.
  net().http_912_guid(task_id == tutorial::kFirstTaskId ? 1 : 2);
}

void LYYDTaskScene::notification_http_912() {
  // Progress is recorded here and not in go_out, so a request without a reply leaves the lesson
  // unfinished.
  if (reported_task_id_ == tutorial::kFirstTaskId) tutorial::finish_first_lesson();
  if (reported_task_id_ == tutorial::kSecondTaskId) tutorial::finish_second_lesson();
  director().replace(LYRunLoadingLayer::scene(LYRunLoadingLayer::kTutorialRun));
  update_display();
}

}  // namespace heartroom
