/*
 * Plays the work journey through the real screens against a test server: pick a task, dress for
 * it, go out, see the score and return. The helpers each cover one leg and wait for the screen it
 * ends on, so they have to be called in the order a player would follow. The server's state is set
 * by SQL before logging in, and requests can be failed, refused or delayed by number. In these
 * tests 701 takes a task, 702 goes out and 705 refreshes the list.
 */
#include <functional>
#include <utility>

#include "core/LYAudioManager.h"
#include "core/LYDataManager.h"
#include "core/tutorial_keys.h"
#include "dressing/exchange/ExchangeLayer.h"
#include "dressing/shop/LYGuangJieLayer.h"
#include "room/LYMainScene.h"
#include "room/level/LYLevelUp.h"
#include "tests/support/Journey.h"
#include "work/LYRunLoadingLayer.h"
#include "work/LYScoreScene.h"
#include "work/LYTaskScene.h"

namespace heartroom {
namespace {

using testing::Contains;

constexpr char kCafeTask[] = "咖啡店代班";

class Work : public Journey {
 protected:
  void open_task_list(int width = kNarrowWindow) {
    game.log_in(width);
    game.enter_room();
    game.tap_picture("m_yuehui.png");
    wait_for_task_list();
  }

  // Finding the scene isn't enough: the extra time lets it settle before a test taps a plate.
  void wait_for_task_list() {
    game.wait_for<LYTaskScene>();
    game.run_for(0.6f);
  }

  // Status -1 marks the task under way, so the tests can go out without the offer and the shop.
  // Call this before `open_task_list`, as the client learns the status from the server.
  void start_with_cafe_task_under_way(int level = 6) {
    game.add_account(account_at_level(level));
    game.database().run("UPDATE tasks SET status = -1 WHERE task_id = 1001");
  }

  // Works only while the café task is under way. Otherwise the same plate opens the offer, and
  // this question never appears.
  void go_out() {
    game.tap_text(kCafeTask);
    game.confirm_box("確定穿這樣出門嗎?");
  }

  // Expects to end on the task list, so it fits a shop that was entered from a task. From the room
  // the shop leads back to the room.
  void save_outfit() {
    game.tap_picture("gj_baocun1.png");
    game.confirm_box("保存成功");
    wait_for_task_list();
  }

  void refresh(const std::string& question) {
    game.tap_picture("rw_btn_refresh_0.png");
    game.confirm_box(question);
  }

  std::size_t lit_marks() const { return game.find_pictures("rw_elem_soap_on.png").size(); }
};

class WorkAtWidth : public Work, public testing::WithParamInterface<int> {};
AT_BOTH_WIDTHS(WorkAtWidth);

TEST_P(WorkAtWidth, TaskIsTakenDressedForAndRated) {
  game.add_account(account_at_level(6));
  // Takes this garment off, so that the first attempt to go out is turned down. The mood of 90 is
  // what brings the +10% in the score.
  game.database().run("UPDATE garments SET wearer = 0 WHERE item_id = 60001");
  game.database().run("UPDATE companions SET mood = 90");
  open_task_list(GetParam());
  // Switched off here to check at the end that the run and the score leave the player's choice
  // alone.
  sound().set_effect_on(false);
  game.tap_text(kCafeTask);
  game.screenshot("task-offer");
  game.confirm_box("清爽的上衣");
  game.wait_for<LYGuangJieLayer>();
  // Taking the task costs 10 of the 100 energy, before anything is worn or earned.
  EXPECT_EQ(player().getEnergy(), 90);
  // Saves without putting anything on, which leads to the refusal below.
  save_outfit();
  EXPECT_TRUE(game.shows_picture("rw_plate_going.png"));

  go_out();
  game.wait_for_text("不穿衣服不能出門哦!");
  game.run_for(0.5f);
  game.screenshot("underdressed");
  game.confirm_box("不穿衣服不能出門哦!");
  game.wait_for<LYGuangJieLayer>();
  // The client itself turns the player back; no request has gone out.
  EXPECT_EQ(game.wire().count(702), 0);
  game.run_for(1);
  // Measured from the right edge, so the tap hits the same spot at both window widths.
  game.tap(Point{window_size().width - 200, 328});
  game.tap_picture("icon60001.png");
  save_outfit();

  go_out();
  game.run_for(0.4f);
  game.screenshot("run");
  game.wait_for<LYScoreScene>();
  game.run_for(2);
  game.screenshot("score");
  const Colour curtain = game.pixel_at(centre() + Point{-310, 300});
  EXPECT_GT(curtain.red, curtain.green + 60) << "the rippling stage is drawn";
  // The last number is the new purse: 10000 coins plus the 352 earned.
  EXPECT_THAT(game.texts(), testing::IsSupersetOf({"352", "88", "+10%", "10352"}));
  EXPECT_TRUE(game.shows_text(store().current_manpet()->getComment_b()));
  EXPECT_EQ(lit_marks(), 1u);
  EXPECT_FALSE(sound().is_effect_on());

  game.press_back();
  game.wait_for<LYMainScene>();
  EXPECT_EQ(store().getCurrent_task_id(), 0);
  game.tap_picture("m_yuehui.png");
  wait_for_task_list();
  EXPECT_TRUE(game.shows_picture("rw_status_b.png"));
  EXPECT_EQ(lit_marks(), 1u);
}

TEST_P(WorkAtWidth, PlatesShowEveryStatus) {
  game.add_account(account_at_level(6));
  // Gives every one of the five tasks a different status. The one with -1, task 1002, must come
  // out as the current task.
  game.database().run(
      "UPDATE tasks SET status = CASE task_id WHEN 1001 THEN 1 WHEN 2001 THEN 2 WHEN 1002 THEN -1 "
      "WHEN 2002 THEN 3 ELSE 4 END");
  open_task_list(GetParam());
  game.screenshot("task-list");
  EXPECT_EQ(lit_marks(), 3u + 2u + 1u);
  EXPECT_EQ(store().getCurrent_task_id(), 1002);
  // A refresh resets all five plates, and the task under way is lost with them.
  refresh("今日第1次");
  EXPECT_EQ(game.find_pictures("rw_status_unknown.png").size(), 5u);
  EXPECT_EQ(store().getCurrent_task_id(), 0);
}

TEST_F(Work, RefreshIsFreeOnceAndThenDoublesInPrice) {
  auto account = account_at_level(6);
  account.coins = 1500;
  game.add_account(account);
  open_task_list();
  refresh("今日第1次刷新任務,需花費0金幣");
  EXPECT_EQ(player().getCoin(), 1500u);

  game.tap_picture("rw_btn_refresh_0.png");
  game.wait_for_text("今日第2次刷新任務,需花費500金幣");
  game.run_for(0.5f);
  // The place is taken before the first tap, because the box may be gone when the second one
  // follows.
  const Point done = game.find<GWMessageBox>()->getItem_yes()->window_bounds().centre();
  game.tap(done);
  game.tap(done);
  game.run_for(0.5f);
  EXPECT_EQ(player().getCoin(), 1000u) << "a double tap pays once";

  refresh("需花費1000金幣");
  // Prices run 0, 500, 1000, 2000. From 1500 coins the second refresh leaves 1000 and the third
  // leaves nothing, so the fourth is stopped before a request is sent: three in all.
  refresh("需花費2000金幣");
  game.confirm_box("金幣不夠了喲");
  EXPECT_EQ(game.wire().count(705), 3);
}

TEST_F(Work, NineEnergyLeadsToThePurchaseAndTenIsEnough) {
  auto account = account_at_level(6);
  account.energy = 9;
  game.add_account(account);
  open_task_list();
  game.tap_text(kCafeTask);
  game.confirm_box();
  game.confirm_box("體力不足");
  // With 9 energy the task isn't requested. Confirming the box spends gold on energy instead.
  EXPECT_EQ(game.wire().count(701), 0);
  EXPECT_LT(player().getGold(), 100u);
  EXPECT_GT(player().getEnergy(), 9);

  game.database().run("UPDATE players SET energy = 10");
  // Logs in again, as the client wouldn't otherwise notice the energy changed in the database.
  open_task_list();
  game.tap_text(kCafeTask);
  game.confirm_box();
  game.wait_for<LYGuangJieLayer>();
}

TEST_F(Work, BackKeyClosesThePlateBoxFirstAndWaitsForOtherBoxes) {
  game.add_account(account_at_level(6));
  open_task_list();
  game.tap_text(kCafeTask);
  game.press_back();
  // The back key closed the plate's box but left the list open.
  EXPECT_FALSE(game.shows_box());
  game.tap_picture("rw_btn_refresh_0.png");
  // Has no effect while this question is open: `cancel_box` still finds it, and the list is still
  // there afterwards.
  game.press_back();
  game.cancel_box();
  EXPECT_TRUE(game.find<LYTaskScene>());
  game.press_back();
  game.wait_for<LYMainScene>();
}

TEST_F(Work, TheShopLeadsBackToItsOwnWayInHoweverTheListWasLeft) {
  // Some ways out end in the hub, while the loop needs the room, where the shop's own button is.
  const auto back_from_hub = [this] {
    game.wait_for_hub();
    game.enter_room();
  };
  // Each way leaves the list differently and must end in the room. "work" has to stay last: it
  // finishes the café task, which "lapsed login" still needs under way to go out.
  const std::pair<const char*, std::function<void()>> ways_out[] = {
      {"back button", [&] { game.tap_picture("sc_back_normal.png"); }},
      {"exchange",
       [&] {
         game.tap(Spot{260, 0.965});
         game.wait_for<ExchangeLayer>();
         game.tap_picture("sc_back_normal.png");
         back_from_hub();
       }},
      {"lapsed login",
       [&] {
         // The refusal of the request to go out throws the player back to the hub once the box is
         // confirmed.
         game.wire().refuse_next(702, 1002);
         go_out();
         game.confirm_box();
         back_from_hub();
       }},
      {"restart",
       [&] {
         game.log_in();
         game.enter_room();
       }},
      {"work",
       [&] {
         go_out();
         game.wait_for<LYScoreScene>();
         game.tap_picture("sc_back_normal.png");
       }},
  };
  start_with_cafe_task_under_way();
  open_task_list();
  // The tutorial's last lesson leaves this key set for good.
  tutorial::write({{tutorial::kShopFromSecondTask, true}});
  for (const auto& [way, leave] : ways_out) {
    SCOPED_TRACE(way);
    leave();
    game.tap_picture("m_guangjie.png");
    game.tap_picture("gj_baocun1.png");
    game.confirm_box("保存成功");
    // Entered from the room, the shop returns to the room, however the list was left before.
    // `save_outfit` would wait for the list here.
    game.wait_for<LYMainScene>();
    game.tap_picture("m_yuehui.png");
    wait_for_task_list();
  }
  // The counterpart: entered from a task, the same shop must lead back to the list.
  game.tap_text(kCafeTask);
  game.confirm_box("清爽的上衣");
  save_outfit();
}

TEST_F(Work, FailedRequestsCostNothingAndCanBeRepeated) {
  game.add_account(account_at_level(6));
  open_task_list();
  game.wire().fail_next(701);
  game.tap_text(kCafeTask);
  game.confirm_box();
  // The first confirmation accepts the task, this one closes the error. The energy must still be
  // 100.
  game.confirm_box();
  EXPECT_EQ(player().getEnergy(), 100);
  game.tap_text(kCafeTask);
  game.confirm_box();
  save_outfit();

  game.wire().fail_next(702);
  go_out();
  // Three seconds would be enough for the run to end, but it stays until the error is confirmed,
  // and only then does the list return.
  game.run_for(3);
  EXPECT_TRUE(game.find<LYRunLoadingLayer>()) << "the error waits to be read";
  game.confirm_box();
  wait_for_task_list();
  go_out();
  game.wait_for<LYScoreScene>();
  EXPECT_GT(player().getCoin(), 10000u);
}

TEST_F(Work, RunLastsUntilALateReply) {
  start_with_cafe_task_under_way();
  open_task_list();
  game.wire().delay_next_reply(702, 200);
  go_out();
  // The reply is held back longer than this, so the run must still be showing. The score has to
  // follow soon after the reply arrives.
  game.step(180);
  EXPECT_TRUE(game.find<LYRunLoadingLayer>());
  game.wait_for<LYScoreScene>(2);
}

TEST_F(Work, ReachingLevelEightIsCelebratedAndAnnouncesFriends) {
  start_with_cafe_task_under_way(7);
  // Puts the player just short of the next level, so that this one reward is enough to reach it.
  game.database().run("UPDATE players SET exp = 99999");
  // A low mood lowers the reward: 25 gives the -5% checked below.
  game.database().run("UPDATE companions SET mood = 25");
  open_task_list();
  go_out();
  game.wait_for<LYScoreScene>();
  EXPECT_TRUE(game.find<LYLevelUp>());
  EXPECT_THAT(game.texts(), Contains("-5%"));
  game.confirm_box("恭喜升到8級");
}

}  // namespace
}  // namespace heartroom
