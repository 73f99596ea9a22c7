/*
 * Extends the player list with strangers, two flower rewards and two kinds of search. creatButton
 * draws the rewards and is not createButton, which comes from the base class and renews the
 * buttons for the selected player. flower_under_way_ is set when the flower button is released and
 * cleared by the reply or by a failed request; until then add_actions_for shows a plain picture in
 * the button's place. The replies registered in on_enter replace the list or bring the screen up
 * to date.
 */
#include "social/friends/LYNeighborLayer.h"

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "social/friends/PlayerCell.h"
#include "social/friends/gifts.h"
#include "social/search/LYSearchLayer.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kButtonPriority = -129;
constexpr int kButtonDepth = 10;
constexpr int kSearchDepth = 60;

constexpr Spot kNewStrangersButton{80, 0.12};
constexpr Spot kSearchButton{215, 0.12};
constexpr Spot kFlowerButton{-40, 0.17};
constexpr Spot kNoteButton{-40, 0.25};

// Sends the request only when the flowers received number exactly kFlowersReceivedPerDay; any
// other count gets a box instead.
void shouhuaCallback() {
  if (std::ssize(own_record().getFlower_recv()) != kFlowersReceivedPerDay) {
    GWMessageBox::show("親愛的~,還沒有收夠花喲");
    return;
  }
  GWLoading::showLoading();
  net().http_210_flower_receive_reward(user_id());
}

// The same check for the flowers given, against kFlowersGivenPerDay.
void songhuaCallback() {
  if (std::ssize(own_record().getFlower_send()) != kFlowersGivenPerDay) {
    GWMessageBox::show("親愛的~,還沒有送夠花喲");
    return;
  }
  GWLoading::showLoading();
  net().http_211_flower_send_reward(user_id());
}

/// A reward's button, and the counter that lies on it.
struct FlowerReward {
  const char* normal;
  const char* pressed;
  const char* taken;
  Spot at;
  // A plain function pointer, which lets the two rewards below be constexpr.
  void (*claim)();
  Spot counter_at;
  float counter_size;
  Size counter_box;
};
constexpr FlowerReward kGivingReward{.normal = "pic/haoyou/hy_songhua_on.png",
                                     .pressed = "pic/haoyou/hy_songhua_on_1.png",
                                     .taken = "pic/haoyou/hy_songhua_off.png",
                                     .at = {210, 0.73},
                                     .claim = songhuaCallback,
                                     .counter_at = {234, 0.74},
                                     .counter_size = 18,
                                     .counter_box = {60, 35}};
constexpr FlowerReward kReceivingReward{.normal = "pic/haoyou/hy_shouhua_on.png",
                                        .pressed = "pic/haoyou/hy_shouhua_on_1.png",
                                        .taken = "pic/haoyou/hy_shouhua_off.png",
                                        .at = {85, 0.73},
                                        .claim = shouhuaCallback,
                                        .counter_at = {110, 0.74},
                                        .counter_size = 20,
                                        .counter_box = {35, 35}};

void add_reward(Node& parent, const FlowerReward& reward, bool taken, const std::string& count) {
  // A taken reward is a mere picture, so it cannot be claimed again from here; the counter is
  // drawn either way.
  if (taken) {
    parent.add(Sprite::create(reward.taken), {.at = reward.at});
  } else {
    parent.add(Menu::at_origin(kButtonPriority))
        ->add(MenuItem::create(reward.normal, reward.pressed, reward.claim), {.at = reward.at});
  }
  parent.add(Label::create(count, {.font = kUiFont,
                                   .size = reward.counter_size,
                                   .colour = {7, 11, 80},
                                   .box = reward.counter_box,
                                   .vertical_align = VerticalAlign::kCentre,
                                   .outline = 1,
                                   .outline_colour = kWhite}),
             {.at = reward.counter_at});
}

}  // namespace

LYNeighborLayer::LYNeighborLayer()
    : PlayerListScreen(Tab::kNeighbours, {.list_bottom = window_size().height * 0.2f - 60,
                                          .list_height = 630,
                                          .show_off_width = 110,
                                          .shadow = {-105, 0.155}}) {
  // creatButton empties and refills this node, so it has to exist first.
  flower_rewards_ = add(Node::create(), {.z = kButtonDepth});
  creatButton();
  add_search_buttons();
  creatStrangerLayer();
}

void LYNeighborLayer::creatButton() {
  const LYShower& own = own_record();
  // This runs again after each message reply, so the earlier buttons and counters have to go first
  // or they would pile up.
  flower_rewards_->remove_children();
  add_reward(*flower_rewards_, kGivingReward, own.getHas_flower_send_reward(),
             format("%zu/%d", own.getFlower_send().size(), kFlowersGivenPerDay));
  add_reward(*flower_rewards_, kReceivingReward, own.getHas_flower_rece_reward(),
             flowers_received_text(own));
}

void LYNeighborLayer::add_search_buttons() {
  Menu* menu = add(Menu::at_origin(kButtonPriority), {.z = kButtonDepth});
  menu->add(picture_button("pic/haoyou/hy_search", method(&LYNeighborLayer::sousuo1Callback)),
            {.at = kNewStrangersButton});
  menu->add(picture_button("pic/haoyou/hy_focusSearch", method(&LYNeighborLayer::sousuo2Callback)),
            {.at = kSearchButton});
}

void LYNeighborLayer::creatStrangerLayer() { show_players(store().getSocial().getStrangers()); }

void LYNeighborLayer::on_enter() {
  PlayerListScreen::on_enter();
  show_request_errors({.also = [this] {
    // The error may belong to another request. Only a flower under way has a button to bring back,
    // and exchange clears the flag before createButton renews the buttons.
    if (std::exchange(flower_under_way_, false)) createButton();
  }});
  on_reply(Command::kStrangers, &LYNeighborLayer::creatStrangerLayer);
  on_reply(Command::kSearch, &LYNeighborLayer::creatStrangerLayer);
  on_reply(Command::kFindPlayer, &LYNeighborLayer::notification_203_callback);
  on_reply(Command::kSendMessage, &LYNeighborLayer::notification_209_send_message);
  on_reply(Command::kFlowersReceivedReward, [this] { update_display(); });
  on_reply(Command::kFlowersSentReward, [this] { update_display(); });
}

Ref<Node> LYNeighborLayer::make_cell(int index, const Ref<LYShower>& player) const {
  return make<NeighborCell>(index, player);
}

void LYNeighborLayer::add_actions_for(const std::string& player_id) {
  // The flag belongs to no particular player, so while a flower is on its way whichever neighbour
  // is selected gets the picture, which cannot be pressed.
  if (flower_under_way_ || own_record().has_send_flower(player_id)) {
    actions().add(Sprite::create("pic/haoyou/hy_songhua_selected.png"), {.at = kFlowerButton});
  } else {
    add_action(kGiveFlower, "pic/haoyou/hy_songhua", kFlowerButton);
  }
  add_action(kWriteNote, "pic/haoyou/hy_zhitiao", kNoteButton);
}

void LYNeighborLayer::button_released(const std::string& name) {
  // The base class acts on the release first, whatever the button. The flag then has to be set
  // before createButton, or the flower button would come back ready to press.
  PlayerListScreen::button_released(name);
  if (name != kGiveFlower) return;
  flower_under_way_ = true;
  createButton();
}

void LYNeighborLayer::notification_203_callback() {
  // The one player found becomes a list of one.
  show_players({store().getSocial().getFinder()});
}

void LYNeighborLayer::notification_209_send_message() {
  flower_under_way_ = false;
  // Redraws the rewards, whose count of flowers given may have grown; the action buttons stay as
  // they are.
  creatButton();
}

void LYNeighborLayer::sousuo1Callback() {
  GWLoading::showLoading();
  net().http_202_random_stranger(user_id());
}

void LYNeighborLayer::sousuo2Callback() {
  // The search is laid over this screen, which stays in place with its list.
  running_scene()->add(LYSearchLayer::create(), {.z = kSearchDepth});
}

}  // namespace heartroom
