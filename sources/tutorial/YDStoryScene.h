#pragma once

#include "tutorial/TutorialOverlay.h"

namespace heartroom {

/// Lets only the first choice of the first story be taken, which is the one that ends well.
class YDStoryScene : public TutorialOverlay {
 public:
  static Ref<YDStoryScene> create() { return make<YDStoryScene>(); }
  YDStoryScene();

 private:
  Verdict judge(const Touch& touch) override;
};

}  // namespace heartroom
