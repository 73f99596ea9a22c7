/*
 * Plays the five home games with taps, drags, tilts and shakes and checks how they end: a win is
 * reported with command 502 and rewarded on an end card, a loss shows one box and reports nothing.
 * Many tests enter the room at night first and then start a game by its LiveId, while the Carrier
 * tests put the figure alone on a stage. The waits follow the games' own timing, so a changed
 * duration in a game can move a check away from its moment.
 */
#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "games/base/LYGamesEndAnimate.h"
#include "games/bath/LYPaopao.h"
#include "games/housework/Carrier.h"
#include "games/housework/LYGarbage.h"
#include "platform/ui/ProgressBar.h"
#include "room/LYMainScene.h"
#include "room/level/LYLevelUp.h"
#include "tests/support/game_steps.h"

namespace heartroom {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Key = TiltKeys::Key;

constexpr int kHoursUntilNight = 10;
constexpr char kFailure[] = "遊戲失敗了";
constexpr char kQuitQuestion[] = "確定要退出嗎";
constexpr char kEscapeLine[] = "漏掉了一个！！！";

void enter_at_night(Player& game, int width = kNarrowWindow) {
  game.skip_time(kHoursUntilNight * 60 * 60);
  game.log_in(account_at_level(20), width);
  game.enter_room();
}

std::size_t hearts(const Player& game) { return game.find_pictures("sj_elem_health.png").size(); }

// Expects a loss that leaves nothing behind. The extra second gives a second box time to appear.
// The count of 502 covers the whole session, so this fits tests without an earlier win.
void expect_quiet_loss(Player& game) {
  game.confirm_box(kFailure);
  game.wait_for<LYMainScene>();
  game.run_for(1);
  EXPECT_FALSE(game.shows_box());
  EXPECT_FALSE(store().getInGame());
  EXPECT_EQ(game.wire().count(502), 0);
}

class GamesTour : public JourneyAtWidth {};

TEST_P(GamesTour, EachGameIsWonReportedAndRewarded) {
  // The order matters: the count of 502 is compared with live after each win, so the games have to
  // stand in the order of their ids, starting from 1. After the third win the count is 3, which
  // must be the id of eating.
  const struct {
    LiveId live;
    const char* name;
    std::function<void()> warm_up;
  } games[] = {
      {kLiveSleep, "sleep", [&] { game.tap(centre()), game.run_for(2.3f); }},
      {kLiveHousework, "housework", [&] { game.run_for(8.2f); }},
      {kLiveEating, "eating", [&] { game.run_for(4), game.tap(centre()), game.tap(centre()); }},
      {kLiveBath, "bath",
       [&] {
         game.drag(centre(), centre() + Point{90, -200}, 60);
       }},
      {kLiveShake, "shake", [&] { shake(game, 16); }},
  };
  enter_at_night(game, width());
  for (const auto& [live, name, warm_up] : games) {
    SCOPED_TRACE(name);
    const unsigned exp = player().getExp();
    start_home_game(game, live);
    game.run_for(2);
    game.screenshot(format("game-%s-hint", name));
    EXPECT_EQ(audio().track(), kMiniGameMusic);
    warm_up();
    game.screenshot(format("game-%s", name));
    win_game(game, live);
    ASSERT_EQ(game.wire().count(502), live);
    EXPECT_THAT(game.wire().last(502).data, HasSubstr(format("\"live_id\":%d", live)));

    game.wait_for_picture("games_s_star.png");
    game.run_for(1.6f);
    // This tap comes too early and must not close the card.
    game.tap(centre());
    game.step();
    ASSERT_TRUE(game.find<LYGamesEndAnimate>()) << "The card was left too early.";
    EXPECT_THAT(game.texts(), Contains(std::to_string(player().getExp() - exp)));
    if (live == kLiveEating) game.screenshot("game-won");
    leave_end_card(game);
    ASSERT_TRUE(game.find<LYMainScene>());
  }
}

TEST_P(GamesTour, CancelledQuitResumesAndAnUnguardedSleepIsLostOnce) {
  enter_at_night(game, width());
  start_home_game(game, kLiveSleep);
  game.tap(centre());
  game.run_for(1.5f);
  game.press_back();
  // Ten seconds with the question open must cost no heart, since the game is paused.
  game.run_for(10);
  game.screenshot("game-quit");
  EXPECT_EQ(hearts(game), 3u);
  EXPECT_TRUE(audio().is_music_paused());
  game.cancel_box(kQuitQuestion);
  EXPECT_FALSE(audio().is_music_paused());

  game.wait_for_text(kFailure);
  game.run_for(5);
  game.screenshot("game-lost");
  EXPECT_EQ(running_scene()->children().size(), 2u);
  EXPECT_TRUE(game.shows_picture("sj_bg_wake.jpg"));
  expect_quiet_loss(game);
}

TEST_P(GamesTour, HouseworkIsWonByDraggingAlone) {
  enter_at_night(game, width());
  start_home_game(game, kLiveHousework);
  constexpr float kGripFromBasket = 55;
  const Point grip = game.find<Carrier>()->position();
  game.press(grip);
  // Called until it returns true, which is when the win has been reported. It moves the finger
  // after the lowest thing that has y above 0 and is no bomb. The basket is 55 to the left of the
  // grip, so a thing at x = 200 puts the finger at 255.
  const auto follow_the_lowest = [&] {
    // The newest comes first, so the lowest has the last word.
    Point under = grip;
    for (Node* node : game.find_all([](Node& node) { return dynamic_cast<LYGarbage*>(&node); })) {
      if (node->position().y > 0 && !static_cast<LYGarbage*>(node)->is_bomb()) {
        under.x = node->position().x + kGripFromBasket;
      }
    }
    game.move_finger(under);
    return game.wire().count(502) == 1;
  };
  game.wait_until(follow_the_lowest, "the win", 38);
}

AT_BOTH_WIDTHS(GamesTour);

class HomeGame : public Journey {
 protected:
  void start(LiveId live) {
    enter_at_night(game);
    start_home_game(game, live);
  }
};

TEST_F(HomeGame, GameThatEndsWhileItFadesOutReportsNothing) {
  start(kLiveShake);
  // Four shakes make 20 percent in the dance test below, so at that rate 20 fill the bar. The quit
  // is confirmed while the game is ending, and the win must not be reported.
  shake(game, 20);
  game.run_for(1.3f);
  game.tap(game.find_picture("sc_close_normal.png")->window_bounds().centre());
  game.confirm_box(kQuitQuestion);
  game.wait_for<LYMainScene>();
  EXPECT_EQ(game.wire().count(502), 0);
  EXPECT_FALSE(audio().is_music_paused());
}

TEST_F(HomeGame, OneHeartIsEnoughAndAFailedReportLeavesAWayOut) {
  start(kLiveSleep);
  game.wire().fail_next(502);
  // Two of three hearts go and the win still counts. Its report fails, and leaving through the
  // quit question must not send it again.
  catch_ghosts(game, 2);
  EXPECT_EQ(hearts(game), 1u);
  EXPECT_THAT(game.log(), Not(HasSubstr(kEscapeLine))) << "Only the twin writes escapes down.";
  EXPECT_EQ(game.wire().count(502), 1);
  game.confirm_box();
  game.tap_picture("sc_close_normal.png");
  game.confirm_box(kQuitQuestion);
  game.wait_for<LYMainScene>();
  EXPECT_EQ(game.wire().count(502), 1);
}

TEST_F(HomeGame, WinThatRaisesTheLevelIsCelebratedOnce) {
  const int user = game.log_in(account_at_level(9));
  // One point short of the next level, so that the reward of a single win raises it.
  game.database().run("UPDATE players SET exp = ? WHERE id = ?", int(player().getNext_exp()) - 1,
                      user);
  game.enter_room();
  start_home_game(game, kLiveBath);
  win_game(game, kLiveBath);
  game.wait_for<LYLevelUp>();
  game.run_for(5);
  game.tap(*game.find<MenuItem>());
  leave_end_card(game);
  EXPECT_EQ(player().getLevel(), 10);
  EXPECT_FALSE(game.find<LYLevelUp>());
}

TEST_F(HomeGame, HouseworkIgnoresEarlyTiltsKeepsHimOnScreenAndRunsOut) {
  start(kLiveHousework);
  const Carrier& him = *game.find<Carrier>();
  const Point start = him.position();
  // The left key stays down from here on. In the first two seconds neither it nor the drag moves
  // him; later it pulls him to the left, where he stops at about a fifth of his width.
  game.hold_key(Key::kLeft, true);
  game.drag(centre(), centre() + Point{100, 0});
  game.run_for(2);
  EXPECT_EQ(him.position(), start);

  game.drag(start, {500, start.y});
  game.run_for(5.5f);
  EXPECT_EQ(him.position().x, 500);
  game.run_for(4);
  EXPECT_NEAR(him.position().x, 0.2f * him.width(), 15);

  game.run_for(26);
  EXPECT_FALSE(game.shows_box());
  expect_quiet_loss(game);
}

// The time bar stands at 0 % between its first emptying and its filling. It is held there.
TEST(Housework, ThirtyPointsOnAnUnstartedBarWinOnlyAtAFriends) {
  // At home thirty points win nothing while the bar stands at 0, and the win comes once it shows 1
  // percent. At a friend's the points are enough. Summing 502 and 222 catches a win whichever
  // command reports it.
  for (const Where where : {Where::kHome, Where::kFriends}) {
    SCOPED_TRACE(where == Where::kHome ? "home" : "friend's");
    Player game;
    start_game(game, where, kLiveHousework);
    game.run_for(9.2f);
    ProgressBar& bar = *game.find<ProgressBar>();
    bar.stop_actions();
    bar.set_percent(0);
    game.wait_until([&] { return steer_under_things(game), game.shows_text("30/30"); },
                    "thirty points", 40);
    game.step();
    const int wins = game.wire().count(502) + game.wire().count(222);
    EXPECT_EQ(wins, where == Where::kHome ? 0 : 1);
    if (where == Where::kFriends) continue;
    bar.set_percent(1);
    game.step();
    EXPECT_EQ(game.wire().count(502), 1);
  }
}

TEST(Carrier, BombStunsOnlyAtHome) {
  StageDriver game;
  for (const auto handling : {Carrier::Handling::kSteady, Carrier::Handling::kDirect}) {
    Carrier* him = game.show(make<Carrier>(handling), {.at = {200, 100}});
    him->hit_by_bomb();
    // The stun holds the steady one at 200, while the direct one obeys and goes to 300. After 1.1
    // seconds both obey again.
    him->drag_to(300);
    EXPECT_EQ(him->position().x, handling == Carrier::Handling::kSteady ? 200 : 300);
    game.run_for(1.1f);
    him->drag_to(400);
    him->drag_to(540);
    EXPECT_EQ(him->position().x, 400) << "The last drag is outside the band.";
  }
}

TEST(Carrier, DirectTiltRefusesAStepPastTheEdgeButTakesAGentlerOne) {
  StageDriver game;
  Carrier* him = game.show(make<Carrier>(Carrier::Handling::kDirect), {.at = {400, 100}});
  // A full tilt is a step of 120. From 400, 0.5 leads to 460; 1 would lead to 580 and is refused
  // whole; 0.25 leads to 490 and -1 back to 370.
  const std::pair<float, float> places_after_tilts[] = {
      {0.5, 460}, {1, 460}, {0.25, 490}, {-1, 370}};
  for (const auto& [tilt, place] : places_after_tilts) {
    him->tilt(tilt);
    game.run_for(0.2f);
    EXPECT_NEAR(him->position().x, place, 0.01) << tilt;
  }
}

TEST_F(HomeGame, OnlyTapsOnALandedDishCountAndALastBiteLeftLoses) {
  start(kLiveEating);
  const auto bite = [&](int times) {
    for (int i = 0; i < times; ++i) game.tap(centre());
  };
  game.run_for(2);
  // The dish has not landed yet, so these ten taps must not count: the hamburger is still whole
  // afterwards and takes fifteen bites of its own.
  bite(10);
  game.run_for(2.5f);
  for (const char* whole : {"hanmburger_1.png", "dount_01.png", "cake_01.png"}) {
    EXPECT_EQ(game.wait_for_picture(whole).position(), window_size().at(0.5, 1.0 / 6));
    bite(15);
    game.run_for(1.5f);
  }
  bite(9);
  EXPECT_TRUE(game.shows_picture("sandwich_10.png"));
  game.run_for(15);
  expect_quiet_loss(game);
}

TEST_F(HomeGame, StrokeCountsWhenTheHeldBrushLeavesABubble) {
  start(kLiveBath);
  const Point away = window_size().at(0.5, 0.99);
  const LYPaopao& bubble = *game.find<LYPaopao>();
  const auto stroke = [&](int times) {
    for (int i = 0; i < times; ++i) {
      game.move_finger(bubble.position());
      game.move_finger(bubble.position() + Point{3, 0});
      game.move_finger(away);
    }
  };
  // The press lands away from the brush, so these six strokes do nothing, although six are what it
  // takes to remove the bubble once the brush is held.
  game.press(away);
  stroke(6);
  EXPECT_THAT(bubble.frame().name, HasSubstr("bt_paopao_1")) << "The brush was never picked up.";
  game.press(centre());
  for (const char* look : {"bt_paopao_2", "bt_paopao_3"}) {
    stroke(2);
    EXPECT_THAT(bubble.frame().name, HasSubstr(look));
  }
  stroke(1);
  EXPECT_TRUE(bubble.is_visible());
  stroke(1);
  EXPECT_FALSE(bubble.is_visible());
}

TEST_F(HomeGame, TiltingIsNoShakeAndEveryFifthShakeIsANewDance) {
  start(kLiveShake);
  for (const Key side : {Key::kLeft, Key::kRight, Key::kLeft}) {
    game.hold_key(side, true);
    game.run_for(1);
    game.hold_key(side, false);
  }
  EXPECT_FALSE(game.find<ProgressBar>());
  shake(game, 4);
  EXPECT_FLOAT_EQ(game.find<ProgressBar>()->percent(), 20);
  const auto dances = [&](int stage) {
    return game.shows_picture(format("ooxx_action%d_1.png", stage)) ||
           game.shows_picture(format("ooxx_action%d_2.png", stage));
  };
  EXPECT_FALSE(dances(2));
  shake(game, 1);
  EXPECT_TRUE(dances(2));
  // This makes thirty shakes in all, more than the bar needs: the dance stays at stage 5 and the
  // win is reported once.
  shake(game, 25);
  game.run_for(2);
  EXPECT_TRUE(dances(5));
  EXPECT_EQ(game.wire().count(502), 1);
}

}  // namespace
}  // namespace heartroom
