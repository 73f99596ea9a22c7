#pragma once

#include "core/ScreenLayer.h"
#include "entry/login/LoginChain.h"
#include "widgets/NQButton.h"

namespace heartroom {

class LYCreatName;

/// The name-and-gender screen that a new player sees once, on the way to the hub.
class LYStartAnimation : public ScreenLayer, public NQButtonListener {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYStartAnimation>()); }
  LYStartAnimation() { create_nickname(); }

  void handleButtonEvent(const Touch& touch, NQButtonEvent event, NQButton* button) override;

 private:
  void on_enter() override;
  void notification_http_error(const Notice& error);
  void create_nickname();
  void add_start_button();
  /// Chooses the button's gender and moves the tick to it.
  void creat_with_selected(NQButton& button);
  void on_menuitem_click();
  bool check_nickname(const std::string& name) const;
  bool check_gender() const;

  Ref<LoginChain> chain_ = make<LoginChain>();
  LYCreatName* name_panel_ = nullptr;
  Ref<Sprite> tick_ = Sprite::create("pic/choose/c_xuanzhong.png");
  int gender_ = 0;
};

}  // namespace heartroom
