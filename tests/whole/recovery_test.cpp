// Mishaps that once left the player with no way forward.
#include "core/LYDataManager.h"
#include "entry/login/LYLoginLayer2.h"
#include "social/ranking/LYPaiHangLayer.h"
#include "tests/support/Journey.h"

namespace heartroom {
namespace {

using Recovery = Journey;

// The name is typed only once, so the second login must bring it back by itself, although the
// reply to 904 was lost.
TEST_F(Recovery, LoginThatLapsesOnTheNameScreenCanBeMadeAgain) {
  game.launch();
  game.tap_text("遊客登入");
  game.type_nickname("小雨");
  game.tap_picture("c_girl.png");
  game.wire().lose_next_reply(904);
  game.tap_picture("st_start1.png");
  game.confirm_box();
  game.tap_picture("st_start1.png");
  game.confirm_box("請重新登入");

  game.tap_text("遊客登入");
  game.wait_for_hub();
  EXPECT_EQ(player().getNickname(), "小雨");
}

// The first login and the restart make this a returning guest. Only one 901 is refused, so the
// second tap on the login button must reach the hub.
TEST_F(Recovery, SessionRenewedHalfwayThroughTheLoginLeadsBackToTheLoginScreen) {
  game.log_in_as_guest();
  game.restart();
  game.wire().refuse_next(901, 1002);
  game.tap_text("遊客登入");
  game.confirm_box("用戶未登錄");
  game.run_for(2);
  EXPECT_TRUE(game.find<LYLoginLayer2>());

  game.tap_text("遊客登入");
  game.wait_for_hub();
}

// The last tap is expected to do nothing. The second that follows gives a popup time to open
// before the test looks for it.
TEST_F(Recovery, ButtonInFrontOfTheFirstCompanionOpensNoPopupUnderTheTutorial) {
  game.log_in_as_guest();
  game.run_for(1);
  game.tap(centre());
  game.tap_companion(102);
  game.tap_picture("xq_jiesuo_normail.png");
  game.settle();
  game.tap_picture("c_paihang_normail.png");
  game.run_for(1);
  EXPECT_FALSE(game.find<LYPaiHangLayer>());
}

}  // namespace
}  // namespace heartroom
