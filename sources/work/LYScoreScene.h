#pragma once

#include "work/ScoreScreenBase.h"

namespace heartroom {

/// The outcome of the work task that was submitted last.
class LYScoreScene : public ScoreScreenBase {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYScoreScene>()); }
  LYScoreScene() { enable_back_key_soon(); }

 private:
  void on_enter() override;
  void on_exit() override;
  void keyBackClicked() override { on_menuitem_back(); }
};

}  // namespace heartroom
