#pragma once

#include "core/ScreenLayer.h"

namespace heartroom {

/// The companion running to work while his task is submitted; it stands in for the loading
/// indicator. The score follows, or the task list again if the request fails.
class LYRunLoadingLayer : public ScreenLayer {
 public:
  /// In place of a task id: a run for which nothing is sent.
  static constexpr int kTutorialRun = -1111;

  static Ref<LYRunLoadingLayer> create() { return make<LYRunLoadingLayer>(); }
  static Ref<Scene> scene(int task_id);

  int getTask_id() const { return task_id_; }
  void setTask_id(int id) { task_id_ = id; }

  bool on_touch_began(const Touch&) override { return true; }

 private:
  enum class Submission { kAwaited, kAccepted, kFailed };

  void on_enter() override;
  void on_exit() override;
  void init_contant();
  void notification_702_callback() { submission_ = Submission::kAccepted; }
  void note_failure();
  void update();
  void leave_for(const Ref<Scene>& next);

  int task_id_ = 0;
  int frames_ = 0;
  Submission submission_ = Submission::kAwaited;
};

}  // namespace heartroom
