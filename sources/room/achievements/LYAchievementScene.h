/*
 * Declares the achievements scene, whose open group, rows, tabs and table are kept in step by
 * show_group(). Its factories differ in that scene() wraps the layer in a scene that can be
 * pushed, while create_with_achieve_group() returns the bare layer.
 */
#pragma once

#include <map>

#include "core/model/LYAchievement.h"
#include "entry/LYBaseScene.h"
#include "platform/ui/TableView.h"

namespace heartroom {

/// The achievements, one group at a time. It is pushed over the hub or the room.
class LYAchievementScene : public LYBaseScene {
 public:
  static Ref<Scene> scene(ACHIEVEMENT_GROUP_KEY group = ACHIEVEMENT_GROUP_KEY::kCoins);
  static Ref<LYAchievementScene> create_with_achieve_group(ACHIEVEMENT_GROUP_KEY group);

  explicit LYAchievementScene(ACHIEVEMENT_GROUP_KEY group);

 private:
  void on_enter() override;
  void on_menuitem_back() override { director().pop(); }
  void keyBackClicked() override { on_menuitem_back(); }

  void add_tabs();
  void add_table(float plate_height);
  void show_group(ACHIEVEMENT_GROUP_KEY group);
  void on_tab_tapped(ACHIEVEMENT_GROUP_KEY group);
  void set_untaken_status();

  void notification_601_callback();
  void report_tutorial_step();
  void notification_http_error(int status);
  void notification_912_chengjiu();

  ACHIEVEMENT_GROUP_KEY group_;
  Records<LYAchievementItem> rows_;
  // Filled by add_tabs() with one entry for each group that has a tab. The lookups use at(), which
  // throws for a group without one.
  std::map<ACHIEVEMENT_GROUP_KEY, MenuItem*> tabs_;
  TableView* table_ = nullptr;
};

}  // namespace heartroom
