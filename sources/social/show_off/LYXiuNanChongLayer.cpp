/*
 * Lets the player confirm which companion others see, then returns to the neighbour screen. The
 * list and this screen do not talk to each other directly: LYXiuTableView writes the picked id
 * into the data store, and qdCallBack reads it from there. The request's reply brings up a notice,
 * and answering that leaves the screen, as do the close button, the back button and the back key.
 */
#include "social/show_off/LYXiuNanChongLayer.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/layout.h"
#include "entry/top_bar/screen_edges.h"
#include "social/friends/LYNeighborLayer.h"
#include "social/show_off/LYXiuTableView.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kBackgroundDepth = 3;
constexpr int kListDepth = 4;
constexpr int kMenuDepth = 60;
constexpr int kArrowDepth = 100;

constexpr Spot kClose{290, 0.88};
constexpr Spot kConfirm{0, 0.17};
constexpr float kArrowDistance = 185;
constexpr float kArrowTravel = 20;
constexpr float kArrowSeconds = 0.8f;

constexpr GW_BUTTON_TYPE kShownNotice{1002};

}  // namespace

LYXiuNanChongLayer::LYXiuNanChongLayer() {
  hide_back_button();
  add(Sprite::create("pic/xiunanchong/xnc_bgimage.png"), {.at = centre(), .z = kBackgroundDepth});
  add_buttons();
  add_hint_arrow("pic/haoyou/hy_zuojiantou_normal.png", -1);
  add_hint_arrow("pic/haoyou/hy_youjiantou_normal.png", 1);
  add(LYXiuTableView::create(), {.z = kListDepth});
  enable_back_key_soon();
}

void LYXiuNanChongLayer::add_buttons() {
  Menu* menu = add(Menu::at_origin(), {.z = kMenuDepth});
  menu->add(close_button(method(&LYXiuNanChongLayer::fhCallBack)), {.at = kClose});
  menu->add(back_button(method(&LYXiuNanChongLayer::fhCallBack)), {.at = back_button_place()});
  menu->add(picture_button("pic/xiunanchong/xnc_queding", method(&LYXiuNanChongLayer::qdCallBack)),
            {.at = kConfirm});
}

// The sign of `side` mirrors both the place and the movement: -1 starts 185 left of the centre and
// drifts to 205.
void LYXiuNanChongLayer::add_hint_arrow(const char* picture, float side) {
  const Point home = Spot{side * kArrowDistance, kConfirm.y};
  add(Sprite::create(picture), {.at = home, .z = kArrowDepth})
      ->run(forever(sequence(move_by(kArrowSeconds, {side * kArrowTravel, 0}), place(home))));
}

void LYXiuNanChongLayer::on_enter() {
  LYBaseScene::on_enter();
  show_request_errors();
  on_reply(Command::kShowCompanion, &LYXiuNanChongLayer::notification_201_callback);
}

void LYXiuNanChongLayer::qdCallBack() {
  // Zero is what the list stores when a touch takes the pick back, so there is nobody to send.
  if (store().getXiuID() == 0) {
    GWMessageBox::show("請選擇偶霸");
    return;
  }
  GWLoading::showLoading();
  net().http_201_set_shower_pet(user_id(), store().getXiuID());
}

void LYXiuNanChongLayer::notification_201_callback() {
  // The screen changes when the notice is answered, not when the reply arrives, so the player gets
  // to read it.
  GWMessageBox::show("已秀出該偶霸",
                     {.type = kShownNotice, .answered = method(&LYXiuNanChongLayer::fhCallBack)});
}

void LYXiuNanChongLayer::fhCallBack() {
  director().replace(LYNeighborLayer::scene(), kSocialCrossFade);
}

}  // namespace heartroom
