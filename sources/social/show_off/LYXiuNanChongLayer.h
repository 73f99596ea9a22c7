#pragma once

#include "entry/LYBaseScene.h"

namespace heartroom {

/// The screen on which the player chooses the companion that other players see.
class LYXiuNanChongLayer : public LYBaseScene {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYXiuNanChongLayer>()); }
  LYXiuNanChongLayer();

 private:
  void on_enter() override;
  void add_buttons();
  void add_hint_arrow(const char* picture, float side);

  void qdCallBack();
  void notification_201_callback();
  void fhCallBack();
  void keyBackClicked() override { fhCallBack(); }
};

}  // namespace heartroom
