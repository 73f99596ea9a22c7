/*
 * Checks that the hub survives an idle minute, an expired session, a stopped server and replies
 * that cannot be read. The fixture logs in and clears the recorded requests, so each list of
 * commands starts at the hub. The cases with a fault provoke it by touching a companion and finish
 * by entering a room, which proves that the hub still works.
 */
#include "entry/hub/LYChooseLayer.h"
#include "tests/support/Journey.h"
#include "widgets/GWLoading.h"

namespace heartroom {
namespace {

using testing::ElementsAre;

class Connection : public Journey {
 protected:
  Connection() {
    game.log_in(account_at_level(5));
    game.wire().forget_requests();
  }

  /// The player dismisses the one box, and nothing else lies over the hub.
  void expect_one_box_then_a_free_hub() {
    game.confirm_box();
    EXPECT_FALSE(game.shows_box());
    EXPECT_FALSE(game.find<GWLoading>());
    EXPECT_TRUE(game.find<LYChooseLayer>());
  }
};

TEST_F(Connection, IdleHubSendsOneHeartbeatInAMinute) {
  game.run_for(48);
  EXPECT_THAT(game.wire().commands(), ElementsAre());
  game.run_for(12);
  EXPECT_THAT(game.wire().commands(), ElementsAre(910));
}

TEST_F(Connection, ExpiredSessionIsRenewedThroughOneBoxAndAWhiteFade) {
  // Holding a Ref keeps the old hub alive, so a new one cannot reuse its address and the
  // comparison below really tells two objects apart.
  const Ref<Node> old_hub = game.find<LYChooseLayer>();
  game.database().run("UPDATE sessions SET expires_at = 0");
  game.tap_companion(101);
  game.run_for(1.2f);
  game.tap_picture("gw_btn_done_normal.png");
  game.wait_until([] { return director().is_in_transition(); }, "the fade");
  game.run_for(0.13f);
  EXPECT_GT(game.pixel_at(window_size().at(0.5, 0.995)).green, 200);

  game.wait_for_hub();
  EXPECT_NE(game.find<LYChooseLayer>(), old_hub.get());
  EXPECT_FALSE(game.shows_box());
  game.run_for(60);
  // 903 comes from the touch that met the expired session and is not repeated after the renewal;
  // the closing 910 is the new hub's heartbeat.
  EXPECT_THAT(game.wire().commands(), ElementsAre(903, 905, 913, 910));
  game.enter_room();
}

TEST_F(Connection, StoppedServerLeavesTheHubUsable) {
  game.stop_server();
  game.tap_companion(101);
  expect_one_box_then_a_free_hub();
  game.start_server();
  game.enter_room();
}

TEST_F(Connection, UnreadableRepliesLeaveTheHubUsable) {
  for (const int command : {903, 300}) {
    for (const char* reply : {"<html>502</html>", "{}", "", R"({"cmd_id":903,"sta)"}) {
      SCOPED_TRACE(reply);
      game.wire().answer_next(command, reply);
      game.tap_companion(101);
      expect_one_box_then_a_free_hub();
    }
  }
  game.enter_room();
}

}  // namespace
}  // namespace heartroom
