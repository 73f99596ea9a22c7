/*
 * Draws one offer on a plate that is itself the sprite, with the parts placed by fractions of the
 * plate's size plus small shifts in points.
 */
#include "dressing/exchange/ExcharegeCell.h"

namespace heartroom {
namespace {

constexpr Colour kDescriptionInk{100, 1, 137};

}  // namespace

ExcharegeCell::ExcharegeCell(const LYExcharegeItem& offer) {
  // The picture comes first because size() below depends on it. On a plate of 566 by 120 the
  // icon's middle would be at 62.75, 60.
  set_picture("pic/recharge/rc_product_plate_coin.png");
  set_anchor(kBottomLeft);
  const Point icon = size().at(0.125, 0.5) - Point{8, 0};
  add(Sprite::create("pic/recharge/rc_icon_box_coin.png"), {.at = icon});
  add(Sprite::create("pic/recharge/rc_excharege.png"), {.at = icon});
  add(Sprite::create("pic/recharge/rc_dashed_line.png"),
      {.at = size().at(0.5, 0.2) - Point{20, 0}});
  add(ui_label(format("花費%d鑽石兌換%d金幣", offer.diamonds, offer.coins), 24, kDescriptionInk),
      {.at = size().at(0.236, 0.4) - Point{20, 0}, .anchor = kMiddleLeft});
  add_price(offer.diamonds);
}

void ExcharegeCell::add_price(int diamonds) {
  const Point button = size().at(0.875, 0.52);
  add(Sprite::create("pic/recharge/rc_btn_buy.png"), {.at = button});
  add(Label::create(
          "花費鑽石",
          {.font = kSystemFont, .colour = kDescriptionInk, .outline = 1, .outline_colour = kWhite}),
      {.at = button + Point{-65, 20}, .anchor = kMiddleLeft});
  // Both labels are anchored at their left edge, so a longer number grows to the right and its
  // start stays in line.
  add(Label::create(std::to_string(diamonds), {.font = kSystemFont, .size = 40}),
      {.at = button + Point{-35, -18}, .anchor = kMiddleLeft});
}

}  // namespace heartroom
