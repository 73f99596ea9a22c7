/*
 * Runs the work task list: taking a task, going out on it and paying for a refresh. Questions are
 * asked through message boxes whose type tells the shared answer handler which purchase was
 * confirmed. Requests show the loading indicator, and their replies come back through the handlers
 * registered on entry: a taken task leads to the shop, a refresh rebuilds the plates, and bought
 * energy updates the display.
 */
#include "work/LYTaskScene.h"

#include <algorithm>
#include <cinttypes>
#include <utility>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "core/settings_keys.h"
#include "entry/energy/energy_purchase.h"
#include "widgets/GWLoading.h"
#include "work/LYRunLoadingLayer.h"
#include "work/task_plate.h"

namespace heartroom {
namespace {

constexpr GW_BUTTON_TYPE kAskToRefresh = GW_BUTTON_TYPE::kQuestion;
constexpr GW_BUTTON_TYPE kAskToBuyEnergy{2002};
constexpr int kTaskEnergy = 10;
constexpr std::int64_t kSecondRefreshCoins = 500;
/// Already more than any purse holds.
constexpr int kMostDoublings = 32;

int refreshes_made() { return store().current_manpet()->getTask_refresh_times(); }

/// The day's first refresh is free; from the second on the price doubles.
std::int64_t refresh_price() {
  if (refreshes_made() <= 0) return 0;
  // One refresh made gives 500, two give 1000 and three give 2000. The cap keeps the shift within
  // 64 bits, as 500 shifted by 32 is about 2.1 trillion.
  return kSecondRefreshCoins << std::min(refreshes_made() - 1, kMostDoublings);
}

void buy_refresh() {
  // std::cmp_less compares by value, so a difference in signedness between the two numbers cannot
  // distort the result.
  if (std::cmp_less(player().getCoin(), refresh_price())) {
    GWMessageBox::show("金幣不夠了喲,親愛的~");
    return;
  }
  GWLoading::showLoading();
  net().http_705_refresh_task(user_id(), store().get_current_manpet_id());
}

void set_shop_returns_here(bool returns) {
  settings().set(setting::kShopFromTasks, returns);
  settings().flush();
}

}  // namespace

LYTaskScene::LYTaskScene()
    : TaskListBase({.go_out_question = "確定穿這樣出門嗎?", .underdressed = "不穿衣服不能出門哦!"},
                   window_size().at(1, 0.055) - Point{150, 0}) {
  // The flag stays set when the player goes on to the shop. In this class, only the way back
  // through on_menuitem_back clears it.
  set_shop_returns_here(true);
  enable_back_key_soon();
}

void LYTaskScene::on_enter() {
  TaskListBase::on_enter();
  on_reply(Command::kTakeTask, &LYTaskScene::notification_701_callback);
  on_reply(Command::kRefreshTasks, &LYTaskScene::notification_705_callback);
  on_reply(Command::kBuyEnergy, &LYTaskScene::notification_101_callback);
}

void LYTaskScene::on_menuitem_back() {
  set_shop_returns_here(false);
  TaskListBase::on_menuitem_back();
}

void LYTaskScene::keyBackClicked() {
  // With a task box open, the back key closes just the box; the next press leaves the screen.
  if (!close_plate_box()) on_menuitem_back();
}

void LYTaskScene::add_plates(Menu& menu) {
  for (const auto& task : tasks()) {
    // Building the plates also restores the current task id from the list, so it is right after
    // each rebuild.
    if (task->getTask_status() == TaskStatus::kUnderWay) {
      store().setCurrent_task_id(task->getTask_id());
    }
    menu.add(task_plate(*task, method(&LYTaskScene::on_menuitem_task)));
  }
  menu.align_in_column(0);
}

void LYTaskScene::goto_menuitem_task(std::size_t index) {
  if (index < tasks().size()) open_plate_box(tasks()[index]->getTask_id());
}

void LYTaskScene::take_task(LYTaskItem& task) {
  // Exactly 10 energy is enough. Below that no request is sent, and the box offers a purchase
  // instead.
  if (player().getEnergy() < kTaskEnergy) {
    GWMessageBox::show("體力不足~,是否夠買體力!", {.type = kAskToBuyEnergy, .delegate = this});
    return;
  }
  GWLoading::showLoading();
  net().http_701_take_task(user_id(), store().get_current_manpet_id(), task.getTask_id());
}

void LYTaskScene::go_out(int task_id) { director().replace(LYRunLoadingLayer::scene(task_id)); }

void LYTaskScene::on_menuitem_refresh() {
  log_line("LYTaskScene::on_menuitem_refresh");
  // Before any refresh this announces number 1 at a price of 0.
  GWMessageBox::show(
      format("今日第%d次刷新任務,需花費%" PRId64 "金幣", refreshes_made() + 1, refresh_price()),
      {.type = kAskToRefresh, .delegate = this});
}

void LYTaskScene::message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                                  GW_BUTTON_TAGS tag) {
  TaskListBase::message_box_did_selected_button(box, type, tag);
  // The base call comes first so that the box is dismissed whichever button was pressed.
  if (tag != GW_BUTTON_TAGS::kYes) return;
  if (type == kAskToBuyEnergy) buy_energy();
  if (type == kAskToRefresh) buy_refresh();
}

void LYTaskScene::notification_705_callback() {
  update_display();
  // The old task may be gone after a refresh. The id is cleared before the rebuild because
  // add_plates sets it again if a task is under way; clearing it afterwards would lose that.
  store().setCurrent_task_id(0);
  init_contant();
}

}  // namespace heartroom
