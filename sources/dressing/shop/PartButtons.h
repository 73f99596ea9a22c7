#pragma once

#include "dressing/shop/shop_look.h"
#include "widgets/NQButton.h"

namespace heartroom {

/// The column of buttons that choose the part shown in the shop's list. In the mall a lit button
/// marks an unbought piece on trial; in the wardrobe, an owned one.
class PartButtons : public Node, public NQButtonListener {
 public:
  PartButtons(ShopView view, Handler<Clothes_Type> chosen);

  void set_lit(Clothes_Type part, bool lit);
  void make_all_plain();

  void handleButtonEvent(const Touch& touch, NQButtonEvent event, NQButton* button) override;

 private:
  std::string picture_of(std::size_t index, bool lit) const;

  ShopView view_;
  Handler<Clothes_Type> chosen_;
  std::vector<NQButton*> buttons_;
};

}  // namespace heartroom
