#pragma once

#include "core/tutorial_keys.h"
#include "tutorial/TutorialOverlay.h"

namespace heartroom {

/// Guides to the plate of a lesson's task, first to take the task and then to go out.
class YDTaskScene : public TutorialOverlay {
 public:
  /// The index is a `tutorial::TaskStep`. Building a step that takes a task records it as shown.
  static Ref<YDTaskScene> create_with_index(int index) { return make<YDTaskScene>(index); }
  explicit YDTaskScene(int index);

 private:
  Verdict judge(const Touch& touch) override;
  bool takes_task() const;
  bool goes_out() const;

  tutorial::TaskStep step_;
};

}  // namespace heartroom
