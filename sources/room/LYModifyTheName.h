#pragma once

#include "core/ScreenLayer.h"

namespace heartroom {

class LYMainTextField;

/// The dialog in which the player renames the current companion.
class LYModifyTheName : public ScreenLayer {
 public:
  static Ref<LYModifyTheName> create() { return make<LYModifyTheName>(); }
  LYModifyTheName();

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_enter() override;
  void keyBackClicked() override { close(); }
  void qdCallBack();
  void notification_103_callback();
  void close();

  LYMainTextField* field_ = nullptr;
};

}  // namespace heartroom
