/*
 * Shows the achievement rows of one group in a table, with a row of tabs to change the group and a
 * pulse on each tab whose group still has a reward to take. The constructor builds the tabs and
 * the table first, because show_group() then fills both from the store. Replies and request errors
 * are heard from on_enter() onwards. The reply to a taken reward redraws the scene and, while the
 * tutorial step is due, sends the step report. The reply to that report ends the step and lays the
 * level-up over the scene.
 */
#include "room/achievements/LYAchievementScene.h"

#include <array>

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "core/tutorial_keys.h"
#include "entry/layout.h"
#include "room/achievements/LYAchievementCell.h"
#include "room/level/LYLevelUp.h"
#include "room/retry_box.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kBoardDepth = 10;
constexpr int kOverlayDepth = 50;
constexpr int kOverlayTag = 69905;
constexpr int kCloseDepth = 2000;
constexpr int kPulseTag = 1;
constexpr int kGraduationLevel = 5;
constexpr int kTakeButtonOverlay = 2;

struct Tab {
  ACHIEVEMENT_GROUP_KEY group;
  const char* normal;
  const char* selected;
};

constexpr std::array<Tab, 3> kTabs{{
    {ACHIEVEMENT_GROUP_KEY::kCoins, "pic/achievement/cj_button_coin_normal.png",
     "pic/achievement/cj_button_coin_selected.png"},
    {ACHIEVEMENT_GROUP_KEY::kEnergy, "pic/achievement/cj_button_energy_normal.png",
     "pic/achievement/cj_button_energy_selected.png"},
    {ACHIEVEMENT_GROUP_KEY::kDiamonds, "pic/achievement/cj_button_diamond_normal.png",
     "pic/achievement/cj_button_diamond_selected.png"},
}};

// Tells apart the two requests of the tutorial step when one of them fails. While the first coin
// row is not yet taken, the failure is put down to the take itself; after that, to the step report
// that follows it. An empty group counts as not taken.
bool is_first_row_taken() {
  const auto& rows = store().getAchievements().group(ACHIEVEMENT_GROUP_KEY::kCoins);
  return !rows.empty() && rows.front()->getStatus() == LYACHIEVE_STATUS::kTaken;
}

}  // namespace

Ref<Scene> LYAchievementScene::scene(ACHIEVEMENT_GROUP_KEY group) {
  return Scene::create(create_with_achieve_group(group));
}

Ref<LYAchievementScene> LYAchievementScene::create_with_achieve_group(ACHIEVEMENT_GROUP_KEY group) {
  return make<LYAchievementScene>(group);
}

LYAchievementScene::LYAchievementScene(ACHIEVEMENT_GROUP_KEY group) : group_(group) {
  const Node* plate =
      add(Sprite::create("pic/achievement/cj_plate.png"), {.at = centre(), .z = kBoardDepth});
  add_tabs();
  add_table(plate->height());
  show_group(group);
  add(Menu::at_origin(), {.z = kCloseDepth})
      ->add(close_button(method(&LYAchievementScene::on_menuitem_back)), {.at = Spot{280, 0.862}});
  // The tabs share one menu as their parent, so turning off touches on that parent stops all
  // three, whichever group is open.
  if (tutorial::is_achievement_step_due()) {
    add(screens().achievements_overlay(kTakeButtonOverlay),
        {.z = kOverlayDepth, .tag = kOverlayTag});
    // The overlay's tap area reaches onto the tabs, but could not lead back from another group.
    tabs_.at(group)->parent()->set_touch_enabled(false);
  }
  enable_back_key_soon();
}

void LYAchievementScene::add_tabs() {
  Menu* menu = add(Menu::create(), {.at = Point(Spot{-3, 0.8}) - Point{0, 40}, .z = kBoardDepth});
  for (const Tab& tab : kTabs) {
    // The selected picture is passed a second time as the disabled look, since show_group() marks
    // the open group by disabling its tab.
    tabs_[tab.group] =
        menu->add(MenuItem::create(tab.normal, tab.selected, tab.selected,
                                   [this, group = tab.group] { on_tab_tapped(group); }));
  }
  menu->align_in_row(0.1f);
}

void LYAchievementScene::add_table(float plate_height) {
  const Size cell_size = LYAchievementCell::get_cell_size();
  const Size view{cell_size.width, plate_height - 300};
  // The callbacks read rows_ whenever the table asks, so a change of group needs only new rows and
  // a reload, not a new table.
  const TableView::Rows rows{
      .cell_size = cell_size,
      .count = [this] { return static_cast<int>(rows_.size()); },
      .fill =
          [this](Node& cell, int index) {
            log_line("idx === %d", index);
            cell.add(make<LYAchievementCell>(*rows_[index]));
          },
      .touched = [](int) { log_line("LYAchievementScene::tableCellTouched."); },
  };
  // Taking off half the view's size centres the table 65 below the middle: a view of 600 by 500
  // starts 300 to the left of that middle and 315 below it.
  table_ = add(TableView::create(view, rows),
               {.at = centre() - Point{0, 65} - view.centre(), .z = kBoardDepth});
}

void LYAchievementScene::on_enter() {
  LYBaseScene::on_enter();
  GWLoading::stop();
  store().clear_news(kAchievementNews);
  set_untaken_status();
  on_request_error(method(&LYAchievementScene::notification_http_error));
  on_reply(Command::kTakeAchievement, &LYAchievementScene::notification_601_callback);
  on_reply(Command::kTutorialStep, &LYAchievementScene::notification_912_chengjiu);
}

// Also serves to redraw the open group after a reward, so it leaves scrolling to on_tab_tapped(),
// which wants the start of the list only for a new group.
void LYAchievementScene::show_group(ACHIEVEMENT_GROUP_KEY group) {
  group_ = group;
  for (const auto& [tab_group, tab] : tabs_) tab->set_enabled(tab_group != group);
  rows_ = store().getAchievements().group(group);
  table_->reload();
}

void LYAchievementScene::on_tab_tapped(ACHIEVEMENT_GROUP_KEY group) {
  if (group != group_) {
    show_group(group);
    table_->scroll_to_start();
  }
  set_untaken_status();
}

void LYAchievementScene::set_untaken_status() {
  for (const Tab& tab : kTabs) {
    MenuItem* item = tabs_.at(tab.group);
    // The old pulse goes first, or repeated calls would pile up copies on the same tab.
    item->remove_child(kPulseTag);
    if (store().getAchievements().is_untake_achievement(tab.group)) {
      item->add(pulsing_copy(tab.normal), {.tag = kPulseTag});
    }
  }
}

void LYAchievementScene::notification_601_callback() {
  show_group(group_);
  update_display();
  set_untaken_status();
  report_tutorial_step();
}

void LYAchievementScene::report_tutorial_step() {
  if (!tutorial::is_achievement_step_due()) return;
  GWLoading::showLoading();
  net().http_912_guid(player().getLevel());
}

void LYAchievementScene::notification_http_error(int status) {
  // Only a lost step report is worth sending again from here, as the reward is already marked as
  // taken. Any other failure just shows its status.
  if (tutorial::is_achievement_step_due() && is_first_row_taken()) {
    show_retry_box(status, method(&LYAchievementScene::report_tutorial_step));
  } else {
    show_status_box(status);
  }
}

void LYAchievementScene::notification_912_chengjiu() {
  tutorial::finish_achievement_step();
  // The level's reward sends the only request that is left, and shows its own errors.
  on_request_error(nullptr);
  add(LYLevelUp::for_level(kGraduationLevel), {.z = kOverlayDepth});
}

}  // namespace heartroom
