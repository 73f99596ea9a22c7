/*
 * Handles what task lists have in common: showing plates, opening a box for the tapped task and
 * acting on the answer. Subclasses supply the plates and the steps for taking a task, going out
 * and refreshing. The selected task links the two halves: opening a box sets it, and closing the
 * box clears it, so an answer with no selection is ignored.
 */
#include "work/TaskListBase.h"

#include <algorithm>
#include <utility>

#include "core/LYDataManager.h"
#include "core/tutorial_keys.h"
#include "dressing/shop/LYGuangJieLayer.h"
#include "room/LYMainScene.h"
#include "room/animated_sprite.h"
#include "utils/TKAppUtils.h"

namespace heartroom {
namespace {

constexpr int kFewestPartsToGoOut = 3;
constexpr int kRefreshDepth = 100;
constexpr int kRefreshFrames = 5;
constexpr float kRefreshFrameSeconds = 0.1f;

}  // namespace

TaskListBase::TaskListBase(Wording wording, Point refresh_button_place) : wording_(wording) {
  // Added once in the constructor and outside the plate menu, so rebuilding the plates neither
  // removes nor doubles the button.
  add_refresh_button(refresh_button_place);
}

const Records<LYTaskItem>& TaskListBase::tasks() {
  return store().getTasks().get_pet_tasks(store().get_current_manpet_id());
}

void TaskListBase::go_to_shop() { director().replace(LYGuangJieLayer::scene(), kLeave); }

void TaskListBase::add_refresh_button(Point place) {
  constexpr char kPicture[] = "pic/task/rw_btn_refresh_0.png";
  const auto button =
      MenuItem::create(kPicture, kPicture, method(&TaskListBase::on_menuitem_refresh));
  button->add(looping_sprite(TKAppUtils::animationWithPics(
                  "pic/task/rw_btn_refresh_%d.png", kRefreshFrames, 1, kRefreshFrameSeconds)),
              {.at = button->size().centre()});
  add(Menu::create({button}), {.at = place, .z = kRefreshDepth});
}

void TaskListBase::on_enter() {
  LYBaseScene::on_enter();
  init_contant();
  show_request_errors();
  // The notice carries a position in the list, whereas a tapped plate carries a task id in its
  // tag.
  observe(tutorial::kTapFirstTask, [this](const Notice& index) {
    log_line("index ==== %d", index.number);
    goto_menuitem_task(index.number);
  });
}

void TaskListBase::on_menuitem_back() { director().replace(LYMainScene::scene(), kLeave); }

void TaskListBase::init_contant() {
  // Called again after a refresh, so the old menu must go first or both sets of plates would be
  // shown. On the first call there is none yet.
  if (plates_) plates_->remove_from_parent();
  plates_ = add(Menu::create());
  add_plates(*plates_);
}

void TaskListBase::on_menuitem_task(MenuItem& plate) { open_plate_box(plate.tag()); }

void TaskListBase::open_plate_box(int task_id) {
  const auto task = std::ranges::find(tasks(), task_id, &LYTaskItem::getTask_id);
  // Zero means no task here, and an id that is not in the list opens nothing.
  if (task_id == 0 || task == tasks().end()) return;
  selected_task_ = *task;
  if (selected_task_->getTask_status() == TaskStatus::kUnderWay) {
    add(LYMessageBox::create_with_message(wording_.go_out_question, this, LY_AVATAR_TYPE::kWinking,
                                          LY_BUTTON_TYPE::kGoOut));
  } else {
    add(LYMessageBox::create_with_message(selected_task_->getTalk(), this, LY_AVATAR_TYPE::kWaving,
                                          LY_BUTTON_TYPE::kTaskHint));
  }
}

bool TaskListBase::close_plate_box() {
  LYMessageBox::clean_box();
  // Reports whether a task was selected and clears it in one step, so a second call returns false.
  return std::exchange(selected_task_, nullptr) != nullptr;
}

void TaskListBase::message_box_did_selected_button(LY_BUTTON_TYPE type, LY_BUTTON_TAGS tag) {
  // Keeps its own reference, because close_plate_box empties selected_task_ before the task is
  // used below.
  const Ref<LYTaskItem> task = selected_task_;
  if (!close_plate_box() || tag != LY_BUTTON_TAGS::kBegin) return;
  if (type == LY_BUTTON_TYPE::kTaskHint) {
    // A hint box belongs to a task not yet under way, so its answer takes the task. The other box
    // goes out, which needs at least three dress parts: two bring up the notice instead.
    take_task(*task);
  } else if (store().get_current_manpet_dress_count() >= kFewestPartsToGoOut) {
    go_out(task->getTask_id());
  } else {
    GWMessageBox::show(wording_.underdressed, {.delegate = this});
  }
}

void TaskListBase::message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                                   GW_BUTTON_TAGS) {
  box->animation_out();
  // The button tag is ignored, so any answer to a notice leads to the shop.
  if (type == GW_BUTTON_TYPE::kNotice) go_to_shop();
}

}  // namespace heartroom
