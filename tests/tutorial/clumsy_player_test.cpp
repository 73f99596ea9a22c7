/*
 * Plays the whole tutorial with a player who errs about half the time, once for each of eight
 * seeds. Every move is either a blunder or the obvious next action, followed by a rest, until the
 * level rises. The wire loses requests and replies meanwhile, so the tutorial has to offer its
 * steps again after failures. A level that takes too many moves counts as stuck.
 */
#include <random>

#include "core/LYDataManager.h"
#include "entry/hub/LYChooseLayer.h"
#include "entry/hub/LYDetailsLayer.h"
#include "games/base/LYGameBaseScene.h"
#include "room/LYMainScene.h"
#include "story/player/LYStoryScene.h"
#include "tests/support/game_steps.h"
#include "tests/tutorial/Pupil.h"
#include "tutorial/TutorialOverlay.h"
#include "tutorial/YDMainScene.h"

namespace heartroom {
namespace {

constexpr int kGraduated = 5;
constexpr Point kSleepBubble{-112, 315};
constexpr int kMovesPerLevel = 1000;
constexpr int kMovesWithRestarts = 40;

/// Misses the hand's target, lets a finger slip, presses Back, loses requests and replies and
/// closes the game, all by the dice, and in between does the obvious thing.
class ClumsyPlayer : public testing::TestWithParam<int> {
 protected:
  // Gives 0 to sides - 1. All chance comes from here, so a seed repeats its sequence of rolls.
  int roll(int sides) { return static_cast<int>(dice_() % sides); }

  void log_in() {
    // The weather is cleared for the login itself and comes back afterwards.
    game.wire().set_weather(nullptr);
    game.log_in_as_guest(GetParam() % 2 ? kWideWindow : kNarrowWindow);
    game.wire().set_weather([this](const Wire::Request&) {
      // One request in eight fails on average. Half of those still reach the server, which then
      // has acted although the game sees an error.
      if (roll(8) != 0) return Wire::Fault{};
      return Wire::Fault{.result = HttpResult{.error = kHttpNoConnection},
                         .reaches_server = roll(2) == 0};
    });
  }

  void blunder(int move) {
    const Point aim = game.shows_hand() ? game.fingertip() : centre();
    // Up to 80 off the target in either direction, so some of these taps still hit it.
    const Point near = aim + Point{roll(161) - 80, roll(161) - 80};
    const int luck = roll(100);
    // Out of 100: 65 taps, 20 drags, 13 times Back and 2 restarts. Where Back or the restart is
    // ruled out, the move does nothing.
    if (luck < 65) return game.tap(near);
    if (luck < 85) return game.drag(near, near + Point{-150, 0}, 3);
    if (luck < 98 && store().getYinDaoBool()) return game.press_back();
    // Only early on: a restart would also free a player who is stuck.
    if (luck >= 98 && move < kMovesWithRestarts) log_in();
  }

  bool tap_if_shown(Node* node) {
    if (node) game.tap(*node);
    return node != nullptr;
  }

  bool press_a_button() {
    // An open message box comes first; while it is there, the buttons below are not looked for.
    if (const auto* box = game.find<GWMessageBox>()) return tap_if_shown(box->getItem_yes());
    for (const char* button :
         {"ly_btn_begin_normal.png", "ui_btn_take_normal.png", "xq_jiesuo_normail.png"}) {
      if (tap_if_shown(game.find_picture(button))) return true;
    }
    return tap_if_shown(game.find_text("C. A B"));
  }

  void do_the_obvious(int move) {
    // Only one time in three, so that the unlock button in the list below gets its turn as well.
    if (game.find<LYDetailsLayer>() && roll(3) == 0) return game.tap(window_size().at(0.5, 0.1));
    if (press_a_button()) return;
    // A story whose end could not be reported is left by its back button.
    const bool gives_up = game.find<LYStoryScene>() && move > kMovesPerLevel / 2 && roll(60) == 0;
    if (gives_up) return game.tap_picture("qj_fanhui1.png");
    if (game.find<LYGameBaseScene>()) {
      // Plays the game to its end within this one move.
      if (game.shows_picture("games_yd_sleep.png")) return catch_ghosts(game);
      if (tap_if_shown(game.find_picture("sc_close_normal.png"))) return;
    }
    if (game.shows_hand()) {
      if (game.find<YDMainScene>() && player().getLevel() == 3) {
        return game.tap(centre() + kSleepBubble);
      }
      // Two hands in the hub point at the two starters, and either may be chosen.
      const bool has_choice = game.find<LYChooseLayer>() && game.hands().size() == 2;
      return game.tap(game.fingertip(has_choice ? roll(2) : 0));
    }
    // With no guidance in the hub, the way on leads through the room of the companion owned last.
    if (game.find<LYChooseLayer>() && !game.find<TutorialOverlay>()) {
      return game.tap_companion(store().getManpets().last_owned_id());
    }
    game.tap(window_size().at(0.3, 0.35));
  }

  void rest() {
    game.run_for(0.4f);
    game.settle();
  }

  Pupil game;

 private:
  std::mt19937 dice_{static_cast<unsigned>(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Dice, ClumsyPlayer, testing::Range(0, 8));

TEST_P(ClumsyPlayer, StillFinishesTheTutorial) {
  log_in();
  while (player().getLevel() < kGraduated) {
    const int level = player().getLevel();
    // The count starts again at each level, and with it the early moves in which restarts are
    // allowed.
    for (int move = 0; player().getLevel() == level; ++move) {
      if (move == kMovesPerLevel) {
        // Taken before FAIL, which returns from the test.
        game.screenshot(format("tutorial-stuck-%d", GetParam()));
        FAIL() << "stuck at level " << level;
      }
      roll(2) == 0 ? blunder(move) : do_the_obvious(move);
      rest();
    }
  }
}

}  // namespace
}  // namespace heartroom
