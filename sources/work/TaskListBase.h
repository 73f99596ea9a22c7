#pragma once

#include "core/model/LYTasks.h"
#include "entry/LYBaseScene.h"
#include "widgets/GWMessageBox.h"
#include "widgets/LYMessageBox.h"

namespace heartroom {

/// What the task list and its tutorial twin share: the refresh button, and the questions that lead
/// from a tapped plate to taking the task or to going out.
class TaskListBase : public LYBaseScene, public LYMessageBoxDelegate, public GWMessageBoxDelegate {
 public:
  void message_box_did_selected_button(LY_BUTTON_TYPE type, LY_BUTTON_TAGS tag) override;
  void message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                       GW_BUTTON_TAGS tag) override;

 protected:
  struct Wording {
    const char* go_out_question;
    const char* underdressed;
  };

  static constexpr auto kLeave = Transition::fade(0.3f);

  TaskListBase(Wording wording, Point refresh_button_place);

  /// The current companion's.
  static const Records<LYTaskItem>& tasks();
  static void go_to_shop();

  void on_enter() override;
  void on_menuitem_back() override;

  /// Draws the plates afresh.
  void init_contant();
  void on_menuitem_task(MenuItem& plate);
  /// Has the companion speak of the task, if it is on his list.
  void open_plate_box(int task_id);
  /// Returns whether the box was open.
  bool close_plate_box();

 private:
  virtual void add_plates(Menu& menu) = 0;
  virtual void on_menuitem_refresh() = 0;
  /// Acts like a tap on the plate at that place in the list.
  virtual void goto_menuitem_task(std::size_t index) = 0;
  virtual void take_task(LYTaskItem& task) = 0;
  /// Called only once he is dressed.
  virtual void go_out(int task_id) = 0;

  void add_refresh_button(Point place);

  Wording wording_;
  Menu* plates_ = nullptr;
  /// The task that the open plate box is about.
  Ref<LYTaskItem> selected_task_;
};

}  // namespace heartroom
