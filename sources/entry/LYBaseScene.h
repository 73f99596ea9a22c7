#pragma once

#include "core/ScreenLayer.h"
#include "entry/layout.h"

namespace heartroom {

class CurrencyCounter;

/// The base of every full screen: the frame, the top bar, the back button and the server's clock.
/// "Gold" means diamonds.
///
/// An override of `on_enter` calls this one first; an override of `on_exit` calls it last.
class LYBaseScene : public ScreenLayer {
 public:
  /// The depth of the top bar and the back button.
  static constexpr int kBarDepth = 30;

  static Ref<LYBaseScene> create() { return make<LYBaseScene>(); }
  LYBaseScene();

  /// Brings the counters and the membership icon in line with the player record. A counter that is
  /// higher than any top bar last showed grows with an effect.
  void update_display();

 protected:
  void on_enter() override;

  /// The shop button, which leads to the exchange.
  virtual void on_menuitem_incharge();
  virtual void on_menuitem_back() {}

  void hide_back_button() { back_menu_->set_visible(false); }
  void hide_shop_button() { shop_menu_->set_visible(false); }
  /// Turns the stars in the side margins on or off.
  void setSratAnimation(bool on);

 private:
  void init_UI();
  void add_level_button();
  void add_vip_badge();
  void add_shop_button();
  void show_coin_changed();
  void show_gold_changed();
  void show_level_changed();
  void show_membership();
  void buttonDown();
  void buttonUp();
  /// Advances the server's clock by one second.
  void abcde();

  Menu* back_menu_ = nullptr;
  Menu* shop_menu_ = nullptr;
  CurrencyCounter* coins_ = nullptr;
  CurrencyCounter* diamonds_ = nullptr;
  Ref<Node> level_number_;
  Ref<Node> membership_icon_;
  Ref<Node> player_card_;
  Ref<Node> stars_;
};

}  // namespace heartroom
