/*
 * Walks the tutorial from the first login to level 5 and checks what the player sees, what is sent
 * over the wire and what is paid. Pupil performs the lessons, while the tests interrupt them with
 * restarts, wiped settings, failed requests and stray taps. Faults are armed on the wire just
 * before the step that they should hit, and the step is then repeated to show that it is still on
 * offer. The final sum of coins and gold tells whether something was paid twice or lost on the
 * way.
 */
#include "core/LYDataManager.h"
#include "core/tutorial_keys.h"
#include "room/LYMainScene.h"
#include "social/friends/LYNeighborLayer.h"
#include "story/chapters/LYQingJingLayer.h"
#include "story/player/LYStoryScene.h"
#include "tests/support/game_steps.h"
#include "tests/tutorial/Pupil.h"
#include "tutorial/LYYDTaskScene.h"
#include "tutorial/TutorialOverlay.h"

namespace heartroom {
namespace {

using testing::ElementsAre;

constexpr int kGraduated = 5;

class Tutorial : public testing::Test {
 protected:
  // Leaves the player at level 0 in the companion's room, where learn_until can take over.
  void start(int companion = 101, int width = kNarrowWindow) {
    game.log_in_as_guest(width);
    game.choose_companion(companion);
  }

  std::vector<int> reported_levels() {
    std::vector<int> levels;
    for (const Wire::Request& request : game.wire().requests()) {
      if (request.command != 912) continue;
      // Reads the first number in the request's data. There must be a digit, as substr throws when
      // find_first_of finds none.
      levels.push_back(to_int(request.data.substr(request.data.find_first_of("0123456789"))));
    }
    return levels;
  }

  // The coins must come to 3000 + 4000 + 450 + 1000 = 8450 less one price for each of the three
  // pieces of clothing. A reward paid twice raises the sum, and a piece bought twice lowers it.
  static void expect_everything_paid_once() {
    constexpr int kWages = 3000 + 4000 + 450;
    constexpr int kFirstAchievement = 1000;
    int clothes = 0;
    for (const int id : {10001, 20001, 50001}) clothes += store().getClothes().find(id)->getCoin();
    EXPECT_EQ(player().getCoin(), static_cast<unsigned>(kWages + kFirstAchievement - clothes));
    EXPECT_EQ(player().getGold(), 100u);
  }

  Pupil game;
};

struct Newcomer {
  int companion;
  int width;
};

// Two runs, each pairing a starter with a window width, so both starters and both widths are
// covered without trying every combination.
class TutorialRoad : public Tutorial, public testing::WithParamInterface<Newcomer> {};
INSTANTIATE_TEST_SUITE_P(Starter, TutorialRoad,
                         testing::Values(Newcomer{101, kNarrowWindow}, Newcomer{102, kWideWindow}),
                         [](const auto& test) { return std::to_string(test.param.companion); });

TEST_P(TutorialRoad, FollowingTheHandLeadsToLevelFiveAndWorkToFriends) {
  const auto [companion, width] = GetParam();
  game.take_pictures();
  start(companion, width);
  game.learn_until(kGraduated);
  // Five levels are gained and five reports sent, but the numbers reported are not simply 1 to 5.
  EXPECT_THAT(reported_levels(), ElementsAre(1, 1, 2, 4, 4));
  for (const int command : {701, 702, 502}) EXPECT_EQ(game.wire().count(command), 0) << command;
  EXPECT_EQ(store().get_current_manpet_dress_count(), 6);
  expect_everything_paid_once();
  EXPECT_FALSE(game.find<TutorialOverlay>());
  EXPECT_FALSE(store().getYinDaoBool());

  // The calendar may or may not have come up by now, and it would be in the way of the hub.
  if (game.shows_picture("sc_close_normal.png")) game.close_calendar();
  // Written straight into the database to skip the levels between: with this much experience, the
  // next job lifts the account from 7 to 8, where the hand points at the friends.
  game.database().run("UPDATE players SET level = 7, exp = 99999 WHERE current_pet = ?", companion);
  game.database().run("UPDATE tasks SET status = -1 WHERE task_id = 1001");
  game.enter_room(companion);
  game.tap_picture("m_yuehui.png");
  game.tap_text("咖啡店代班");
  game.confirm_box();
  game.confirm_box("恭喜升到8級");
  game.take_level_up();
  game.press_back();
  game.wait_for<LYMainScene>();
  game.run_for(0.6f);
  game.press_back();
  game.wait_for_hub();

  // Drops what was sent so far, so that the list below holds just the requests made on the way
  // into the friends screen, in their order.
  game.wire().forget_requests();
  game.follow_hand("friends-button");
  game.wait_for<LYNeighborLayer>();
  EXPECT_THAT(game.wire().commands(), ElementsAre(201, 200, 202));
  // Another login shows that this last piece of guidance does not come back either.
  game.log_in_as_guest(width);
  EXPECT_FALSE(game.find<TutorialOverlay>());
}

TEST_F(Tutorial, ARestartAtEveryLevelLosesNothingAndPaysNothingTwice) {
  start();
  for (int level = 0; level < 4; ++level) {
    game.come_back();
    // At these levels a second restart falls between saving the clothes and going out. learn_until
    // then walks through the shop again, and the final sum shows that the clothes were not charged
    // twice.
    if (level == 1 || level == 2) {
      game.walk_to_work();
      game.dress_for_task();
      game.come_back();
    }
    game.learn_until(level + 1);
  }
  game.come_back();
  game.walk_to_achievements();
  // The reward is claimed but the report after it fails. After the restart the hand must lead to
  // the achievement once more, and taking it again must bring the level without a second 1000
  // coins.
  game.wire().fail_next(912);
  game.take_achievement();
  game.log_in_as_guest();
  game.follow_hand("achievements-entry");
  game.take_achievement();
  EXPECT_EQ(player().getLevel(), kGraduated);
  expect_everything_paid_once();
}

class TutorialOnAFreshDevice : public Tutorial, public testing::WithParamInterface<int> {};
// Range leaves out its end, so the device is wiped at levels 1 to 4.
INSTANTIATE_TEST_SUITE_P(Level, TutorialOnAFreshDevice, testing::Range(1, kGraduated));

TEST_P(TutorialOnAFreshDevice, IsTakenUpAgainAndFinished) {
  start();
  game.learn_until(GetParam());
  // The account on the server keeps its level; what the device remembered of the tutorial is gone.
  game.forget_settings();
  game.come_back();
  // At level 1 the room shows no guidance at first. A look at the chapter list and back brings it
  // out, and learn_until needs it for its first hint.
  if (GetParam() == 1) {
    EXPECT_FALSE(game.find<TutorialOverlay>());
    game.tap_picture("m_qingjing1.png");
    game.wait_for<LYQingJingLayer>();
    game.run_for(0.6f);
    game.press_back();
    game.wait_for<LYMainScene>();
  }
  game.learn_until(kGraduated);
}

TEST_F(Tutorial, AnAdvancedAccountIsNeverGuidedWhateverTheDeviceRemembers) {
  game.add_account(account_at_level(9));
  for (const bool left_unfinished : {false, true}) {
    // Written before the login, so that the game starts with these flags. Neither value may bring
    // up guidance in the hub, the room or the shop.
    tutorial::write({{tutorial::kAchievementStepArmed, left_unfinished},
                     {tutorial::kFirstTaskShown, left_unfinished}});
    game.log_in();
    EXPECT_FALSE(game.find<TutorialOverlay>());
    game.enter_room();
    EXPECT_FALSE(game.find<TutorialOverlay>());
    game.tap_picture("m_guangjie.png");
    game.wait_for_picture("gj_baocun1.png");
    EXPECT_FALSE(game.find<TutorialOverlay>());
  }
}

TEST_F(Tutorial, FailedReportsAndALostGameOfferTheStepAgain) {
  start();
  game.learn_until(1);
  game.walk_to_work();
  game.dress_for_task();
  // The first report of the work fails. Once its message is confirmed, the hand must still point
  // at going out.
  game.wire().fail_next(912);
  game.go_out();
  game.confirm_box();
  game.go_out();
  game.take_wages();
  game.learn_until(3);

  // The first sleep game is lost, and the second is won but its report fails. After both, the room
  // must still offer the step, which learn_until then completes with the other game.
  game.start_sleep_game();
  game.tap(centre());
  game.confirm_box();
  game.start_sleep_game();
  game.wire().fail_next(912);
  catch_ghosts(game);
  game.confirm_box();
  game.tap_picture("sc_close_normal.png");
  game.confirm_box();
  game.learn_until(4);
  EXPECT_EQ(game.wire().count(502), 0);

  game.walk_to_achievements();
  game.wire().fail_next(912);
  game.take_achievement();
  game.confirm_box();
  EXPECT_EQ(player().getLevel(), kGraduated);

  // The reply breaks off in the middle of a key and cannot be parsed. The player sees an unknown
  // error, yet the totals must still be right.
  game.wire().answer_next(901, R"({"cmd_id":901,"res)");
  game.take_level_up();
  game.confirm_box("未知錯誤");
  game.wait_for_hub();
  expect_everything_paid_once();
}

TEST_F(Tutorial, TheChapterListLeavesEarlierHandsAsTheyWere) {
  start();
  game.read_hint("yd_main_qingjing");
  game.follow_hand("story-button");
  game.read_hint("yd_qingjing_bianshen");
  std::vector<Point> earlier_fingertips;  // The latest first, as the hands are counted back.
  for (const char* step : {"series-tab", "chapter-card"}) {
    // Put in front, so that index back - 1 matches the count of hands back: with the start
    // button's hand out, one back is the chapter card and two back the series tab.
    earlier_fingertips.insert(earlier_fingertips.begin(), game.fingertip());
    game.follow_hand(step);
  }
  // Counting back is right only once the third hand is out.
  game.wait_until([this] { return game.hands().size() == 3; }, "the hand at the start button");
  for (int back = 1; back <= 2; ++back) {
    EXPECT_EQ(game.fingertip(back), earlier_fingertips[back - 1]) << back;
  }
  for (const Node* hand : game.hands()) EXPECT_EQ(hand->opacity(), kOpaque);
  game.follow_hand("start-button");
  game.wait_for<LYStoryScene>();
}

TEST_F(Tutorial, TapsAtTheRimOfAnAreaDoNotHideItsTarget) {
  start();
  game.learn_until(3);
  game.read_hint("yd_mainscene2");
  game.tap(centre() + Point{-86, 146});
  game.run_for(1);
  // A finger that goes down on the target and slides off to another picture must not use up the
  // step, so the same hand is followed next.
  game.drag(game.fingertip(), game.wait_for_picture("m_ooxx1.png").window_bounds().centre());
  game.follow_hand("bubbles");
  // Cancelled, so the step stays unfinished for the restart below.
  game.cancel_box("次玩該遊戲");

  game.come_back();
  game.learn_until(4);
  game.walk_to_achievements();
  game.tap(centre() + Point{200, 270});
  game.take_achievement();
  EXPECT_EQ(player().getLevel(), kGraduated);
}

TEST_F(Tutorial, ALostUnlockAndAFailedSaveCanBeRepeated) {
  game.log_in_as_guest();
  game.read_hint("yd_chooselayer1");
  game.follow_hand("starters", 1);
  // Only the reply is lost, so the server may already have unlocked him when the button is tapped
  // again.
  game.wire().lose_next_reply(902);
  game.tap_picture("xq_jiesuo_normail.png");
  game.confirm_box();
  game.tap_picture("xq_jiesuo_normail.png");
  game.settle();
  EXPECT_EQ(store().getManpets().last_owned_id(), 101);

  // unlock_starter was not called here. The room entered is right because Pupil starts out with
  // companion 101, the one unlocked above.
  game.come_back();
  game.learn_until(1);
  game.walk_to_work();
  game.dress_for_task();
  game.come_back();
  game.walk_to_work();
  // Armed before the shop, but it strikes at the first 801. The hand must then stay at the save
  // button for a second tap.
  game.wire().fail_next(801);
  game.follow_hand_through_shop();
  game.confirm_box();
  game.follow_hand("shop-7");
  game.confirm_box("保存成功");
}

TEST_P(TutorialRoad, HintsWaitToBeReadAndMissesOnlyBringOneTip) {
  const auto [companion, width] = GetParam();
  // Waits for the hand, then presses Back and taps four places off the target. Together these may
  // send no request and bring up one tip, not one each, and the hand must still work afterwards.
  const auto miss_then_follow_hand = [this](const std::string& step) {
    game.fingertip();
    game.run_for(1);
    EXPECT_FALSE(game.shows_picture("yd_ts_kuang.png")) << step;
    game.wire().forget_requests();
    game.press_back();
    for (const Point miss : {window_size().at(0.1, 0.4), centre() + Point{0, -35},
                             centre() + Point{260, 528}, Point{70, 45}}) {
      game.tap(miss);
    }
    game.run_for(0.5f);
    game.screenshot("tutorial-tip-" + step);
    EXPECT_THAT(game.wire().commands(), testing::IsEmpty()) << step;
    EXPECT_EQ(game.find_pictures("yd_ts_kuang.png").size(), 1u) << step;
    game.follow_hand(step);
  };

  game.log_in_as_guest(width);
  // Too early to dismiss the hint: no hand may come out, and unlock_starter still has to find the
  // hint's picture.
  game.tap(centre());
  EXPECT_FALSE(game.shows_hand());
  game.unlock_starter(companion);
  miss_then_follow_hand("enter-room");
  game.read_hint("yd_main_qingjing");
  miss_then_follow_hand("story-button");

  game.run_for(0.5f);
  game.tap_picture("yd_qingjing_bianshen.png");
  EXPECT_FALSE(game.shows_hand());
  game.tap(centre());
  for (const char* step : {"series-tab", "chapter-card", "start-button"}) {
    miss_then_follow_hand(step);
  }
  game.read_to_next_choice();
  miss_then_follow_hand("choice");
  game.finish_first_story();
  game.take_first_gift();
  game.read_hint("yd_main_renwu");
  miss_then_follow_hand("task-button");
  game.wait_for<LYYDTaskScene>();
}

}  // namespace
}  // namespace heartroom
