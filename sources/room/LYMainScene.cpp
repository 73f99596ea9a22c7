/*
 * Drives the companion's room: its buttons, the touches on him, the mini-games, mail, news and the
 * steps of the tutorial. An action that needs the server comes in two halves: one method sends the
 * request, and a handler wired up in observe_replies acts on the reply. What the second half has
 * to know, such as the chosen game, waits in the store in between. The flag stroking_ decides
 * whether a touch on him strokes him or opens and closes the bubbles. Other scenes replace the
 * room, while the achievements are pushed on top of it.
 */
#include "room/LYMainScene.h"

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
#include "entry/news_badges.h"
#include "room/LYModifyTheName.h"
#include "room/LYStoryPet.h"
#include "room/achievements/LYAchievementScene.h"
#include "room/companion/BubbleFan.h"
#include "room/companion/MoodPlate.h"
#include "room/companion/TouchReactions.h"
#include "room/level/LYLevelUp.h"
#include "room/room_layout.h"
#include "widgets/GWLoading.h"
#include "widgets/text/WordFilter.h"

namespace heartroom {
namespace {

constexpr int kMailBoxDepth = 30;
// Marks the open mail box, so that notification_400_callback can find it.
constexpr int kMailBoxTag = 31;
constexpr int kRefusalDepth = 2999;
constexpr Transition kSplitRows = Transition::split_rows(0.3f);

int companion_id() { return store().get_current_manpet_id(); }

}  // namespace

void LYMainScene::on_enter() {
  LYBaseScene::on_enter();
  update_news_animation();
  // The handlers are registered before the request at the end of this method goes out, so its
  // reply finds them in place.
  observe_replies();
  observe(notification::kCompanionRenamed, &LYMainScene::isModifyTheName);
  observe(notification::kUpdateMoney, &LYMainScene::updatMoney);
  observe(notification::kMailClosedOverRoom, &LYMainScene::on_mail_closed);
  observe_tutorial();
  net().http_706_get_dailyMission_list(user_id());
}

void LYMainScene::observe_replies() {
  // A failed request also releases the story boxes, which may be waiting for a claim.
  show_request_errors({.also = method(&LYMainScene::abandon_story_claim)});
  on_reply(Command::kBuyEnergy, &LYMainScene::notification_101_callback);
  on_reply(Command::kShowCompanion, [] { GWMessageBox::show("已秀出該偶霸"); });
  on_reply(Command::kStories, &LYMainScene::notification_300_callback);
  on_reply(Command::kMails, &LYMainScene::notification_400_callback);
  on_reply(Command::kStartGame, &LYMainScene::notification_501_callback_0702);
  on_reply(Command::kAchievements,
           [] { director().push(LYAchievementScene::scene(), kSplitRows); });
  on_reply(Command::kDailyMissions);
  on_reply(Command::kCompanions, &LYMainScene::notification_901_callback);
}

void LYMainScene::on_exit() {
  fan_->qipao1ByAction();
  LYBaseScene::on_exit();
}

// Looks the button up by name in a table of press scales and actions; a name that is not in it
// does nothing. Pressing the rename button shrinks it to 0.9, and releasing it restores 1 and then
// opens the dialog.
void LYMainScene::handleButtonEvent(const Touch&, NQButtonEvent event, NQButton* button) {
  struct Response {
    const char* button;
    float pressed_scale;
    void (LYMainScene::*released)();
  };
  static constexpr Response kResponses[] = {
      {room::kBackButton, 1.1f, &LYMainScene::request_hub},
      {room::kEnergyButton, 0.9f, &LYMainScene::open_energy_offer},
      {room::kRenameButton, 0.9f, &LYMainScene::open_rename_dialog},
      {room::kStoryButton, 1.05f, &LYMainScene::request_stories},
      {room::kTasksButton, 1.05f, &LYMainScene::open_tasks},
      {room::kShopButton, 1.05f, &LYMainScene::open_shop},
  };
  if (event == NQButtonEvent::kMoved) return;
  const std::string& name = button->getButtonName();
  // The energy button scales its whole panel, and the others only their own picture.
  Node* look = name == room::kEnergyButton ? energy_panel_ : button->getSelSprite();
  for (const Response& response : kResponses) {
    if (name != response.button) continue;
    // Every event but a press restores the size, but only a release runs the action.
    look->set_scale(event == NQButtonEvent::kPressed ? response.pressed_scale : 1);
    if (event == NQButtonEvent::kReleased) (this->*response.released)();
  }
}

void LYMainScene::close_bubbles() { fan_->close_after(0.3f); }

// The way back to the hub.

void LYMainScene::keyBackClicked() {
  // The dialog hears the same key, and closes.
  if (!rename_dialog_) request_hub();
}

// Only asks for the companions' state; the scene changes in notification_901_callback, once the
// reply is there.
void LYMainScene::request_hub() {
  GWLoading::showLoading();
  net().http_901_get_manpets_status(user_id());
}

void LYMainScene::notification_901_callback() {
  sound().change_music(kMenuMusic);
  director().replace(screens().hub_scene(), kSplitRows);
}

// The plates.

void LYMainScene::open_energy_offer() {
  close_bubbles();
  tiliButtonUp();
}

void LYMainScene::notification_101_callback() {
  update_display();
  energy_->creatTiliLabel();
}

void LYMainScene::open_rename_dialog() {
  close_bubbles();
  // While rename_dialog_ is set, keyBackClicked leaves the back key to the dialog.
  rename_dialog_ = add(LYModifyTheName::create(), {.z = room::kPopupDepth});
}

void LYMainScene::isModifyTheName() {
  const std::string& name = store().getNameStr();
  // A name that the word filter refuses is dropped without a message, and the companion keeps his
  // old one.
  if (!LYMachining::getInstance().allows(name)) return;
  store().current_manpet()->setPet_name(name);
  mood_plate_->show_new_name(name);
  update_display();
}

// Stories, work and the shop.

void LYMainScene::request_stories() {
  // The mood is checked before anything else, so a refusal leaves the bubbles as they are and
  // sends nothing. A mood equal to the limit is enough.
  if (store().current_manpet()->getMood() < room::kLeastStoryMood) {
    GWMessageBox::show("心情低落,不陪你玩", {.z = kRefusalDepth});
    return;
  }
  close_bubbles();
  GWLoading::showLoading();
  net().http_300_get_pet_story(user_id(), companion_id());
}

void LYMainScene::notification_300_callback() {
  tutorial::write({{tutorial::kChapterListOver, true}});
  director().replace(screens().chapter_list_scene(), Transition::fade(0.8f));
}

void LYMainScene::open_tasks() {
  close_bubbles();
  director().replace(screens().task_list_scene(), kSplitRows);
}

void LYMainScene::open_shop() {
  store().setGjBool(true);
  close_bubbles();
  // The setting is written and flushed before the scene changes, so it is already stored when the
  // shop opens.
  settings().set(setting::kShopFromRoom, true);
  settings().flush();
  director().replace(screens().shop_scene(), Transition::cross_fade(0.5f));
}

void LYMainScene::on_story_reward(int reward_type) {
  update_display();
  // The energy counter needs its own update only for an energy reward, but a level-up is looked
  // for after any reward.
  if (static_cast<RewardType>(reward_type) == RewardType::kEnergy) energy_->update_energy();
  LYLevelUp::show_if_due(*this);
}

void LYMainScene::abandon_story_claim() {
  // The error does not say which box was waiting, so all of them are told.
  for (LYStoryPet* box : story_boxes_) box->abandon_claim();
}

// Mail, showing off and the badges.

void LYMainScene::notification_400_callback() {
  // A second reply while the box is open would otherwise lay another one over it.
  if (child(kMailBoxTag)) return;
  close_bubbles();
  add(screens().mail_box(MailOpener::kRoom), {.z = kMailBoxDepth, .tag = kMailBoxTag});
}

void LYMainScene::on_mail_closed() {
  // The bubbles were closed when the mail opened, and are put back here.
  addQiPao();
  if (mail_marker_) mail_marker_->show_unread();
}

void LYMainScene::show_off() {
  // The level is checked here, before any request. The message has its 8 written out, so it does
  // not follow the constant.
  if (player().getLevel() < LYSocial::kMinimumLevel) {
    GWMessageBox::show("8級開啟秀偶霸功能哦!");
    return;
  }
  GWLoading::showLoading();
  net().http_201_set_shower_pet(user_id(), companion_id());
}

void LYMainScene::update_news_animation() {
  // The mail marker and the achievements button can each be null, so both are tested before use.
  if (mail_marker_ && store().getNews().contains(kMailNews)) mail_marker_->show_news();
  if (achievements_) achievements_->show_news();
}

// Touches on the companion.

void LYMainScene::fmCallBack() {
  fan_->qipao1ByAction();
  stroking_ = !stroking_;
}

// Remembers which part of him was touched; the action itself waits for the release. A touch that
// misses him is still taken, but leaves no area, and so on_touch_ended does nothing with it.
bool LYMainScene::on_touch_began(const Touch& touch) {
  // While he is still reacting to a stroke, a new one is refused outright.
  if (stroking_ && reactions_->is_reacting()) return false;
  // Body areas are measured from the centre of the window, so a touch right in the middle is
  // looked up at 0, 0.
  touched_area_ = body_area_at(touch.location - centre());
  if (stroking_) {
    // The old hand goes first, so there is never more than one, and none when the touch misses
    // him.
    reactions_->remove_hand();
    if (touched_area_) reactions_->show_hand(touch.location);
  }
  return true;
}

void LYMainScene::on_touch_ended(const Touch& touch) {
  // Taking the area out clears it for the next touch. It is the area where the finger went down,
  // even if the finger has since slid elsewhere.
  const auto area = std::exchange(touched_area_, std::nullopt);
  if (!area) return;
  if (stroking_) return reactions_->isMaoAction(*area, touch.location);
  // The tutorial's tap areas graze him, but would not let the bubbles be opened again.
  if (!child(room::kOverlayTag)) fan_->toggle();
}

// The mini-games.

void LYMainScene::qiPaoCallBack(LiveId game) {
  store().setInGame(true);
  if (stroking_ || !fan_->is_open()) return;
  // The tag has to be stored before the question, as start_game and the reply handler both read it
  // from there.
  store().setGameTag(game);
  const LiveRecord today = store().getLives().live(companion_id(), game);
  // The record counts the games already played, so 2 earlier ones make this the 3rd.
  GWMessageBox::ask(format("第%d次玩該遊戲,消耗%d點體力", today.times + 1, today.energy),
                    method(&LYMainScene::start_game));
}

void LYMainScene::qiPaoTSCallBack() {
  // A finger can slide here from the tutorial's tap areas, but could not reach the box's button.
  if (child(room::kOverlayTag)) return;
  LYPromptBoxLayer::messageWithButtonNum("游戏开启时间为 22:00-1:00", 2, this);
}

void LYMainScene::messageBox(int tag) {
  if (tag == LYPromptBoxLayer::kOkTag) log_line("点完OK了");
}

// Runs once the player has agreed to the cost. The game itself opens only with the reply.
void LYMainScene::start_game() {
  log_line("GWMessageBox :: message_box_did_selected_button.");
  GWLoading::showLoading();
  net().http_501_start_live(user_id(), companion_id(), store().getGameTag());
}

void LYMainScene::notification_501_callback_0702() {
  const int game = store().getGameTag();
  const LiveRecord today = store().getLives().live(companion_id(), game);
  log_line("%s .. %d", "_times", today.times);
  log_line("%s .. %d", "_energy", today.energy);
  // Without a home scene for this game the player stays in the room.
  if (const auto scene = screens().home_game_scene(game)) {
    director().replace(scene, Transition::fade(0.3f));
  }
}

// The tutorial.

void LYMainScene::observe_tutorial() {
  observe(tutorial::kLevel1RewardTaken, &LYMainScene::openRenWuYD);
  observe(tutorial::kGoToFirstTask, &LYMainScene::goto_renwu);
  observe(tutorial::kGoToSecondTask, &LYMainScene::goto_renwu2);
}

void LYMainScene::openRenWuYD() {
  // The overlay is laid only while the first task is due, so a later notice changes nothing.
  if (tutorial::is_first_task_due()) lay_tutorial_overlay(tutorial::RoomStep::kTask);
}

// The first task records that it has begun and then takes the same way as the second, which writes
// no flags.
void LYMainScene::goto_renwu() {
  tutorial::write({{tutorial::kFirstTaskStarted, true}, {tutorial::kFirstTaskShown, false}});
  goto_renwu2();
}

void LYMainScene::goto_renwu2() { director().replace(screens().tutorial_task_scene(), kSplitRows); }

}  // namespace heartroom
