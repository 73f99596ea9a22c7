/*
 * Lays out the dialog inside the picture of its box: a row of toggles to mark a target, and an OK
 * and a Cancel button that share one handler, which closes it. A touch outside the box closes it
 * too. The buttons listen one priority ahead of the popup, which swallows the touches that reach
 * it.
 */
#include "social/LYShareLayer.h"

#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kTouchPriority = -129;
constexpr int kButtonPriority = -130;
// Measured from the popup's centre: y runs from -185 to 185, so a touch 200 above the centre falls
// outside.
constexpr Rect kBox{-310, -185, 620, 370};

struct Target {
  const char* off;
  const char* on;
};
constexpr Target kTargets[] = {
    {"pic/share/fx_btn_weixin_normal.png", "pic/share/fx_btn_weixin_selected.png"},
    {"pic/share/fx_btn_tengxun_normal.png", "pic/share/fx_btn_tengxun_selected.png"},
    {"pic/share/fx_btn_xinlang_normal.png", "pic/share/fx_btn_xinlang_selected.png"},
};
constexpr Point kFirstTarget{400, 300};
constexpr Point kTargetStep{70, 0};
constexpr std::size_t kOff = 0;
constexpr float kButtonGap = 95;

}  // namespace

LYShareLayer::LYShareLayer() : SocialPopup(kClear, kTouchPriority, kBox) {
  set_placed_by_anchor(true);
  set_anchor(kMiddle);
  init_contant();
  enable_back_key_soon();
}

void LYShareLayer::init_contant() {
  Node* box = add(Sprite::create("pic/share/fx_box.png"), {.at = size().centre()});
  add_targets(*box);
  Menu* buttons = box->add(Menu::at_origin(kButtonPriority), {.at = box->size().at(0.5, 0.2)});
  for (const char* stem : {"pic/share/fx_btn_ok", "pic/share/fx_btn_cancel"}) {
    buttons->add(picture_button(stem, method(&LYShareLayer::on_menuitem_share)));
  }
  buttons->align_in_row(kButtonGap);
}

void LYShareLayer::add_targets(Node& box) {
  Menu* menu = box.add(Menu::at_origin(kButtonPriority));
  Point place = kFirstTarget;
  for (const auto& [off, on] : kTargets) {
    const auto toggle = MenuToggle::create({MenuItem::create(off, ""), MenuItem::create(on, "")},
                                           method(&LYShareLayer::onSelect));
    targets_.push_back(menu->add(toggle, {.at = place, .anchor = kBottomLeft}));
    // Gives the places x = 400, 470 and 540.
    place += kTargetStep;
  }
}

// The tapped toggle is left as its own tap set it, so a second tap can leave none marked.
void LYShareLayer::onSelect(MenuItem& tapped) {
  for (MenuToggle* target : targets_) {
    if (target != &tapped) target->set_index(kOff);
  }
}

}  // namespace heartroom
