/*
 * Builds the shared frame and moves between the social screens by way of the server. A tab's
 * callback shows the loading indicator and sends a request; the reply arrives as a notification
 * that on_enter has subscribed to, and its handler replaces the whole scene. The neighbours tab
 * takes two round trips, first for the player's own social record and then for the strangers.
 * Going back to the hub needs no request.
 */
#include "social/friends/SocialScreen.h"

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "entry/layout.h"
#include "entry/top_bar/screen_edges.h"
#include "room/LYNotice.h"
#include "social/friends/LYHaoYouLayer.h"
#include "social/friends/LYMessageLayer.h"
#include "social/friends/LYNeighborLayer.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kFrameDepth = 3;
constexpr int kTitleDepth = 5;
constexpr int kBadgeDepth = 20;
constexpr int kMenuDepth = 60;
constexpr int kButtonPriority = -130;

constexpr Spot kFrame{0, 0.46};
constexpr Spot kClose{282, 0.825};
// Near the right end of the messages tab, whose centre is at -24 + 172 = 148 and whose edge is at
// 148 + 86 = 234.
constexpr Spot kBadge{214, 0.818};

// A title picture is the whole strip of tabs, with its own screen's lit.
constexpr Spot kTabStrip{-24, 0.8};
constexpr float kTabWidth = 172;
// Indexed by SocialScreen::Tab, so the order must follow that enum: kMessages is 2 and picks the
// third picture.
constexpr const char* kTitles[] = {"pic/haoyou/hy_moshengren.png", "pic/haoyou/hy_haoyou.png",
                                   "pic/haoyou/hy_xiaoxi.png"};

void go_to(const Ref<Scene>& scene) { director().replace(scene, kSocialCrossFade); }

// The loading indicator stays up between the two requests.
void notification_200_get_social_info() { net().http_202_random_stranger(user_id()); }
void notification_202_random_stranger() { go_to(LYNeighborLayer::scene()); }
void notification_204_all_friends() { go_to(LYHaoYouLayer::scene()); }
void notification_206_all_messages() { go_to(LYMessageLayer::scene()); }

}  // namespace

// tab_ must be set before init_UI_view, which reads it for the title and the tabs. The base's back
// button is hidden because the frame adds its own.
SocialScreen::SocialScreen(Tab tab) : tab_(tab) {
  hide_back_button();
  init_UI_view();
  addNoticeLayer();
  enable_back_key_soon();
}

void SocialScreen::init_UI_view() {
  add(Sprite::create("pic/haoyou/hy_bgkuang.png"), {.at = kFrame, .z = kFrameDepth});
  add(Sprite::create(kTitles[static_cast<int>(tab_)]), {.at = kTabStrip, .z = kTitleDepth});
  Menu* menu = add(Menu::at_origin(kButtonPriority), {.z = kMenuDepth});
  menu->add(close_button(method(&SocialScreen::on_menuitem_back)), {.at = kClose});
  menu->add(back_button(method(&SocialScreen::on_menuitem_back)), {.at = back_button_place()});
  add_tab_buttons(*menu);
  if (store().getSocial().msg_unread_count() > 0) add_unread_badge();
}

void SocialScreen::add_tab_buttons(Menu& menu) {
  const auto add_tab = [&](Tab tab, float x, void (SocialScreen::*open)()) {
    // The screen's own tab gets no button, so two of the three places at -196, -24 and 148 are
    // filled.
    if (tab == tab_) return;
    menu.add(MenuItem::create("pic/haoyou/hy_toumingbutton.png", "", method(open)),
             {.at = Spot{kTabStrip.x + x, kTabStrip.y}});
  };
  add_tab(Tab::kNeighbours, -kTabWidth, &SocialScreen::msrCallBack);
  add_tab(Tab::kFriends, 0, &SocialScreen::hyCallBack);
  add_tab(Tab::kMessages, kTabWidth, &SocialScreen::xxCallBack);
}

void SocialScreen::add_unread_badge() {
  add(Sprite::create("pic/achievement/cj_new_status.png"), {.at = kBadge, .z = kBadgeDepth})
      ->run(forever(sequence(scale_to(0.3f, 1.3f), scale_to(0.3f, 1.0f))));
}

void SocialScreen::addNoticeLayer() {
  LYNotice* ticker = add(LYNotice::create(), {.z = kFrameDepth});
  for (const auto& [key, text] : store().getBulletin().getBulletins()) ticker->addNotice(text);
}

void SocialScreen::on_enter() {
  LYBaseScene::on_enter();
  // The replies for the screen's own tab are not observed here, as these handlers would open the
  // same screen again.
  if (tab_ != Tab::kNeighbours) {
    observe(reply_notification(Command::kOwnSocialRecord), notification_200_get_social_info);
    on_reply(Command::kStrangers, notification_202_random_stranger);
  }
  if (tab_ != Tab::kFriends) on_reply(Command::kFriends, notification_204_all_friends);
  if (tab_ != Tab::kMessages) on_reply(Command::kMessages, notification_206_all_messages);
}

void SocialScreen::msrCallBack() {
  GWLoading::showLoading();
  net().http_200_get_social_info(user_id());
}

void SocialScreen::hyCallBack() {
  GWLoading::showLoading();
  net().http_204_all_friends(user_id());
}

void SocialScreen::xxCallBack() {
  GWLoading::showLoading();
  net().http_206_all_messages(user_id());
}

void SocialScreen::on_menuitem_back() { go_to(screens().hub_scene()); }

}  // namespace heartroom
