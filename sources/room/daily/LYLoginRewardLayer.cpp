/*
 * Shows the month's sign-in days and sends sign-ins to the server. The cells come from a property
 * list, and their marks from the number of days signed so far. Tapping a day sends one request and
 * tapping the membership card another. Both replies end in show_reward, which refreshes the hub
 * beneath and lets a level-up appear.
 */
#include "room/daily/LYLoginRewardLayer.h"

#include <algorithm>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "entry/hub/LYChooseLayer.h"
#include "entry/layout.h"
#include "entry/top_bar/screen_edges.h"
#include "platform/storage/property_list.h"
#include "room/daily/CalendarDay.h"
#include "room/level/LYLevelUp.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

// The layer swallows touches, so its buttons need the lower number to be asked first.
constexpr int kTouchPriority = -129;
constexpr int kButtonPriority = -131;
constexpr Colour kVeil{0, 0, 0, 100};
constexpr std::array kMembershipCards{"pic/vip/vip_card_1.png", "pic/vip/vip_card_2.png",
                                      "pic/vip/vip_card_3.png"};

/// The entries of this month's days.
Value init_Data() {
  return read_property_list("config/login_info.plist")[store().getDic_login().month];
}

// `index` counts from 0 and follows the number of sign-ins, not the date. With 5 days signed,
// indexes 0 to 4 are signed, 5 is open or next, and 6 onwards are later.
CalendarDay::State state_of_day(int index, const SignInState& sign_in) {
  if (index < sign_in.sign_in_count) return CalendarDay::State::kSigned;
  if (index > sign_in.sign_in_count) return CalendarDay::State::kLater;
  return sign_in.is_can_sign_in ? CalendarDay::State::kOpenToday : CalendarDay::State::kNextDay;
}

}  // namespace

LYLoginRewardLayer::LYLoginRewardLayer() {
  set_fill(kVeil);
  init_View();
  listen_for_touches(kTouchPriority, Touches::kSwallow);
}

void LYLoginRewardLayer::init_View() {
  // The close button covers a corner of the extra sign-in card. Its menu lies above the backdrop,
  // so it begins to listen later and is asked first about a touch on that corner.
  Menu* exits = add(Menu::at_origin(kButtonPriority), {.z = 1});
  const auto close = method(&LYLoginRewardLayer::closeItemCallback);
  exits->add(back_button(close), {.at = back_button_place()});
  exits->add(close_button(close), {.at = Spot{283, 0.775}});

  backdrop_ = add(Sprite::create("pic/daily/r_bg.png"), {.at = centre()});
  count_ = backdrop_->add(ui_label("", 36, kYellow), {.at = backdrop_->size().at(0.5, 0.9)});
  // Needs `count_`, so the label must be created first.
  show_count(store().getDic_login().sign_in_count);
  add_extra_sign_in_button();
  add(Sprite::create("pic/daily/login_reward_title.png"), {.at = Spot{0, 0.8}, .z = 1});
  addButtons(*add(Sprite::create("pic/daily/login_reward_bg.png"), {.at = Spot{0, 0.44}, .z = 1}));
}

void LYLoginRewardLayer::add_extra_sign_in_button() {
  // Keeps the index inside the three cards: level 0 shows the first card and level 5 the third.
  const int grade = std::clamp<int>(player().getVip2Level(), 1, kMembershipCards.size());
  const auto card = MenuItem::create(kMembershipCards[grade - 1], "",
                                     method(&LYLoginRewardLayer::vipItemCallback));
  card->add(Sprite::create("pic/daily/login_reward_able.png"),
            {.at = card->size().at(0.5, 0.1), .scale = 1.3f});
  backdrop_->add(Menu::at_origin(kButtonPriority))
      ->add(card, {.at = backdrop_->size().at(0.9, 0.85), .scale = 0.8f});
}

void LYLoginRewardLayer::addButtons(Node& board) {
  const SignInState& sign_in = store().getDic_login();
  Menu* menu = board.add(Menu::at_origin(kButtonPriority));
  const Value month = init_Data();
  for (const Value& entry : month.items()) {
    // The cell is not yet in `days_`, so the size of the list is this cell's index. The entries
    // must therefore stand in day order.
    const auto cell = make<CalendarDay>(entry, state_of_day(std::ssize(days_), sign_in));
    // The handler holds a plain pointer, since a Ref would make the cell keep itself alive.
    cell->set_handler([this, day = cell.get()] { menuItemCallback(*day); });
    days_.push_back(menu->add(cell, {.at = board.size().centre() + cell->place_in_grid()}));
  }
}

void LYLoginRewardLayer::show_count(int days) {
  count_->set_text(format("本月已簽到 %02d 次~", days));
}

void LYLoginRewardLayer::on_enter() {
  on_reply(Command::kSignIn, &LYLoginRewardLayer::notification_104_callback);
  on_reply(Command::kExtraSignIn, &LYLoginRewardLayer::notification_109_callback);
}

bool LYLoginRewardLayer::on_touch_began(const Touch& touch) {
  // A touch beside the backdrop closes the calendar; it is still taken and does not reach the hub.
  if (!backdrop_->contains(touch.location)) closeItemCallback();
  return true;
}

void LYLoginRewardLayer::menuItemCallback(CalendarDay& today) {
  GWLoading::showLoading();
  log_line("ID:%d", today.day());
  // The day stays ticked whatever the reply. The server refuses only a day that cannot be signed,
  // and a lost reply may have signed it; the next opening shows the day as the server has it.
  today.set_enabled(false);
  // Changing the mark leaves the cell tappable, so it has to be disabled separately to prevent a
  // second request.
  today.show_state(CalendarDay::State::kSigned);
  net().http_104_30Login_login(user_id(), today.day());
}

void LYLoginRewardLayer::notification_104_callback() {
  // Relies on the stored count still being the one from before this sign-in: a stored 5 shows as
  // 06.
  show_count(store().getDic_login().sign_in_count + 1);
  show_reward();
}

void LYLoginRewardLayer::vipItemCallback() {
  GWLoading::showLoading();
  net().http_109_30Login_Vip(user_id());
}

void LYLoginRewardLayer::notification_109_callback(const Notice& signed_days) {
  for (CalendarDay* cell : days_) {
    // The reply carries the last signed day, so 7 ticks days 1 to 7, including those ticked
    // before.
    if (cell->day() <= signed_days.number) cell->show_state(CalendarDay::State::kSigned);
  }
  show_reward();
}

// The hub is looked for among the siblings because this layer is added beside it, not inside it.
// The layer must still have its parent here, so this has to run before it is closed.
void LYLoginRewardLayer::show_reward() {
  for (const Ref<Node>& sibling : parent()->children()) {
    if (auto* hub = dynamic_cast<LYChooseLayer*>(sibling.get())) {
      hub->update_display();
      hub->update_energy();
    }
  }
  LYLevelUp::show_if_due(*parent());
}

}  // namespace heartroom
