#pragma once

#include "work/TaskListBase.h"

namespace heartroom {

/// The task list of the tutorial's two lessons. It shows the lesson's task alone, takes it without
/// asking the server, and reports going out as a step of the tutorial.
class LYYDTaskScene : public TaskListBase {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYYDTaskScene>()); }
  LYYDTaskScene();

 private:
  void on_enter() override;

  void add_plates(Menu& menu) override;
  void on_menuitem_refresh() override { init_contant(); }
  void goto_menuitem_task(std::size_t index) override;
  void take_task(LYTaskItem& task) override;
  void go_out(int task_id) override;

  void notification_http_912();

  /// The task whose lesson has been reported to the server, or 0.
  int reported_task_id_ = 0;
};

}  // namespace heartroom
