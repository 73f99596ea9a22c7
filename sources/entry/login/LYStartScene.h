#pragma once

#include "core/ScreenLayer.h"

namespace heartroom {

/// The first screen. It draws nothing: it readies the game, asks which server to play on and,
/// without waiting for the answer, gives way to the login screen.
class LYStartScene : public ScreenLayer {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYStartScene>()); }
  ~LYStartScene() override;

 private:
  void on_enter() override;
  void check_client_status();
  void load_data();
  void show_login_scene();
  void selectServer();
  void notification_999_callback();
};

}  // namespace heartroom
