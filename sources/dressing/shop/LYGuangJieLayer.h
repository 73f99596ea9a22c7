#pragma once

#include "dressing/shop/shop_look.h"
#include "dressing/shop/shop_rules.h"
#include "entry/LYBaseScene.h"

namespace heartroom {

class ClothesList;
class DressedFigure;
class PartButtons;

/// The shopping street, where the current companion tries on, buys and saves clothes.
/// It returns to the screen whose return key is set in the settings.
class LYGuangJieLayer : public LYBaseScene, public GWMessageBoxDelegate {
 public:
  static Ref<Scene> scene() { return Scene::create(make<LYGuangJieLayer>()); }
  LYGuangJieLayer();

  void message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                       GW_BUTTON_TAGS tag) override;

 private:
  void on_enter() override;

  void add_skin_toggle();
  void show_skin_mark();
  void add_bottom_bar();
  void add_price_sign(Menu& menu);
  void add_tutorial_overlay();
  void show_view(ShopView view);
  void show_part(Clothes_Type part);
  Money show_price();
  void show_task_hint();
  void review();
  void refresh_after_purchase();

  /// Whether there is anything to save, which is then no longer pending.
  bool take_pending_save();
  void save();
  void go_back();
  /// Shows the money-short box when it returns false.
  bool can_afford(const Money& price);
  void await_save();
  void send_skin_then_outfit();
  void send_outfit_alone();
  void send_outfit();
  void save_without_buying();
  void finish_save();
  void leave();

  const int companion_;
  const Money purse_;
  ShopView view_ = ShopView::kMall;
  Clothes_Type selected_part_ = Clothes_Type::kHair;
  bool save_pending_ = false;
  bool skin_on_;
  DressedFigure* figure_ = nullptr;
  Node* skin_mark_ = nullptr;
  /// Holds the tabs, the part buttons and the list of the view.
  Node* rack_ = nullptr;
  PartButtons* part_buttons_ = nullptr;
  ClothesList* list_ = nullptr;
  Label* coin_price_ = nullptr;
  Label* diamond_price_ = nullptr;
};

}  // namespace heartroom
