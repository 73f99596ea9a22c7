#pragma once

#include "work/TaskListBase.h"

namespace heartroom {

/// The current companion's five work tasks: take one, go out on it, or pay for five new ones.
class LYTaskScene : public TaskListBase {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYTaskScene>()); }
  LYTaskScene();

  using TaskListBase::message_box_did_selected_button;
  void message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                       GW_BUTTON_TAGS tag) override;

 private:
  void on_enter() override;
  void on_menuitem_back() override;
  void keyBackClicked() override;

  void add_plates(Menu& menu) override;
  void on_menuitem_refresh() override;
  void goto_menuitem_task(std::size_t index) override;
  void take_task(LYTaskItem& task) override;
  void go_out(int task_id) override;

  void notification_701_callback() { go_to_shop(); }
  void notification_705_callback();
  void notification_101_callback() { update_display(); }
};

}  // namespace heartroom
