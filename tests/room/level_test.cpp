/*
 * Shows the celebration of a level, takes it, and follows what comes next: clothes, money, a
 * question, nothing more to tap, or a request for the profile. The Level tests count a
 * notification that tells when the handover is done. The Graduation tests set tutorial keys and
 * the server's level by hand, to see how the achievements behave when the two disagree.
 */
#include "core/notification_names.h"
#include "core/tutorial_keys.h"
#include "entry/hub/LYChooseLayer.h"
#include "room/achievements/LYAchievementScene.h"
#include "room/level/LYLevelRewardLayer.h"
#include "room/level/LYLevelUp.h"
#include "tests/room/room_steps.h"

namespace heartroom {
namespace {

class Level : public JourneyAtWidth {
 protected:
  /// Celebrates over the room, and takes the level once the button has come.
  void take_level(int level, const char* hand_over) {
    game.log_in(account_at_level(8), width());
    game.enter_room();
    // The listener is a member so that it outlives this helper, as its notification may come much
    // later in the test. The framework builds a new fixture for each test, so heard starts at 0.
    listener = make<Actor>();
    listener->observe(hand_over, [this] { ++heard; });
    game.show(LYLevelUp::for_level(level), {.z = LYLevelUp::kDepth});
    // The button must be missing at 3.8 seconds and there at 4.4, so the two runs fence in its
    // arrival.
    game.run_for(3.8f);
    EXPECT_FALSE(game.shows_picture("ui_btn_take_normal.png"));
    game.run_for(0.6f);
    game.screenshot("level-up-" + std::to_string(level));
    EXPECT_EQ(game.shows_picture("ui_plat_2.png"), level <= 5);
    game.tap_picture("ui_btn_take_normal.png");
    EXPECT_FALSE(game.find<LYLevelUp>());
  }

  Ref<Actor> listener;
  int heard = 0;
};

TEST_P(Level, OneFliesClothesIntoTheWardrobe) {
  take_level(1, tutorial::kLevel1RewardTaken);
  game.screenshot("level-reward-1");
  EXPECT_GT(game.find<LYLevelRewardLayer>()->z(), running_scene()->child(1)->z());
  game.tap_text("收衣服喲");
  // The second tap must not hand over twice: nothing is announced after about 2 seconds, and
  // exactly one notification has come after 3.
  game.tap_text("收衣服喲");
  game.run_for(1.3f);
  game.screenshot("level-reward-1-flight");
  game.run_for(0.7f);
  EXPECT_EQ(heard, 0);
  game.run_for(1);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(game.find<LYLevelRewardLayer>());
}

TEST_P(Level, TwoShowsTheMoney) {
  take_level(2, tutorial::kLevel2RewardTaken);
  game.screenshot("level-reward-2");
  game.tap_text("收錢了");
  EXPECT_EQ(heard, 1);
}

TEST_P(Level, ThreeAsksUntilTheAnswerIsRight) {
  take_level(3, tutorial::kLevel3RewardTaken);
  EXPECT_FALSE(game.shows_text("答對才能通過"));
  game.tap_text("A. 不能");
  EXPECT_TRUE(game.shows_text("答對才能通過"));
  game.tap_text("C. A B");
  game.screenshot("level-reward-3");
  game.wait_for_text("我知道了");
  game.screenshot("level-reward-3-note");
  game.tap_text("我知道了");
  EXPECT_EQ(heard, 1);
}

TEST_P(Level, FourHandsOverAtOnce) {
  take_level(4, tutorial::kLevel4RewardTaken);
  // Taking the level is enough here; no reward has to be tapped first.
  EXPECT_EQ(heard, 1);
}

TEST_P(Level, SevenAsksForTheProfile) {
  take_level(7, notification::kFillInProfile);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(game.find<LYLevelRewardLayer>());
}

AT_BOTH_WIDTHS(Level);

class Graduation : public Journey {
 protected:
  void open_achievements() {
    game.tap_picture("m_jiangli_0.png");
    game.wait_for<LYAchievementScene>();
  }
};

TEST_F(Graduation, KeysLeftByAnUnfinishedTutorialDoNotTrapAnAdvancedPlayer) {
  // At level 9 the armed keys must count for nothing: the reward is taken as usual and no 912 goes
  // out.
  game.log_in(account_at_level(9));
  tutorial::write(
      {{tutorial::kAchievementStepArmed, true}, {tutorial::kAchievementStepOver, false}});
  open_achievements();
  game.tap(*game.find_pictures("cj_status_achieve.png").back());
  game.wait_for_picture("cj_status_taken.png");
  EXPECT_EQ(game.wire().count(912), 0);
}

TEST_F(Graduation, AStepWhoseReportWasLostEndsAndRetriesTheWayToTheHub) {
  const int user = game.log_in(account_at_level(5));
  open_achievements();
  game.tap(*game.find_pictures("cj_status_achieve.png").back());
  game.wait_for_picture("cj_status_taken.png");
  const int coins = on_server(game, user, "coins");

  // Back at level 4: the first reward was taken, but the step was never reported.
  game.database().run("UPDATE players SET level = 4 WHERE id = ?", user);
  tutorial::write(
      {{tutorial::kAchievementStepArmed, true}, {tutorial::kAchievementStepOver, false}});
  game.log_in();
  game.wire().forget_requests();
  game.tap_picture("m_jiangli_2.png");
  game.wait_for<LYAchievementScene>();
  game.tap(*game.find_pictures("cj_status_achieve.png").back());
  game.wait_for<LYLevelUp>();
  // The reward was paid on the first visit, so the coins stay as they were, but 912 is sent this
  // time and the level goes from 4 to 5.
  EXPECT_THAT(game.wire().commands(), testing::ElementsAre(600, 601, 912));
  EXPECT_EQ(on_server(game, user, "level"), 5);
  EXPECT_EQ(on_server(game, user, "coins"), coins);

  // A barred login brings the data store's box alone; a touch then asks for the hub again.
  game.wire().refuse_next(901, 1001);
  game.tap_picture("ui_btn_take_normal.png");
  game.confirm_box("用戶被禁止登錄");
  // The touch repeats 901, which now fails; closing that box must lead on to the hub without
  // another tap.
  game.wire().fail_next(901);
  game.tap(Spot{0, 0.5});
  game.confirm_box();
  game.wait_for<LYChooseLayer>();
}

}  // namespace
}  // namespace heartroom
