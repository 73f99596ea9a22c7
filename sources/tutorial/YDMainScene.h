#pragma once

#include "tutorial/TutorialOverlay.h"

namespace heartroom {

/// Guides in the room: to the story, to work, to a mini-game, or back to the hub.
class YDMainScene : public TutorialOverlay {
 public:
  /// The index is a `tutorial::RoomStep`.
  static Ref<YDMainScene> create_with_index(int index) { return make<YDMainScene>(index); }
  explicit YDMainScene(int index);

 private:
  struct Step;

  static const Step* find_step(int index);
  Verdict judge(const Touch& touch) override;
  void creatShou();

  const Step* step_;
  bool ready_ = false;
};

}  // namespace heartroom
