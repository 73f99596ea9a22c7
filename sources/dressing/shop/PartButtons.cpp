/*
 * Builds a column of seven buttons from a fixed table and reports the part whose button is
 * released. The index in the table, the button's tag and the position in `kClothesParts` are one
 * and the same number, which ties pictures, taps and parts together. The wardrobe lights its
 * buttons while the column is built; the mall's start plain and change through `set_lit`.
 */
#include "dressing/shop/PartButtons.h"

#include "core/LYDataManager.h"

namespace heartroom {
namespace {

struct PartButton {
  const char* name;
  const char* stem;
  double height;
};

/// In part order, which is not the order on screen: the top's button lies above the coat's.
constexpr PartButton kButtons[] = {{"TouFa", "toufa", 0.773},     {"WaiTao", "waitao", 0.579},
                                   {"ShangYi", "shangyi", 0.676}, {"KuZi", "kuzi", 0.483},
                                   {"WaZi", "wazi", 0.385},       {"XieZi", "xiezi", 0.289},
                                   {"ShiPin", "shipin", 0.193}};
constexpr float kColumnFromRight = 202;
constexpr Size kButtonSize{117, 117};
constexpr float kPressedScale = 1.1f;

// Looks at the outfit in `getClothesTemp`; an id that the catalogue lacks counts as not owned.
bool wears_own_piece(Clothes_Type part) {
  const auto item = store().getClothes().find(store().getClothesTemp()[part]);
  return item && item->is_owned();
}

}  // namespace

PartButtons::PartButtons(ShopView view, Handler<Clothes_Type> chosen)
    : view_(view), chosen_(std::move(chosen)) {
  for (std::size_t index = 0; index < std::size(kButtons); ++index) {
    const bool lit = view == ShopView::kWardrobe && wears_own_piece(kClothesParts[index]);
    const auto button = NQButton::create({.name = kButtons[index].name,
                                          .normal = picture_of(index, lit),
                                          .size = kButtonSize,
                                          .listener = this});
    buttons_.push_back(add(button, {.at = from_right(kColumnFromRight, kButtons[index].height),
                                    .tag = static_cast<int>(index)}));
  }
}

std::string PartButtons::picture_of(std::size_t index, bool lit) const {
  // The wardrobe uses pictures 1 and 2, the mall 3 and 4, the higher one lit: lit hair in the mall
  // gives gj_toufa4.png.
  const int state = (view_ == ShopView::kWardrobe ? 1 : 3) + (lit ? 1 : 0);
  return format("pic/shopping/shopbutton/gj_%s%d.png", kButtons[index].stem, state);
}

void PartButtons::set_lit(Clothes_Type part, bool lit) {
  const std::size_t index = index_of(part);
  if (index >= buttons_.size()) return;
  // Both sprites change, so a press does not show the old state.
  buttons_[index]->getUnselSprite()->set_picture(picture_of(index, lit));
  buttons_[index]->getSelSprite()->set_picture(picture_of(index, lit));
}

void PartButtons::make_all_plain() {
  for (const Clothes_Type part : kClothesParts) set_lit(part, false);
}

void PartButtons::handleButtonEvent(const Touch&, NQButtonEvent event, NQButton* button) {
  // A move leaves the scale alone, so the button stays enlarged while the finger slides.
  if (event == NQButtonEvent::kMoved) return;
  button->getSelSprite()->set_scale(event == NQButtonEvent::kPressed ? kPressedScale : 1);
  if (event == NQButtonEvent::kReleased) chosen_(kClothesParts[button->tag()]);
}

}  // namespace heartroom
