/*
 * Shows the share layer directly on the stage and checks that its two targets exclude each other,
 * and that both ways of closing it send nothing.
 */
#include "social/LYShareLayer.h"
#include "tests/support/Journey.h"

namespace heartroom {
namespace {

using Share = JourneyAtWidth;
AT_BOTH_WIDTHS(Share);

TEST_P(Share, MarksAtMostOneTargetAndClosesWithoutSending) {
  game.log_in(account_at_level(8), width());
  // Drops the requests of the log in, so that the empty list at the end speaks for the share layer
  // alone.
  game.wire().forget_requests();
  const auto open = [&] { game.show(LYShareLayer::create(), {.at = window_size().at(0.5, 0.6)}); };
  const auto marked = [&] {
    return game.find_pictures("weixin_selected.png").size() +
           game.find_pictures("xinlang_selected.png").size();
  };
  open();
  game.tap_picture("weixin_normal.png");
  // The second pick replaces the first.
  game.tap_picture("xinlang_normal.png");
  EXPECT_EQ(marked(), 1u);
  game.screenshot("share");
  // Tapping the marked target clears it, leaving none.
  game.tap_picture("xinlang_selected.png");
  EXPECT_EQ(marked(), 0u);

  game.tap(window_size().at(0.5, 0.74));
  game.tap_picture("fx_btn_ok_normal.png");
  EXPECT_FALSE(game.find<LYShareLayer>());
  open();
  game.tap(window_size().at(0.5, 0.42));
  EXPECT_FALSE(game.find<LYShareLayer>());
  EXPECT_TRUE(game.wire().requests().empty());
}

}  // namespace
}  // namespace heartroom
