/*
 * Turns touches and button presses into requests, and their replies into the next popup or scene.
 * The constructor builds the parts, lays the tutorial's overlay if one is due and may schedule the
 * calendar; `on_enter` registers the observers. `chosen_companion_` carries the companion from the
 * tap to the reply handlers, which read him from there. An owned companion leads through requests
 * 903 and 300 to his room, while any other opens his details, and the reply to an unlocking goes
 * on to 301. Popups such as the mail box and the calendar are laid on the running scene, not on
 * this layer.
 */
#include "entry/hub/LYChooseLayer.h"

#include <utility>

#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "core/notification_names.h"
#include "core/settings_keys.h"
#include "core/tutorial_keys.h"
#include "entry/energy/EnergyCounter.h"
#include "entry/energy/energy_purchase.h"
#include "entry/feedback/LYAdviceLayer.h"
#include "entry/hub/CompanionGroup.h"
#include "entry/hub/LYDetailsLayer.h"
#include "entry/hub/SettingsPanel.h"
#include "entry/hub/SpeechBubbles.h"
#include "entry/hub/hub_buttons.h"
#include "entry/news_badges.h"
#include "entry/profile/LYInformationLayer.h"
#include "platform/ui/Button.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

// Depths on the hub.
constexpr int kBackgroundDepth = 3;
constexpr int kCompanionsDepth = 4;
constexpr int kEntriesDepth = 20;
constexpr int kSpeechDepth = 22;
constexpr int kSettingsDepth = 25;
constexpr int kDailyPanelDepth = 49;
constexpr int kFrontDepth = 50;
// One below an ordinary message box, which can thus appear over the exit question.
constexpr int kExitBoxDepth = kMessageBoxDepth - 1;

// Depths on the running scene.
constexpr int kMailBoxDepth = 30;
constexpr int kRankingDepth = 40;
constexpr int kFormDepth = 60;

constexpr int kMailBoxTag = 31;
constexpr int kCalendarTag = 26214;
constexpr int kMailMarkerTag = 34969;
constexpr int kExitBoxTag = 123456;

// Pushed outwards on a wide window.
constexpr Spot kAchievementsButton{-260, 0.83};
constexpr Spot kEnergyButton{210, 0.9};
constexpr Spot kRankingButton{260, 0.83};
constexpr Spot kMailButton{260, 0.75};
constexpr Spot kMailMarker{290, 0.774};
constexpr Spot kNeighboursButton{260, 0.17};
constexpr Spot kColourGameButton{260, 0.08};

constexpr Spot kProfileBar{-100, 0.9};
constexpr Spot kNextLevelBar{7.5, 0.013};
constexpr Spot kNextLevelLabel{160, 0.013};

constexpr Size kEnergyButtonSize{215, 80};
// Ahead of the hub's own listener, which has priority 0 and swallows what it gets.
constexpr int kEnergyButtonPriority = -10;
constexpr Point kEnergyPlus{109, 41};
constexpr EnergyCounter::Places kEnergyLabels{.full_energy = {118, 33}, .countdown = {168, 35}};

constexpr GW_BUTTON_TYPE kAskToQuit{2002};
constexpr int kAchievementsLevel = 5;
constexpr int kFirstAchievementGroup = 1;
constexpr float kLeavingDelay = 0.1f;
constexpr float kSignInDelay = 0.4f;

/// The calendar opens by itself only until it has been seen once in this run of the game.
struct SignInReminder {
  // Shared by successive hubs, since a way back may build a new layer. It is cleared when the
  // calendar's data arrives, not when they are requested, so after a failed request the next hub
  // asks again.
  bool _fisterLogin = true;
};

}  // namespace

LYChooseLayer::LYChooseLayer() {
  hide_back_button();
  add(Sprite::create("pic/choose/c_bgimage.jpg"), {.at = centre(), .z = kBackgroundDepth});
  companions_ = add(make<CompanionGroup>(), {.z = kCompanionsDepth});
  add(make<SpeechBubbles>(), {.z = kSpeechDepth});
  add_entries();
  add_energy_button();
  add_next_level_bar();
  add_settings();

  // Called on its own line because it also lays the overlay: placed behind the other conditions,
  // it could be skipped by the short circuit.
  const bool may_remind = begin_tutorial_step();
  if (may_remind && store().is_today_first_login() && shared<SignInReminder>()._fisterLogin) {
    // The delay lets the hub appear before the loading indicator of the request covers it.
    after(kSignInDelay, &LYChooseLayer::createSignin);
  }
  // One below the front depth of 50, which the tutorial's overlay also uses.
  add(screens().daily_mission_panel(), {.z = kDailyPanelDepth});
  listen_for_touches(0, Touches::kSwallow);
  enable_back_key_soon();
}

void LYChooseLayer::add_entries() {
  entries_ = add(Menu::at_origin(), {.z = kEntriesDepth});
  entries_->add(mail_button(), {.at = at_side(kMailButton)});
  entries_->add(ranking_button(method(&LYChooseLayer::paihangCallBack)),
                {.at = at_side(kRankingButton)});
  entries_->add(picture_button("pic/choose/c_IQ", method(&LYChooseLayer::IQCallback)),
                {.at = at_side(kColourGameButton)});
  neighbours_ =
      entries_->add(make<NeighboursButton>(method(&LYChooseLayer::on_menu_friend_callback)),
                    {.at = at_side(kNeighboursButton)});
  achievements_ = entries_->add(
      make<AchievementsButton>(kAchievementsLevel, method(&LYChooseLayer::chengjiuCallBack)),
      {.at = at_side(kAchievementsButton)});
  profile_bar_ = entries_->add(make<ProfileBar>(method(&LYChooseLayer::show_profile_form)),
                               {.at = kProfileBar});
  // A child of the layer and not of the menu, so disabling `entries_` does not reach it.
  mail_marker_ = add(make<MailMarker>(),
                     {.at = at_side(kMailMarker), .z = kEntriesDepth, .tag = kMailMarkerTag});
}

void LYChooseLayer::add_energy_button() {
  Button* button = add(Button::create("pic/manLayer/m_tili.png", kEnergyButtonSize),
                       {.at = at_side(kEnergyButton), .z = kEntriesDepth});
  button->set_touch_priority(kEnergyButtonPriority);
  button->on(Button::Event::kUpInside, &tiliButtonUp);
  // A finger that slides off the button before it lifts counts as a press too.
  button->on(Button::Event::kUpOutside, &tiliButtonUp);
  button->add(Sprite::create("pic/manLayer/m_tili_plus.png"), {.at = kEnergyPlus});
  // No callback is given, so the hub itself does nothing when the countdown yields a point.
  energy_ = button->add(make<EnergyCounter>(kEnergyLabels));
}

void LYChooseLayer::add_next_level_bar() {
  add(Sprite::create("pic/choose/c_jiesuo.png"), {.at = kNextLevelBar, .z = kFrontDepth});
  next_level_ = add(ui_label(format("%d", player().getNext_level()), 25),
                    {.at = kNextLevelLabel, .z = kFrontDepth});
}

void LYChooseLayer::add_settings() {
  const auto sign_in = [this] {
    // The panel goes first, so that it is not still open when the calendar arrives.
    closeXiaoJJ();
    createSignin();
  };
  const auto feedback = [] {
    director().replace(LYAdviceLayer::scene(), Transition::cross_fade(0.5f));
  };
  settings_panel_ = add(make<SettingsPanel>(sign_in, feedback), {.z = kSettingsDepth});
  // The toggle belongs to the panel's object but sits in a menu of its own at depth 50, above the
  // panel at 25.
  add(Menu::at_origin(), {.z = kFrontDepth})->add(settings_panel_->toggle());
}

// Runs again when a pushed scene, such as the colour game, is popped, so the badges are brought up
// to date then as well. The observers are registered before request 913 is sent, so that its reply
// finds them in place.
void LYChooseLayer::on_enter() {
  LYBaseScene::on_enter();
  show_request_errors({.also = [] { log_line("LYChooseLayer::notification_http_error."); }});
  observe_replies();
  observe_tutorial();
  observe(notification::kMailClosedOverHub, &LYChooseLayer::creat_with_Email);
  observe(notification::kUpdateMoneyAndLevel, &LYChooseLayer::updataMoney_Lev);
  net().http_913_get_information();
  update_news_animation();
}

void LYChooseLayer::observe_replies() {
  on_reply(Command::kUnlockCompanion, &LYChooseLayer::notification_902_callback);
  on_reply(Command::kMails, &LYChooseLayer::notification_400_callback);
  on_reply(Command::kBuyEnergy, &LYChooseLayer::notification_101_callback);
  on_reply(Command::kSignInState, &LYChooseLayer::notification_105_callback);
  on_reply(Command::kProfile, [this] { profile_bar_->show_progress(); });

  // These lead away from the hub, which stays behind the loading indicator until it is left.
  observe(reply_notification(Command::kEnterRoom), &LYChooseLayer::notification_903_callback);
  // The last step into a room, reached by way of `notification_903_callback`. `show_main_scene`
  // stops the loading indicator itself, as `show_achievements` does.
  observe(reply_notification(Command::kStories),
          [this] { after(kLeavingDelay, &LYChooseLayer::show_main_scene); });
  observe(reply_notification(Command::kAchievements),
          [this] { after(kLeavingDelay, &LYChooseLayer::show_achievements); });
  // The middle step to the neighbours: request 200 brings the player's own record, this asks for
  // strangers with 202, and the reply to that changes the scene.
  observe(reply_notification(Command::kOwnSocialRecord),
          [] { net().http_202_random_stranger(user_id()); });
  on_reply(Command::kStrangers, &LYChooseLayer::notification_202_callback);
}

void LYChooseLayer::update_news_animation() {
  if (store().news(kMailNews) != 0) mail_marker_->show_news();
  log_line("当前等级为 %d", player().getLevel());
  achievements_->show_news();
  neighbours_->show_news();
}

void LYChooseLayer::creat_with_Email() { mail_marker_->show_unread(); }

void LYChooseLayer::update_energy() { energy_->update_energy(); }

void LYChooseLayer::updataMoney_Lev() {
  // The base class refreshes its own display; the label of the next level belongs to the hub and
  // has to be set here.
  update_display();
  next_level_->set_text(format("%d", player().getNext_level()));
}

void LYChooseLayer::closeXiaoJJ() { settings_panel_->close(); }

bool LYChooseLayer::on_touch_began(const Touch& touch) {
  // While the panel is open it takes precedence: a touch outside it marks it for closing on
  // release, a touch on it does not, and neither reaches a companion.
  if (settings_panel_->is_open()) {
    close_on_release_ = !settings_panel_->covers(touch);
    return true;
  }
  pressed_companion_ = CompanionGroup::companion_at(touch);
  if (pressed_companion_ == 0) {
    log_line("都不是");
  } else {
    companions_->set_pressed(pressed_companion_, true);
  }
  // Claims the touch even when it hits no companion; the release then finds 0 and does nothing.
  return true;
}

void LYChooseLayer::on_touch_ended(const Touch&) {
  // Both values are reset as they are read, so that nothing from this touch is left for the next
  // one. A touch that closes the panel ends here.
  if (std::exchange(close_on_release_, false)) return closeXiaoJJ();
  if (const int companion = std::exchange(pressed_companion_, 0)) tap_companion(companion);
}

void LYChooseLayer::on_touch_cancelled(const Touch&) {
  log_line("LYChooseLayer: touch cancelled.");
}

// A locked companion opens his details and leaves `chosen_companion_` as it was. An unlockable one
// opens them too, but is remembered, because the reply to his unlocking needs him. An owned one is
// remembered and his room is requested.
void LYChooseLayer::tap_companion(int companion) {
  companions_->set_pressed(companion, false);
  const PET_UNLOCK_STATUS status = store().getManpets().pet_or_blank(companion)->getStatus();
  if (status != PET_UNLOCK_STATUS::kLocked) chosen_companion_ = companion;
  if (status != PET_UNLOCK_STATUS::kOwned) return show_details(companion);
  GWLoading::showLoading();
  net().http_903_get_manpet_info(user_id(), companion);
}

void LYChooseLayer::show_details(int companion) {
  add(LYDetailsLayer::creat_with_kuang_name(companion), {.z = kFrontDepth});
}

void LYChooseLayer::notification_903_callback() {
  store().init_request_status();
  // Uses the companion remembered at the tap, so `chosen_companion_` must not change between the
  // two requests.
  net().http_300_get_pet_story(user_id(), chosen_companion_);
}

void LYChooseLayer::show_main_scene() {
  GWLoading::stop();
  tutorial::note_entering_room();
  if (audio().is_music_playing()) {
    sound().play_music(kRoomMusic, true);
    // The setting flips at each entry made with music playing. With nothing stored it reads as
    // true, so the first such entry saves false and the next saves true. With the music off it is
    // left alone.
    settings().set(setting::kPlayRoomMusic, !settings().get_bool(setting::kPlayRoomMusic, true));
    settings().flush();
  }
  // Replaces the hub, so coming back from the room needs a new one; the colour game and the
  // achievements are pushed and leave this one underneath.
  director().replace(screens().room_scene(), Transition::flip(0.3f));
}

void LYChooseLayer::notification_902_callback() {
  // Redraws the group from the store before the first story is requested, so the new companion no
  // longer shows his glow and badge.
  companions_->config();
  update_news_animation();
  net().http_301_buy_story(user_id(), chosen_companion_, kFirstStorySeries);
}

void LYChooseLayer::notification_400_callback() {
  // A second reply while the box is open is dropped; otherwise two boxes would lie on top of each
  // other.
  if (running_scene()->child(kMailBoxTag)) return;
  closeXiaoJJ();
  running_scene()->add(screens().mail_box(MailOpener::kHub),
                       {.z = kMailBoxDepth, .tag = kMailBoxTag});
}

void LYChooseLayer::on_menu_friend_callback() {
  closeXiaoJJ();
  // A player exactly at the minimum level passes. The check stands before `clear_news`, so that a
  // player who is turned away keeps the mark for unseen news.
  if (player().getLevel() < LYSocial::kMinimumLevel) {
    GWMessageBox::show("8級開啟好友功能哦!");
    return;
  }
  store().clear_news(kSocialNews);
  GWLoading::showLoading();
  net().http_200_get_social_info(user_id());
}

void LYChooseLayer::notification_202_callback() {
  closeXiaoJJ();
  director().replace(screens().neighbours_scene(), Transition::cross_fade(0.5f));
}

void LYChooseLayer::paihangCallBack() {
  closeXiaoJJ();
  running_scene()->add(screens().ranking_popup(), {.z = kRankingDepth});
}

void LYChooseLayer::IQCallback() {
  director().push(screens().colour_game_scene(), Transition::cross_fade(1.0f));
}

void LYChooseLayer::show_profile_form() {
  running_scene()->add(LYInformationLayer::create(), {.z = kFormDepth});
}

void LYChooseLayer::chengjiuCallBack() {
  closeXiaoJJ();
  request_achievements();
}

void LYChooseLayer::show_achievements() {
  GWLoading::stop();
  director().push(screens().achievements_scene(kFirstAchievementGroup),
                  Transition::split_rows(0.3f));
}

// Serves both the timer of the constructor and the settings panel. It only asks for the data; the
// calendar opens in `notification_105_callback`.
void LYChooseLayer::createSignin() {
  GWLoading::showLoading();
  net().http_105_30Login_list(user_id());
}

void LYChooseLayer::notification_105_callback() {
  shared<SignInReminder>()._fisterLogin = false;
  // A repeated reply replaces the open calendar with one built from the new data, where the mail
  // box would keep the old one.
  running_scene()->remove_child(kCalendarTag);
  running_scene()->add(screens().sign_in_calendar(), {.z = kFormDepth, .tag = kCalendarTag});
}

void LYChooseLayer::notification_101_callback() {
  update_display();
  // Rebuilds the labels instead of calling `update_energy`, which would leave the old countdown
  // standing beside the refilled energy.
  energy_->creatTiliLabel();
}

void LYChooseLayer::keyBackClicked() {
  // Each press of the back key undoes one thing: first the open panel, then the exit box appears,
  // and a further press while it is there quits without an answer.
  if (settings_panel_->is_open()) return closeXiaoJJ();
  if (child(kExitBoxTag)) return exitGame();
  add(GWMessageBox::create_with_message("是否退出遊戲", this, GW_AVATAR_TYPE::kNone, kAskToQuit,
                                        false),
      {.z = kExitBoxDepth, .tag = kExitBoxTag});
}

void LYChooseLayer::message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE,
                                                    GW_BUTTON_TAGS tag) {
  // Sent away for either answer, so that after a no the hub is free again.
  box->animation_out();
  if (tag == GW_BUTTON_TAGS::kYes) {
    exitGame();
  } else {
    companions_->config();
  }
}

}  // namespace heartroom
