#pragma once

#include "entry/LYBaseScene.h"
#include "widgets/text/LYJYTextField.h"

namespace heartroom {

/// The screen on which the player writes a suggestion to the game's operators.
class LYAdviceLayer : public LYBaseScene, public TextDelegate {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYAdviceLayer>()); }
  LYAdviceLayer();

  void Attachaction() override;
  void Detachaction() override;

 private:
  void add_buttons();
  void on_enter() override;
  void on_menuitem_back() override { fhCallBack(); }
  void keyBackClicked() override { fhCallBack(); }
  void slide_panel_to(Point place);
  void OKCallback();
  /// Every way out: back to the hub.
  void fhCallBack();

  Node* panel_;
  LYJYTextField* text_box_;
};

}  // namespace heartroom
