/*
 * Tests the energy countdown on a bare stage with the clock set by hand, then energy purchases in
 * the running game. Counter and store share the energy, minute and second: they are set before the
 * counter is built, and its ticks write them back. A purchase runs from a question box to command
 * 101, and the other outcomes must leave the account as it was.
 */
#include "core/LYDataManager.h"
#include "entry/energy/EnergyCounter.h"
#include "tests/support/Journey.h"

namespace heartroom {
namespace {

using testing::Contains;
using testing::ElementsAre;

class EnergyTick : public testing::Test {
 protected:
  void show_counter(int energy, int minute, int second) {
    player().setEnergy(energy);
    store().setTiliMinute(minute);
    store().setTiliSecond(second);
    // Removes the counter of an earlier call, so that texts() reads the new one alone.
    running_scene()->remove_children();
    stage.show(make<EnergyCounter>(EnergyCounter::Places{}, [this] { ++points; }),
               {.at = centre()});
  }
  // Slightly over a second, so that one tick falls due and a second one does not.
  void tick() { stage.run_for(1.02f); }

  StageDriver stage;
  int points = 0;
};

TEST_F(EnergyTick, StoresTheMinuteThatItBorrowedWhenBuilt) {
  show_counter(50, 4, 0);
  // Building already spends a second: 4:00 borrows a minute and shows 3:59. The tick then stores 3
  // and 58, so the borrowed minute has reached the store and not just the label.
  EXPECT_THAT(stage.texts(), ElementsAre("50/100", "3:59"));
  tick();
  EXPECT_EQ(std::pair(store().getTiliMinute(), store().getTiliSecond()), std::pair(3, 58));
}

TEST_F(EnergyTick, GrantsThePointOnceWhenBuiltOnTheLastSecond) {
  show_counter(50, 0, 1);
  // Building uses up the last second, which grants the point and restarts the clock at 6:00.
  // Making the label again counts on to 5:59 and must not grant another point.
  EXPECT_THAT(stage.texts(), ElementsAre("51/100", "6:00"));
  stage.find<EnergyCounter>()->creatTiliLabel();
  EXPECT_THAT(stage.texts(), ElementsAre("51/100", "5:59"));
  EXPECT_EQ(points, 1);
}

TEST_F(EnergyTick, AddsToWhatRewardsGaveMeanwhileAndStopsAtFull) {
  const std::pair<int, std::vector<std::string>> cases[] = {
      {70, {"71/100", "6:00"}}, {99, {"100/100"}}, {100, {"100/100"}}};
  for (const auto& [rewarded, shown] : cases) {
    show_counter(50, 0, 2);
    // The reward lands while 0:01 is left, and the tick then completes the round. With 70 the
    // result is 71 and not 51; 99 reaches 100, and 100 gains nothing. At full energy the time text
    // is gone.
    player().setEnergy(rewarded);
    tick();
    EXPECT_EQ(stage.texts(), shown);
  }
  stage.run_for(3);
  EXPECT_EQ(std::pair(store().getTiliMinute(), store().getTiliSecond()), std::pair(6, 0));
}

using EnergyPurchase = JourneyAtWidth;
AT_BOTH_WIDTHS(EnergyPurchase);

TEST_P(EnergyPurchase, ChargesOnlyForAnOfferThatWasTakenAndWentThrough) {
  auto account = account_at_level(5);
  account.energy = 20;
  game.log_in(account, width());
  const int price = store().getEnergy_buy().getExpend();
  game.tap_picture("m_tili.png");
  game.run_for(1.2f);
  game.screenshot("energy-offer");
  game.cancel_box(format("是否花費%d鑽石", price));
  EXPECT_EQ(game.wire().count(101), 0);

  game.wire().fail_next(101);
  game.tap_picture("m_tili.png");
  game.confirm_box("是否花費");
  // This second box reports the failed request; energy and diamonds must still read as before.
  game.confirm_box();
  EXPECT_THAT(game.texts(), testing::IsSupersetOf({"20/100", "100"}));

  game.tap_picture("m_tili.png");
  game.confirm_box("是否花費");
  EXPECT_THAT(game.texts(), Contains("100/100"));
  EXPECT_THAT(game.texts(), Contains(std::to_string(account.diamonds - price)));
  game.tap_picture("m_tili.png");
  game.confirm_box("您的體力是滿的");

  // Energy is still full from the purchase above, so this answer shows that a used-up offer is
  // checked ahead of full energy.
  store().getEnergy_buy() = {};
  game.tap_picture("m_tili.png");
  game.confirm_box("今天可以購買的體力次數用完囉");
}

TEST_P(EnergyPurchase, SendsNothingWithoutEnoughDiamonds) {
  auto account = account_at_level(5);
  account.energy = 20;
  account.diamonds = 1;
  game.log_in(account, width());
  // The finger goes down on the button and is dragged to the centre, and the offer opens all the
  // same.
  game.drag(game.wait_for_picture("m_tili.png").window_bounds().centre(), centre());
  game.confirm_box("是否花費");
  game.confirm_box("鑽石不夠了");
  EXPECT_EQ(game.wire().count(101), 0);
}

}  // namespace
}  // namespace heartroom
