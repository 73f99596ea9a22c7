#pragma once

#include "dressing/shop/shop_look.h"

namespace heartroom {

/// The two overlapping tabs of one view. A tap on either shuffles the other one to the front and
/// then reports the view that is to come.
class ShopTabs : public Menu {
 public:
  ShopTabs(ShopView view, Handler<ShopView> switched);

 private:
  MenuItem* add_tab(ShopView view);
  void switch_view();

  ShopView view_;
  Handler<ShopView> switched_;
  MenuItem* wardrobe_;
  MenuItem* mall_;
};

}  // namespace heartroom
