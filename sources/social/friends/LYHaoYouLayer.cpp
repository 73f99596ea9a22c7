/*
 * Extends the player list with a frame for the player's own record and with gifts, notes and
 * visits for the selected friend. Buttons are told apart by name in button_released, which handles
 * some itself and passes the others to the base class. A visit takes two passes: the button sends
 * a request, and the reply, registered in on_enter, leads to enter_friends_home, which stores the
 * host and changes the scene.
 */
#include "social/friends/LYHaoYouLayer.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "games/visit/PHaoYouLayer.h"
#include "social/friends/PlayerCell.h"
#include "social/friends/gifts.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr int kOwnFrameDepth = 5;
constexpr int kOwnHighlightDepth = 6;
constexpr Spot kOwnFrame{145, 0.74};
constexpr Spot kOwnHighlight{145, 0.7};
constexpr Size kOwnFrameSize{224, 40};
constexpr Size kOwnIdBox{300, 35};

constexpr Spot kNoteButton{-40, 0.32};
constexpr Spot kEnergyButton{-40, 0.24};
constexpr Spot kFlowerButton{-40, 0.16};
constexpr Spot kVisitButton{-224, 0.32};

}  // namespace

LYHaoYouLayer::LYHaoYouLayer()
    : PlayerListScreen(Tab::kFriends, {.list_bottom = window_size().height * 0.2f - 80,
                                       .list_height = 680,
                                       .show_off_width = 120,
                                       .shadow = {-110, 0.155}}) {
  add_own_record_frame();
  show_players(store().getSocial().getFriends());
}

void LYHaoYouLayer::add_own_record_frame() {
  add(NQButton::create({.name = kOwnRecord,
                        .normal = "pic/haoyou/hy_mykuang.png",
                        .size = kOwnFrameSize,
                        .listener = this}),
      {.at = kOwnFrame, .z = kOwnFrameDepth});
  own_highlight_ = add(Sprite::create("pic/haoyou/hy_mykuang_selected.png"),
                       {.at = kOwnHighlight, .z = kOwnHighlightDepth, .visible = false});
  add(Label::create(format("我的ID:%s", own_record().getShower_id().c_str()),
                    {.font = kUiFont,
                     .size = 26,
                     .box = kOwnIdBox,
                     .vertical_align = VerticalAlign::kCentre,
                     .outline = 0.5f}),
      {.at = kOwnFrame, .z = kContentDepth});
}

void LYHaoYouLayer::on_enter() {
  PlayerListScreen::on_enter();
  show_request_errors();
  on_reply(Command::kSendMessage, [this] { createButton(); });
  on_reply(Command::kVisitFriend, &LYHaoYouLayer::enter_friends_home);
}

Ref<Node> LYHaoYouLayer::make_cell(int index, const Ref<LYShower>& player) const {
  return make<HaoyouCell>(index, player);
}

void LYHaoYouLayer::add_actions_for(const std::string& player_id) {
  const LYShower& own = own_record();
  // Looked up for the given friend, so a gift already sent to one friend does not count against
  // the others.
  add_action(kGiveEnergy, "pic/haoyou/hy_tili", kEnergyButton, own.has_send_energy(player_id));
  add_action(kGiveFlower, "pic/haoyou/hy_songhua", kFlowerButton, own.has_send_flower(player_id));
  add_action(kWriteNote, "pic/haoyou/hy_zhitiao", kNoteButton);
  add_action(kVisit, "pic/haoyou/hy_jinru", kVisitButton);
}

void LYHaoYouLayer::button_released(const std::string& name) {
  if (name == kOwnRecord) {
    // row_selected() hides it again once a row of the list is picked.
    own_highlight_->set_visible(true);
    show_own_companion();
  } else if (name == kGiveEnergy) {
    // This and the visit read selected_player() directly, so their buttons need a selected friend.
    give_energy(selected_player()->getShower_id());
  } else if (name == kVisit) {
    GWLoading::showLoading();
    net().http_220_get_friend_info(user_id(), selected_player()->getShower_id(), shown_companion());
  } else {
    PlayerListScreen::button_released(name);
  }
}

void LYHaoYouLayer::enter_friends_home() {
  const LYShower* host = selected_player();
  // The selection is read afresh when the reply comes; without one there is nobody to visit, and
  // the screen stays.
  if (!host) return;
  // Stored before current_visit_scene() runs, so the new scene can find the host and the companion
  // from its start.
  store().setNanchongID(shown_companion());
  store().setHaoYouIndex(selected_index());
  store().setOther_ID(host->getShower_id());
  director().replace(PHaoYouLayer::current_visit_scene(), Transition::cross_fade(0.3f));
}

}  // namespace heartroom
