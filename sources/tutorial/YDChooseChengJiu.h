#pragma once

#include "tutorial/TutorialOverlay.h"

namespace heartroom {

/// Guides from the hub to the achievements, and there to the reward that ends the tutorial.
class YDChooseChengJiu : public TutorialOverlay {
 public:
  enum Index { kOnHub = 1, kOnAchievements };

  static Ref<YDChooseChengJiu> create_with_index(int index) {
    return make<YDChooseChengJiu>(index);
  }
  explicit YDChooseChengJiu(int index);

 private:
  Verdict judge(const Touch& touch) override;

  int index_;
};

}  // namespace heartroom
