#pragma once

#include "entry/LYBaseScene.h"

namespace heartroom {

/// Offers to trade diamonds for coins, as the last reply about the offers listed them.
class ExchangeLayer : public LYBaseScene {
 public:
  static Ref<Scene> scene() { return Scene::create(make<ExchangeLayer>()); }
  ExchangeLayer();

 private:
  void on_enter() override;
  void on_menuitem_back() override;
  void notification_1003_callback() { update_display(); }
  void add_offers();
};

}  // namespace heartroom
