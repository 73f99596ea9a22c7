/*
 * Runs everything around a mini-game: its music, the question before quitting, the verdict and the
 * way out. A win goes from show_success through report_win to the server, and the reply puts up
 * the end card, or in the tutorial the level-up card. A loss only shows a box, whose answer comes
 * back to the same delegate method as that of the quit question. The flag decided_ is shared by
 * the verdicts and the way out, so that a game ends once.
 */
#include "games/base/LYGameBaseScene.h"

#include <utility>

#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/Screens.h"
#include "core/net/LYNetManager.h"
#include "core/tutorial_keys.h"
#include "games/base/LYGamesEndAnimate.h"
#include "games/base/game_parts.h"
#include "room/level/LYLevelUp.h"
#include "widgets/GWLoading.h"
#include "widgets/box_parts.h"

namespace heartroom {
namespace {

constexpr int kStartHintTag = 289;
/// The level that the tutorial's win leads to.
constexpr int kTutorialReward = 4;
constexpr int kTutorialLevelUpDepth = 50;

}  // namespace

// Experience and mood are noted before play, because the end card shows the difference from them.
// A current companion must exist by now, as its pointer is used unchecked.
LYGameBaseScene::LYGameBaseScene()
    : exp_at_start_(player().getExp()), mood_at_start_(store().current_manpet()->getMood()) {
  enable_back_key_soon();
}

void LYGameBaseScene::on_enter() {
  audio().stop_music();
  sound().play_music(kMiniGameMusic, true);
  // Creates close_item_, which hide_close_button and the error handler use without a check. It
  // runs here and not in the constructor, where the virtual close_place would not yet reach a
  // derived class's override.
  init_UI();
  show_request_errors({.also = method(&LYGameBaseScene::notification_http_error)});
}

// The music changes back here because the end card replaces the scene itself, without passing
// through back_to_mainscene.
void LYGameBaseScene::on_exit() {
  log_line("LYGameBaseScene::onExit.");
  sound().play_music(kStoryMusic, true);
  audio().stop_effects();
  ScreenLayer::on_exit();
}

void LYGameBaseScene::init_UI() {
  const auto [offset, z] = close_place();
  close_item_ = add(Menu::create(), {.z = z})
                    ->add(close_button(method(&LYGameBaseScene::on_menuitem_cancel)),
                          {.at = window_size().at(offset.x, offset.y)});
}

void LYGameBaseScene::show_start_hint(const char* picture, int z) {
  // The tag lets remove_start_hint find the board later without a stored pointer.
  Sprite* board = add(Sprite::create("pic/common/games_yd_bg.png"),
                      {.at = window_size().at(0.5, 0.6), .z = z, .tag = kStartHintTag});
  board->add(Sprite::create(picture), {.at = board->size().centre()});
}

void LYGameBaseScene::remove_start_hint() { remove_child(kStartHintTag); }

void LYGameBaseScene::on_menuitem_cancel() {
  audio().pause_music();
  audio().pause_effects();
  // Halts the game's timers and actions while the question is open; the answer resumes them.
  TKAppUtils::operate_all_scheduel_and_actions(*this, TKOperateType::kPause);
  GWMessageBox::show("遊戲中斷就算失敗了,確定要退出嗎?",
                     {.type = GW_BUTTON_TYPE::kQuestion, .delegate = this});
}

void LYGameBaseScene::message_box_did_selected_button(GWMessageBox* box, GW_BUTTON_TYPE type,
                                                      GW_BUTTON_TAGS tag) {
  box->animation_out();
  if (type == GW_BUTTON_TYPE::kQuestion) {
    // Resumed for either answer: after a yes the game keeps moving while the screen fades out.
    TKAppUtils::operate_all_scheduel_and_actions(*this, TKOperateType::kResume);
  }
  if (tag == GW_BUTTON_TAGS::kYes) return back_to_mainscene();
  sound().resume_music();
  sound().resume_all_effects();
}

void LYGameBaseScene::show_failed() {
  // The exchange reads and sets the flag in one step, so a time-out that follows a win, or a win
  // that follows a loss, ends here.
  if (std::exchange(decided_, true)) return;
  log_line("Game failed~");
  audio().stop_effects();
  show_failure_box(*this);
}

void LYGameBaseScene::show_success() {
  if (std::exchange(decided_, true)) return;
  log_line("Game success~");
  audio().stop_effects();
  GWLoading::showLoading();
  report_win();
}

// The reply handler is registered before the request goes out, in both branches. A friend's game
// overrides this with its own command.
void LYGameBaseScene::report_win() {
  if (tutorial::is_game_step_due()) {
    tutorial::write({{tutorial::kGameReported, true}});
    on_reply(Command::kTutorialStep, &LYGameBaseScene::notification_912_callback);
    net().http_912_guid(kTutorialReward);
  } else {
    on_reply(Command::kFinishGame, &LYGameBaseScene::notification_502_callback);
    net().http_502_accomplish_live(user_id(), store().get_current_manpet_id(), live_id_, true);
  }
}

void LYGameBaseScene::notification_502_callback() {
  // With 120 experience at the start and 130 now, the gain is 10. The start value is unsigned, so
  // the cast is what turns a drop into a negative number, which the card treats as no gain.
  const GameGains gains{.exp = static_cast<int>(player().getExp() - exp_at_start_),
                        .mood = store().current_manpet()->getMood() - mood_at_start_};
  add(LYGamesEndAnimate::create(eGamebelong::kHome, gains), {.z = LYGamesEndAnimate::kDepth});
}

void LYGameBaseScene::notification_912_callback() {
  tutorial::write({{tutorial::kFirstTaskShown, false}});
  // Observed before the level-up card appears, so the notice that the reward was taken cannot be
  // missed. It is this notice that ends the tutorial game.
  observe(tutorial::kLevel4RewardTaken, &LYGameBaseScene::closeGameYD);
  add(LYLevelUp::for_level(kTutorialReward), {.z = kTutorialLevelUpDepth});
}

// The tutorial mutes the Back key, so after a failed report the button is the only way out.
void LYGameBaseScene::notification_http_error() { close_item_->set_visible(true); }

void LYGameBaseScene::closeGameYD() {
  tutorial::finish_game_step();
  back_to_mainscene();
}

Ref<Scene> LYGameBaseScene::way_back() const { return screens().room_scene(); }

void LYGameBaseScene::back_to_mainscene() {
  // The game runs on while it fades out, and must not end on top of the next screen.
  decided_ = true;
  audio().stop_effects();
  store().setInGame(false);
  director().replace(way_back(), kGameFade);
}

}  // namespace heartroom
