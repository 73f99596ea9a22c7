#pragma once

#include "core/ScreenLayer.h"
#include "core/model/LYManpet.h"

namespace heartroom {

/// The popup that introduces a companion whom the player does not own, with his price and the
/// button that unlocks him. A touch outside it closes it.
class LYDetailsLayer : public ScreenLayer {
 public:
  static Ref<LYDetailsLayer> creat_with_kuang_name(int companion) {
    return make<LYDetailsLayer>(companion);
  }
  explicit LYDetailsLayer(int companion);

  bool on_touch_began(const Touch& touch) override;

 private:
  void on_enter() override;
  void add_terms(const LYManpetItem& pet);
  void add_figure(const char* icon, int value, float icon_x, float label_x, double row);
  void add_button(const LYManpetItem& pet, bool two_prices);
  /// The unlock button.
  void jhCallBack();
  /// The not-yet button.
  void mjhCallBack();
  void notification_902_callback();

  int companion_;
  Node* content_;
};

}  // namespace heartroom
