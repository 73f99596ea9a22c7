/*
 * Plays the daily rewards through the whole game: the sign-in calendar, the quiz and mission draws
 * on a pull-out panel, and a first achievement. The helpers tap what a player would see, while the
 * checks compare the screen with the store, the rows on the server and the requests sent, which
 * are known by number. Changes to the database are made before the action that has to notice them.
 */
#include "entry/hub/LYChooseLayer.h"
#include "platform/ui/StripLabel.h"
#include "room/achievements/LYAchievementScene.h"
#include "room/daily/CalendarDay.h"
#include "room/daily/LYDailyMissionLayer.h"
#include "room/daily/LYLoginRewardLayer.h"
#include "room/level/LYLevelUp.h"
#include "tests/room/room_steps.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

constexpr char kTick[] = "ui_right.png";
constexpr char kCover[] = "login_reward_disable.png";
constexpr Spot kQuizDraw{225, 0.33};
constexpr Spot kSecondMissionDraw{220, 0.646};

/// Taps twice, since only the first tap may count.
void choose_answer(Player& game, bool right) {
  // The answer is found by its text, so its place on the screen does not matter; answer(1) is the
  // right one and answer(2) a wrong one. Labels outside a menu item are passed over, since they
  // are not the buttons.
  const std::string answer = store().getDaily().getCurrentQuestion()->answer(right ? 1 : 2);
  const auto labels = game.find_all([&](Node& node) {
    const auto* label = dynamic_cast<Label*>(&node);
    return label && label->text() == answer && dynamic_cast<MenuItem*>(node.parent());
  });
  game.tap(*labels.at(0));
  game.tap(*labels.at(0));
}

// Gives the right answers first: (3, 1) plays right, right, right, wrong. The pause after each
// lets the next question come up before it is answered.
void answer_questions(Player& game, int right, int wrong) {
  for (int i = 0; i < right + wrong; ++i) {
    choose_answer(game, i < right);
    game.run_for(0.9f);
  }
}

int open_calendar(Player& game, int width = kNarrowWindow) {
  // The calendar is waited for and not opened, because the first login of a day brings it up by
  // itself.
  const int user = game.add_account(account_at_level(5), Player::Today::kFirstLogin);
  game.log_in(width);
  game.wait_for<LYLoginRewardLayer>();
  return user;
}

void reopen_calendar(Player& game) {
  game.tap_picture("c_shezhi1.png");
  game.tap_picture("m_qiandao_on.png");
  game.wait_for<LYLoginRewardLayer>();
  game.settle();
}

// Before a sign-in, the first of these is today. Afterwards the list is empty, even if the request
// failed; in that case it fills again when the calendar is reopened.
std::vector<Node*> enabled_days(Player& game) {
  return game.find_all([](Node& node) {
    const auto* day = dynamic_cast<CalendarDay*>(&node);
    return day && day->is_enabled();
  });
}

void tap_today(Player& game) {
  game.tap(*enabled_days(game).at(0));
  game.settle();
}

class DailyTour : public JourneyAtWidth {};

TEST_P(DailyTour, SignInThenTakeAnAchievement) {
  const int user = open_calendar(game, width());
  const unsigned coins = player().getCoin();
  game.screenshot("calendar");
  tap_today(game);
  EXPECT_TRUE(game.shows_text("本月已簽到 01 次~"));
  EXPECT_GT(player().getCoin(), coins);
  game.wait_for_text(std::to_string(player().getCoin()));
  game.screenshot("calendar-signed");
  game.close_calendar();

  game.tap_picture("m_jiangli_0.png");
  game.wait_for<LYAchievementScene>();
  game.screenshot("achievements");
  Node& first = *game.find_pictures("cj_status_achieve.png").back();
  // The offset from the window's centre is checked, so the same range, 150 to 266 across and 145
  // to 270 up, holds at both widths.
  EXPECT_TRUE(Rect(150, 145, 116, 125).contains(first.window_bounds().centre() - centre()));
  const int before = on_server(game, user, "coins");
  game.tap(first);
  game.wait_for_picture("cj_status_taken.png");
  EXPECT_GT(on_server(game, user, "coins"), before);
  EXPECT_EQ(game.wire().count(912), 0);

  game.tap_picture("cj_button_diamond_normal.png");
  EXPECT_TRUE(game.shows_picture("cj_gold_little.png"));
  EXPECT_FALSE(game.shows_picture("cj_coin.png"));
  game.screenshot("achievements-diamonds");
  game.tap_picture("sc_close_normal.png");
  game.wait_for_hub();
  game.press_back();
  EXPECT_TRUE(game.shows_box());
}

TEST_P(DailyTour, PassTheQuizAcrossARestartAndClaimAnEnergyMission) {
  auto seed = account_at_level(6);
  seed.energy = 40;
  const int user = game.log_in(seed, width());
  // Two wins on the login day make the second mission ready to claim.
  game.database().run(
      "INSERT INTO tallies (player_id, period, what, count) "
      "SELECT id, login_day, 'games_won', 2 FROM players WHERE id = ?",
      user);
  pull_handle(game, 360);
  game.screenshot("daily-panel");
  answer_questions(game, 3, 1);
  choose_answer(game, false);
  game.screenshot("daily-quiz-answered");

  // The restart comes while the fifth question is still fading.
  game.log_in(width());
  pull_handle(game, 360);
  // Five answers came before the restart, so question six shows that the last one was kept. With 3
  // right before and 5 right now, the quiz ends on exactly the 8 it needs.
  EXPECT_TRUE(game.shows_text("6."));
  answer_questions(game, 5, 0);
  EXPECT_TRUE(game.shows_text("恭喜您答對8題以上"));
  game.screenshot("daily-quiz-done");

  game.tap(kQuizDraw);
  game.wait_for_picture("r_num_box.png");
  rest(game, 1);
  const Node& box = *game.find_picture("r_num_box.png");
  EXPECT_EQ(static_cast<StripLabel&>(*box.children().at(0)).text(),
            std::to_string(store().getDaily().getQuestionRewardNum()));
  // Read after the quiz draw, so that a prize from there cannot blur the 20 points that the
  // mission brings.
  const int energy = player().getEnergy();

  game.tap(kSecondMissionDraw);
  // The start is waited for first: right after the tap nothing may be loading yet, and a wait for
  // the end alone could pass at once.
  game.wait_until(GWLoading::isLoading, "the draw to start");
  game.wait_until([] { return !GWLoading::isLoading(); }, "the draw to end");
  game.screenshot("daily-draws");
  const auto on_reel = [&](const Node* icon) {
    return (icon->window_bounds().centre() - kSecondMissionDraw).length() < 15;
  };
  EXPECT_TRUE(std::ranges::any_of(game.find_pictures("qj_jiangli_energy.png"), on_reel));
  // Both prizes are taken by now, so these taps must not add a third draw request.
  game.tap(kSecondMissionDraw);
  game.tap(kQuizDraw);
  EXPECT_EQ(game.wire().count(707), 2);

  game.tap_picture("sc_close_normal.png");
  game.run_for(1.1f);
  EXPECT_TRUE(game.shows_text(std::to_string(energy + 20) + "/100"));
  EXPECT_EQ(player().getEnergy(), on_server(game, user, "energy"));

  pull_handle(game, 360);
  EXPECT_EQ(game.find_pictures("r_num_box.png").size(), 2);
  game.screenshot("daily-taken");
}

TEST_P(DailyTour, ThePanelNeedsAFullPullAndThenShieldsTheRoom) {
  game.log_in(account_at_level(6), width());
  game.enter_room();
  const auto& panel = game.wait_for<LYDailyMissionLayer>();
  // 349 falls short and 351 is enough, which puts the limit at about 350; other tests pull 360 to
  // be past it.
  pull_handle(game, 349);
  EXPECT_FALSE(panel.is_open());
  EXPECT_FLOAT_EQ(game.find_picture("r_rtn_normal.png")->position().x, window_size().width);
  EXPECT_FALSE(game.shows_picture("r_elem_jj.png"));

  pull_handle(game, 351);
  EXPECT_TRUE(panel.is_open());
  game.wire().forget_requests();
  game.tap_picture("m_xinxiang.png");
  answer_questions(game, 7, 3);
  EXPECT_TRUE(game.shows_text("Sorry"));
  game.screenshot("daily-quiz-failed");
  game.tap(kQuizDraw);
  game.tap(kSecondMissionDraw);
  // Seven right answers are one too few for a draw, and no wins were added for the mission. The
  // empty list also shows that the tap on the mail box stopped at the panel and that answering
  // sends nothing.
  EXPECT_THAT(game.wire().commands(), testing::IsEmpty());
}

AT_BOTH_WIDTHS(DailyTour);

class Daily : public Journey {};

TEST_F(Daily, AFailedSignInWaitsForTheCalendarToBeOpenedAgain) {
  open_calendar(game);
  game.wire().fail_next(104);
  tap_today(game);
  game.confirm_box();
  // The tick stays although the request failed, while the count does not move and no day can be
  // tapped. Reopening the calendar clears the tick and allows another try.
  EXPECT_EQ(game.find_pictures(kTick).size(), 1);
  EXPECT_TRUE(game.shows_text("00 次"));
  EXPECT_TRUE(enabled_days(game).empty());

  game.close_calendar();
  reopen_calendar(game);
  EXPECT_FALSE(game.shows_picture(kTick));
  tap_today(game);
  EXPECT_TRUE(game.shows_text("01 次"));
  // A failed extra sign-in adds no tick and, unlike the daily one, can be retried in the same
  // calendar.
  game.wire().fail_next(109);
  game.tap_picture("vip_card_1.png");
  game.confirm_box();
  EXPECT_EQ(game.find_pictures(kTick).size(), 1);
  game.tap_picture("vip_card_1.png");
  game.settle();
  EXPECT_EQ(game.find_pictures(kTick).size(), 2);

  game.tap(Spot{0, 0.1});
  EXPECT_FALSE(game.find<LYLoginRewardLayer>());
}

TEST_F(Daily, AnExtraSignInTicksTheNextDayOverItsCover) {
  open_calendar(game);
  tap_today(game);
  game.close_calendar();
  reopen_calendar(game);
  EXPECT_TRUE(enabled_days(game).empty());
  // The extra day keeps its cover beneath the new tick, so the number of covers must not change.
  // The count of sign-ins stays at 01 as well.
  const std::size_t covers = game.find_pictures(kCover).size();
  game.tap_picture("vip_card_1.png");
  game.settle();
  EXPECT_EQ(game.find_pictures(kTick).size(), 2);
  EXPECT_EQ(game.find_pictures(kCover).size(), covers);
  EXPECT_TRUE(game.shows_text("01 次"));
  game.screenshot("calendar-extra-sign-in");
}

TEST_F(Daily, ATapWhereTheCloseButtonCoversTheExtraSignInOnlyCloses) {
  open_calendar(game);
  const Rect shared = game.find_picture("sc_close_normal.png")
                          ->window_bounds()
                          .intersection(game.find_picture("vip_card_1.png")->window_bounds());
  // Without an overlap the taps below would prove nothing.
  ASSERT_GT(shared.width * shared.height, 0);
  const Point inset{1, 1};
  for (const Point at :
       {shared.centre(), shared.origin() + inset, Point{shared.right(), shared.top()} - inset}) {
    if (!game.find<LYLoginRewardLayer>()) reopen_calendar(game);
    game.tap(at);
    game.settle();
    EXPECT_FALSE(game.find<LYLoginRewardLayer>()) << at.x << "," << at.y;
  }
  EXPECT_EQ(game.wire().count(109), 0);
}

TEST_F(Daily, APullCutShortByAnotherSceneLetsTheHandleGo) {
  game.log_in(account_at_level(6));
  const Node& handle = game.wait_for_picture("r_rtn_normal.png");
  const Point held = handle.window_bounds().centre();
  game.press(held);
  game.move_finger(held - Point{100, 0});
  EXPECT_LT(handle.position().x, window_size().width);
  director().push(Scene::create());
  // The push needs a frame to take effect. The finger must lift while the other scene is up, so
  // that the handle has to go back without a release in the room.
  game.step();
  game.release();
  director().pop();
  rest(game, 0.8f);
  EXPECT_FLOAT_EQ(handle.position().x, window_size().width);
  EXPECT_FALSE(game.shows_picture("r_elem_jj.png"));

  game.drag(centre(), centre() - Point{100, 0});
  EXPECT_FLOAT_EQ(handle.position().x, window_size().width);
}

TEST_F(Daily, ASignInThatRaisesTheLevelIsCelebrated) {
  const int user = open_calendar(game);
  // The account logged in at level 5 and the game has not heard of the change, so the sign-in is
  // what brings the new level.
  game.database().run("UPDATE players SET level = 6 WHERE id = ?", user);
  tap_today(game);
  game.tap_text("恭喜升級");
  EXPECT_FALSE(game.find<LYLevelUp>());
  EXPECT_TRUE(game.find<LYLoginRewardLayer>());
}

}  // namespace
}  // namespace heartroom
