#pragma once

#include "work/ScoreScreenBase.h"

namespace heartroom {

/// The score screen of the tutorial's two lessons: always the best rating, fixed pay, and the
/// level-up whose reward leads on to the next step.
class LYYDScoreScene : public ScoreScreenBase {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYYDScoreScene>()); }

 private:
  void on_enter() override;
  void add_share_button();
  void on_menuitem_share();
  void celebrate_lesson();
};

}  // namespace heartroom
