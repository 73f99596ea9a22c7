#pragma once

#include "core/model/Outfit.h"
#include "utils/prelude.h"

// What the shop's screen, lists and buttons share.
namespace heartroom {

enum class ShopView { kMall, kWardrobe };

inline constexpr const char* kCoinPriceTag = "pic/shopping/gj_jinbi.png";
inline constexpr const char* kDiamondPriceTag = "pic/shopping/gj_yuanbao.png";

inline Ref<Label> price_label(long price) {
  return ui_label(std::to_string(price), 25, {250, 195, 48});
}

/// One of the two tags with the price written on it.
inline Ref<Node> price_tag(const char* tag_picture, long price) {
  constexpr Point kPriceFromMiddle{10, -2};
  const auto tag = Sprite::create(tag_picture);
  tag->add(price_label(price), {.at = tag->size().centre() + kPriceFromMiddle});
  return tag;
}

// Places that keep their distance from one edge of the window; `height` is a fraction.
inline Point from_left(float distance, double height) {
  return window_size().at(0, height) + Point{distance, 0};
}
inline Point from_right(float distance, double height) {
  return window_size().at(1, height) - Point{distance, 0};
}

/// Notifications carry a part as its position in the outfit.
inline void post_part(const char* name, Clothes_Type part) {
  post(name, static_cast<int>(index_of(part)));
}

inline Clothes_Type part_in(const Notice& notice) {
  return clothes_part(notice.number + 1).value_or(Clothes_Type::kHair);
}

}  // namespace heartroom
