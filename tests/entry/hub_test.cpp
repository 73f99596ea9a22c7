/*
 * Plays the hub from login onwards: unlocking companions, settings, the daily calendar, mail,
 * neighbours and the top bar. Touches go to pictures by file name, and the results are read from
 * the screen, the store, the recorded requests and files on disk. Several cases come back to the
 * hub from another scene or replace it with a new one, because touches, the back key and the shown
 * counts must keep working afterwards.
 */
#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/LYLocalNotif.h"
#include "core/notification_names.h"
#include "core/tutorial_keys.h"
#include "entry/hub/CompanionGroup.h"
#include "entry/hub/LYChooseLayer.h"
#include "entry/hub/LYDetailsLayer.h"
#include "entry/hub/SettingsPanel.h"
#include "entry/news_badges.h"
#include "entry/top_bar/LYIntroduceLayer.h"
#include "entry/top_bar/LYStarAnmition.h"
#include "platform/storage/files.h"
#include "room/achievements/LYAchievementScene.h"
#include "room/daily/LYLoginRewardLayer.h"
#include "tests/support/Journey.h"

namespace heartroom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using Hub = Journey;
using HubRoad = JourneyAtWidth;
AT_BOTH_WIDTHS(HubRoad);

// A spot 480 below the centre that belongs to no companion; the test of overlapping areas expects
// 0 for the same offset.
Point bare_floor() { return centre() + Point{0, -480}; }

TEST_P(HubRoad, NewGuestUnlocksTheFirstCompanionAndEntersHisRoom) {
  game.log_in_as_guest(width());
  game.run_for(2);
  game.tap(bare_floor());
  game.tap_companion(101);
  game.wait_for<LYDetailsLayer>();
  game.screenshot("details-unlockable");
  game.wire().forget_requests();
  game.tap_picture("xq_jiesuo_normail.png");
  game.wait_for_picture("c_man_101_normal.png");

  // Unlocking takes two requests in this order; if the first fails, the second has nothing to
  // build on.
  EXPECT_THAT(game.wire().commands(), ElementsAre(902, 301));
  EXPECT_EQ(game.wire().last(301).data, "{\"pet_id\":101,\"story_id\":80100}\n");
  EXPECT_FALSE(game.shows_box());
  EXPECT_FALSE(game.find<LYDetailsLayer>());
  EXPECT_TRUE(tutorial::is_set(tutorial::kUnlocked101));
  EXPECT_TRUE(file_exists(writable_path(kAlarmFile)));

  game.enter_room(101);
  EXPECT_EQ(store().get_current_manpet_id(), 101);
  EXPECT_EQ(audio().track(), kRoomMusic);
}

TEST_P(HubRoad, PricedCompanionIsUnlockedOnceTheLevelIsReached) {
  auto account = account_at_level(12);
  account.companions = {101, 102, 103, 104};
  game.log_in(account, width());
  game.wait_for_picture("m_clues1.png");
  game.run_for(1);
  game.screenshot("hub");

  game.tap_companion(106);
  game.tap_picture("xq_jiesuo_no.png");
  game.screenshot("details-locked");
  // This touch falls within the details and keeps them open, while the bare floor lies outside and
  // closes them.
  game.tap(centre() + Point{-200, -100});
  EXPECT_TRUE(game.find<LYDetailsLayer>());
  game.tap(bare_floor());
  EXPECT_FALSE(game.find<LYDetailsLayer>());
  EXPECT_EQ(game.wire().count(902), 0);

  game.tap_companion(105);
  game.wire().fail_next(902);
  game.tap_picture("xq_jiesuo_normail.png");
  // A failed 902 leaves the details open behind the box, so the same button can be touched again.
  game.confirm_box();
  game.tap_picture("xq_jiesuo_normail.png");
  game.wait_for_picture("c_man_105_normal.png");
  EXPECT_THAT(game.wire().last(301).data, HasSubstr("105"));
  EXPECT_THAT(game.texts(), testing::IsSupersetOf({"1000", "80"}));
  // Unlocking 105 writes no alarm file, unlike the guest's unlocking of 101.
  EXPECT_FALSE(file_exists(writable_path(kAlarmFile)));
}

TEST_F(Hub, OverlappingAreasGoToTheEarlierCompanion) {
  const std::pair<Point, int> cases[] = {
      {{100, -210}, 101}, {{-125, -45}, 106}, {{130, 28}, 107}, {{80, 100}, 108}, {{0, -480}, 0}};
  game.launch(kWideWindow);
  for (const auto& [offset, companion] : cases) {
    // companion_at() is static and needs only the window's centre, so launching is enough and no
    // login is made. A result of 0 means that no companion was hit.
    EXPECT_EQ(CompanionGroup::companion_at({.location = centre() + offset}), companion);
  }
}

TEST_F(Hub, PortraitFollowsTheMood) {
  game.log_in(account_at_level(5));
  // 39 and 40 lie on either side of an edge between two moods. The portrait numbers do not rise
  // with the mood, so each pair is written out.
  const std::pair<int, int> cases[] = {{0, 6}, {19, 6}, {39, 3}, {40, 1}, {79, 5}, {100, 2}};
  for (const auto& [mood, portrait] : cases) {
    store().getManpets().get_pet(101)->setMood(mood);
    // The mood is changed directly in the store, so config() is called to make the group draw it.
    game.find<CompanionGroup>()->config();
    EXPECT_TRUE(game.shows_picture(format("c_tx_101_%d.png", portrait))) << mood;
  }
}

TEST_P(HubRoad, SettingsCloseOnATouchOutsideAndLeaveTheCompanionsTappable) {
  game.log_in(account_at_level(5), width());
  game.tap_picture("c_shezhi1.png");
  game.tap_picture("m_shengyin_on1.png");
  game.screenshot("hub-settings");
  // The one button has to silence both music and effects.
  EXPECT_FALSE(sound().is_music_on() || sound().is_effect_on());
  // The point is given in the panel's own coordinates and converted to the window. A touch inside
  // the panel must not close it.
  game.tap(game.find<SettingsPanel>()->to_window({20, 60}));
  ASSERT_TRUE(game.find<SettingsPanel>());

  game.tap_companion(101);
  EXPECT_FALSE(game.find<SettingsPanel>());
  // The touch that closes the panel is used up by it: no 903 goes out, and only the next touch
  // leads into the room.
  EXPECT_EQ(game.wire().count(903), 0);
  game.enter_room(101);

  game.log_in(width());
  game.tap_picture("c_shezhi1.png");
  // The sound setting has to outlast a new login.
  EXPECT_TRUE(game.shows_picture("m_shengyin_off1.png"));
}

TEST_P(HubRoad, FirstLoginOfTheDayOpensTheCalendarOnceAndBackWorksAfterAPop) {
  game.add_account(account_at_level(5), Player::Today::kFirstLogin);
  game.log_in(width());
  ASSERT_TRUE(game.find<LYLoginRewardLayer>());
  game.close_calendar();

  game.enter_room();
  game.press_back();
  game.wait_for_hub();
  // The return from the room shows the hub again, yet the calendar's request is still the single
  // one from the login.
  EXPECT_EQ(game.wire().count(105), 1);

  game.tap(game.wait_for_picture("m_jiangli_xx_1.png"));
  game.wait_for<LYAchievementScene>();
  game.tap_picture("sc_back_normal.png");
  game.wait_for_hub();
  // After the pop the scene holds the hub alone, with no layer left over that could catch the back
  // key.
  EXPECT_EQ(running_scene()->children().size(), 1U);

  game.press_back();
  game.wait_for_text("是否退出遊戲");
  game.run_for(1);
  game.screenshot("hub-exit-box");
  game.cancel_box();
  EXPECT_FALSE(director().is_quitting());
  // The first press opens the exit box and the second, with the box open, quits.
  game.press_back();
  game.press_back();
  EXPECT_TRUE(director().is_quitting());
}

TEST_F(Hub, SecondStarterCanBeUnlockedAfterAPop) {
  game.log_in(account_at_level(5));
  game.tap(game.wait_for_picture("m_jiangli_xx_1.png"));
  game.wait_for<LYAchievementScene>();
  game.tap_picture("sc_back_normal.png");
  game.wait_for_hub();
  game.tap_companion(102);
  game.tap_picture("xq_jiesuo_normail.png");
  game.wait_for_picture("c_man_102_normal.png");
  // The first alarm entry must belong to the companion who was just unlocked.
  EXPECT_EQ(LYLocalNotif::create()->localNotifItemWithIndex(0)->getPet(), 102);
}

TEST_F(Hub, MailMarkerFollowsTheUnreadMailWhenTheOneMailBoxCloses) {
  game.log_in(account_at_level(5));
  EXPECT_TRUE(game.find<MailMarker>());
  game.tap_picture("m_xinxiang.png");
  game.settle();
  post(reply_notification(Command::kMails));
  // The mail reply arrives a second time while the box is open. Two children, the hub and one box,
  // show that no second box was stacked on top.
  EXPECT_EQ(running_scene()->children().size(), 2U);
  game.press_back();
  EXPECT_FALSE(game.shows_text("是否退出遊戲"));

  post(notification::kMailClosedOverHub);
  EXPECT_TRUE(game.find<MailMarker>());
  // The marker is judged when the box closes: with unread mail it stays, and once each mail is
  // marked as read the same notification removes it.
  for (const auto& mail : store().getMails()) mail->setRead(true);
  post(notification::kMailClosedOverHub);
  EXPECT_FALSE(game.find<MailMarker>());
}

TEST_F(Hub, NeighboursStayLockedBelowLevelEightEvenWithNews) {
  game.log_in(account_at_level(7));
  game.tap_picture("m_haoyou1.png");
  EXPECT_EQ(game.wire().count(200), 0);

  store().update_news(*JsonNode::parse(R"({"M":1})"));
  // A fresh hub is built after the news came in, so the lock is tested against a hub that starts
  // out with news.
  director().replace(LYChooseLayer::scene());
  game.wait_for_hub();
  EXPECT_FALSE(game.shows_picture("m_haoyou.png"));
}

TEST_F(Hub, FriendsStepKeepsTheCalendarShutAndLeadsToTheNeighbours) {
  auto account = account_at_level(8);
  account.companions = {102};
  game.add_account(account, Player::Today::kFirstLogin);
  game.launch();
  // Written after the launch but before the login, because the login is where the friends step has
  // to win over the calendar.
  tutorial::write({{tutorial::kAchievementStepOver, true}});
  game.log_in();
  EXPECT_EQ(game.wire().count(105), 0);

  game.wire().forget_requests();
  post(tutorial::kOpenFriends);
  game.wait_until([&] { return !game.find<LYChooseLayer>(); }, "the neighbours");
  EXPECT_THAT(game.wire().commands(), ElementsAre(201, 200, 202));
  // 102 is the only companion this account has, so the request must name him and not the usual
  // 101.
  EXPECT_THAT(game.wire().last(201).data, HasSubstr("102"));
}

TEST_P(HubRoad, TopBarShowsThePlayerCardOnlyWhileTheLevelIsHeld) {
  game.log_in(account_at_level(9), width());
  // The star animation exists only in the wide window, hence the comparison with the width.
  EXPECT_EQ(game.find<LYStarAnmition>() != nullptr, width() == kWideWindow);
  game.press(game.wait_for_picture("ly_elem_level.png").window_bounds().centre());
  game.screenshot("player-card");
  EXPECT_THAT(game.texts(),
              testing::IsSupersetOf({"小晴", "等級: 9", "擁有偶霸: 1", "會員等級: 非會員"}));
  // The finger leaves the level picture before it is lifted, so the card must close on a release
  // anywhere.
  game.move_finger(centre());
  game.release();
  EXPECT_FALSE(game.find<LYIntroduceLayer>());
}

TEST_F(Hub, TopBarCarriesItsCountsOverAndTurnsTheClockAtMidnight) {
  game.log_in(account_at_level(5));
  player().setGold(40);
  director().replace(LYChooseLayer::scene());
  game.step();
  // The new bar starts from the count last shown, 100, and reaches the 40 set above only after a
  // moment.
  EXPECT_THAT(game.texts(), testing::IsSupersetOf({"10000", "100"}));

  // One second before midnight. The two runs below add up to 1.1 seconds, enough for one tick,
  // which has to carry through seconds, minutes and hours at once.
  store().update_now_time(*JsonNode::parse(R"({"hour":23,"minu":59,"seco":59})"));
  game.run_for(0.4f);
  EXPECT_THAT(game.texts(), Contains("40"));
  game.run_for(0.7f);
  EXPECT_EQ(std::tuple(store().getHour(), store().getMinute(), store().getSecond()),
            std::tuple(0, 0, 0));
}

}  // namespace
}  // namespace heartroom
