/*
 * Builds the frame and top bar that screens share and keeps them in step with the player record.
 * The constructor lays out the widgets; `on_enter` then fills the counters with the counts last
 * shown, subscribes to changes and schedules a refresh. Those counts sit in a shared `ShownPurse`,
 * so they outlast a single screen. The level number, membership icon and player card are replaced
 * by discarding the old node and adding a new one. A timer moves the stored clock on every second.
 */
#include "entry/LYBaseScene.h"

#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "core/notification_names.h"
#include "entry/top_bar/CurrencyCounter.h"
#include "entry/top_bar/LYIntroduceLayer.h"
#include "entry/top_bar/LYStarAnmition.h"
#include "entry/top_bar/screen_edges.h"
#include "platform/ui/Button.h"
#include "utils/TKAppUtils.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

/// In front of the screens' own backgrounds, which fill the margins too.
constexpr int kStarsDepth = 4;
constexpr int kCornerDepth = 40;
// Above the bar at 30 and the corners at 40, so the card covers both.
constexpr int kPlayerCardDepth = 50;

// From the middle of the window's top edge.
constexpr Point kCoinIcon{-90, -32};
constexpr Point kDiamondIcon{90, -32};
constexpr Point kLevelButton{-275, -30};
constexpr Point kLevelNumber = kLevelButton + Point{48, 0};
constexpr Point kVipBadge{-284, -76};
constexpr Point kVipGrade = kVipBadge + Point{33, 0};
// Hangs on the badge's place, so it moves along with the badge; here it comes to {-212, -74}.
constexpr Point kMembershipIcon = kVipBadge + Point{72, 2};
constexpr Point kShopButton{260, -40};

constexpr char kLevelDigits[] = "pic/base/ly_num_level.png";
constexpr Size kLevelButtonSize{88, 46};
constexpr float kVipGradeScale = 0.7f;
constexpr int kHighestMembership = 3;
constexpr int kShopFrames = 10;
constexpr float kShopFrameSeconds = 0.1f;
constexpr float kFirstRefreshDelay = 0.3f;
constexpr auto kToExchange = Transition::cross_fade(0.5f);

/// The counts that a top bar showed last, on whichever screen.
struct ShownPurse {
  // Both stay zero until the first `update_display` writes the record's values.
  unsigned m_old_coin = 0;
  unsigned m_old_gold = 0;
};

// Zero is the top edge itself, so a negative y lies below it.
Point from_top(Point offset) { return window_size().at(0.5, 1) + offset; }

// Accepts an empty reference and always leaves one behind, so a repeated call does nothing.
void discard(Ref<Node>& node) {
  if (node) node->remove_from_parent();
  node = nullptr;
}

}  // namespace

LYBaseScene::LYBaseScene() {
  init_UI();
  setSratAnimation(side_margin() > 0);
  every(1, &LYBaseScene::abcde);
}

void LYBaseScene::init_UI() {
  add(Sprite::create("pic/base/ly_bg_main.jpg"), {.at = centre()});
  add_screen_edges(*this, kBarDepth, kCornerDepth);
  coins_ = add(CurrencyCounter::coins(), {.at = from_top(kCoinIcon), .z = kBarDepth});
  diamonds_ = add(CurrencyCounter::diamonds(), {.at = from_top(kDiamondIcon), .z = kBarDepth});
  add_level_button();
  add_vip_badge();
  add_shop_button();
  back_menu_ = add(Menu::at_origin(), {.z = kBarDepth});
  // A pointer to a virtual member is resolved when it is called, so a tap reaches the derived
  // screen's override although the base constructor binds it.
  back_menu_->add(back_button(method(&LYBaseScene::on_menuitem_back)), {.at = back_button_place()});
}

void LYBaseScene::add_level_button() {
  auto* button = add(Button::create("pic/base/ly_elem_level.png", kLevelButtonSize),
                     {.at = from_top(kLevelButton), .z = kBarDepth});
  button->set_touch_priority(kMenuPriority);
  using enum Button::Event;
  button->on(kDown, method(&LYBaseScene::buttonDown));
  // A press can end in three ways, and each must remove the card, or it would stay up after the
  // finger slides off.
  for (const auto release : {kUpInside, kUpOutside, kCancel}) {
    button->on(release, method(&LYBaseScene::buttonUp));
  }
  show_level_changed();
}

void LYBaseScene::add_vip_badge() {
  add(Sprite::create("pic/base/ly_vip.png"), {.at = from_top(kVipBadge), .z = kBarDepth});
  add(TKAppUtils::get_pic_number(kLevelDigits, player().getVipLevel()),
      {.at = from_top(kVipGrade), .z = kBarDepth, .scale = kVipGradeScale});
  show_membership();
}

void LYBaseScene::add_shop_button() {
  constexpr char kFrames[] = "pic/base/ly_recharge%d.png";
  const auto look = Sprite::create(format(kFrames, 1));
  look->run(
      forever(animate(TKAppUtils::animationWithPics(kFrames, kShopFrames, 1, kShopFrameSeconds))));
  shop_menu_ = add(Menu::at_origin(), {.z = kBarDepth});
  shop_menu_->add(
      MenuItem::from_nodes(look, nullptr, nullptr, method(&LYBaseScene::on_menuitem_incharge)),
      {.at = from_top(kShopButton)});
}

void LYBaseScene::setSratAnimation(bool on) {
  if (!on) {
    discard(stars_);
  } else if (!stars_) {
    // Reached only when no stars are there yet, so turning them on twice does not double them.
    stars_ = add(make<LYStarAnmition>(), {.z = kStarsDepth});
  }
}

void LYBaseScene::on_enter() {
  // The old counts go up first, which gives the refresh 0.3 seconds later a difference to show.
  coins_->show(shared<ShownPurse>().m_old_coin);
  diamonds_->show(shared<ShownPurse>().m_old_gold);
  observe(notification::kCoinChanged, &LYBaseScene::show_coin_changed);
  observe(notification::kGoldChanged, &LYBaseScene::show_gold_changed);
  observe(notification::kLevelChanged, &LYBaseScene::show_level_changed);
  on_reply(Command::kExchangeOffers,
           [] { director().replace(screens().exchange_scene(), kToExchange); });
  after(kFirstRefreshDelay, &LYBaseScene::update_display);
}

void LYBaseScene::update_display() {
  auto& shown = shared<ShownPurse>();
  coins_->update_from(shown.m_old_coin);
  diamonds_->update_from(shown.m_old_gold);
  // Must follow both updates, which still need the old counts. With 100 coins shown and 150 in the
  // record, the counter goes from 100 to 150 and the next screen starts at 150.
  shown = {player().getCoin(), player().getGold()};
  show_membership();
}

void LYBaseScene::show_coin_changed() { coins_->grow(); }

void LYBaseScene::show_gold_changed() { diamonds_->grow(); }

void LYBaseScene::show_level_changed() {
  discard(level_number_);
  level_number_ = add(TKAppUtils::get_pic_number(kLevelDigits, player().getLevel()),
                      {.at = from_top(kLevelNumber), .z = kBarDepth});
}

void LYBaseScene::show_membership() {
  discard(membership_icon_);
  const int grade = player().getVip2Level();
  // The old icon is already gone here, so a grade outside 1 to 3 leaves none showing.
  if (grade < 1 || grade > kHighestMembership) return;
  membership_icon_ = add(Sprite::create(format("pic/base/ly_vip%d.png", grade)),
                         {.at = from_top(kMembershipIcon), .z = kBarDepth});
}

void LYBaseScene::buttonDown() {
  discard(player_card_);
  player_card_ = add(LYIntroduceLayer::create(), {.z = kPlayerCardDepth});
}

void LYBaseScene::buttonUp() { discard(player_card_); }

void LYBaseScene::on_menuitem_incharge() {
  GWLoading::showLoading();
  net().http_1002_get_products(user_id());
}

void LYBaseScene::abcde() {
  // Wraps after `last`: with 59 as the last value, 58 gives 59 and 59 gives 0.
  const auto next = [](int value, int last) { return value >= last ? 0 : value + 1; };
  store().setSecond(next(store().getSecond(), 59));
  // A larger unit moves only when the smaller one has wrapped to 0: 10:05:59 becomes 10:06:00 and
  // stops before the hour, while 23:59:59 runs through to 0:00:00.
  if (store().getSecond() != 0) return;
  store().setMinute(next(store().getMinute(), 59));
  if (store().getMinute() != 0) return;
  store().setHour(next(store().getHour(), 23));
}

}  // namespace heartroom
