/*
 * Plays the clothes shop and the currency exchange through touches, then checks the drawn figure,
 * the recorded requests and the balance. Shop cases walk from the hub through the room into the
 * shop, try pieces on and save. A full save sends 804 and then 801, and its success box leads back
 * to the room. What is on trial is kept apart from what is saved, and many cases probe the line
 * between the two.
 */
#include "core/LYDataManager.h"
#include "core/tutorial_keys.h"
#include "dressing/exchange/ExchangeLayer.h"
#include "dressing/shop/LYGuangJieLayer.h"
#include "dressing/shop/LYGuangJieTiShi.h"
#include "entry/hub/LYChooseLayer.h"
#include "room/LYMainScene.h"
#include "tests/support/Journey.h"

namespace heartroom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int kCoat = 20001;
constexpr int kCoatPrice = 1200;
constexpr int kOwnTop = 30001;
/// For level 9 and above.
constexpr int kLockedHair = 10006;
constexpr Spot kExchangeButton{260, 0.965};

/// From the room.
void walk_into_shop(Player& game) {
  game.tap_picture("m_guangjie.png");
  game.wait_for<LYGuangJieLayer>();
  game.run_for(1);
}

void open_shop(Player& game) {
  game.enter_room();
  walk_into_shop(game);
}

/// Gives the player a piece behind the game's back, worn by `wearer` or by no one (0).
void give_piece(Player& game, int user, int id, int wearer = 0) {
  game.database().run("INSERT INTO garments VALUES (?, ?, ?)", user, id, wearer);
}

void tap_garment(Player& game, int id) { game.tap_picture(format("icon%d.png", id)); }

// The figure draws a garment from the HD folder while the shelf uses an icon picture, so a piece
// that merely lies on the shelf does not count as worn.
bool figure_wears(Player& game, int id) { return game.shows_picture(format("HD/%d.png", id)); }

class Shop : public Journey {
 protected:
  // Requests are forgotten last, so the commands a case compares begin after the shop has opened.
  // Level 8 is one short of what kLockedHair needs.
  void enter_with(int coins, int width = kNarrowWindow) {
    auto account = account_at_level(8);
    account.coins = coins;
    game.log_in(account, width);
    open_shop(game);
    game.wire().forget_requests();
  }

  void try_on_coat() {
    game.tap_picture("gj_waitao3.png");
    tap_garment(game, kCoat);
  }

  void save() { game.tap_picture("gj_baocun1.png"); }
  void go_back() { game.tap_picture("sc_back_normal.png"); }

  void confirm_and_return_to_room() {
    game.confirm_box("保存成功");
    game.wait_for<LYMainScene>();
  }
};

class ShopAtWidth : public Shop, public testing::WithParamInterface<int> {};
AT_BOTH_WIDTHS(ShopAtWidth);

TEST_P(ShopAtWidth, BoughtCoatSurvivesANewLogin) {
  // 2000 coins keep the numbers apart: neither the balance before the purchase nor the 800 left
  // after it can be mistaken for the price of 1200 that is counted in the texts.
  enter_with(kCoatPrice + 800, GetParam());
  try_on_coat();
  EXPECT_TRUE(game.shows_picture("gj_waitao4.png"));
  EXPECT_EQ(std::ranges::count(game.texts(), std::to_string(kCoatPrice)), 2);
  game.screenshot("shop-mall");

  save();
  confirm_and_return_to_room();
  EXPECT_TRUE(figure_wears(game, kCoat));
  EXPECT_EQ(player().getCoin(), 800);

  // The second login makes the coat come from what the server kept.
  game.log_in(GetParam());
  open_shop(game);
  EXPECT_TRUE(figure_wears(game, kCoat));
  game.tap_picture("gj_yigui1.png");
  game.tap_picture("gj_waitao2.png");
  game.run_for(1);
  EXPECT_TRUE(game.shows_picture("icon20001.png"));
  // 20002 was never bought, so its absence shows that this list holds owned pieces and not the
  // whole range for sale.
  EXPECT_FALSE(game.shows_picture("icon20002.png"));
  game.screenshot("shop-wardrobe");
}

TEST_P(ShopAtWidth, CancellingTheMoneyShortBoxSavesTheOldOutfitForNothing) {
  // 1199 coins, one short of the price, is the closest balance that must be turned down.
  enter_with(kCoatPrice - 1, GetParam());
  try_on_coat();
  save();
  game.run_for(1);
  game.screenshot("shop-money-short");
  // Confirming leaves the player in the shop with the coat still on trial and sends nothing, so
  // the same save can raise the box again.
  game.confirm_box("不夠");
  EXPECT_THAT(game.wire().commands(), ElementsAre());

  save();
  game.cancel_box("不夠");
  confirm_and_return_to_room();
  EXPECT_EQ(game.wire().count(804), 0);
  // 801 does go out after the cancel, but without the coat, and no 804 comes before it.
  EXPECT_THAT(game.wire().last(801).data, Not(HasSubstr("20001")));
  EXPECT_FALSE(figure_wears(game, kCoat));
  EXPECT_EQ(player().getCoin(), kCoatPrice - 1);
}

TEST_F(Shop, GoingBackAsksBeforeBuying) {
  enter_with(kCoatPrice);
  try_on_coat();
  go_back();
  // The total is the coat alone. The balance matches it exactly, so the purchase has to leave 0.
  game.confirm_box("未購買物品總價為1200金幣,是否購買");
  confirm_and_return_to_room();
  EXPECT_TRUE(figure_wears(game, kCoat));
  EXPECT_EQ(player().getCoin(), 0);
}

TEST_F(Shop, AFailedSaveChargesNothingAndCanBeTriedAgain) {
  enter_with(kCoatPrice);
  try_on_coat();
  game.wire().fail_next(804);
  // Both failures are queued ahead but hit different saves. The first save stops at 804 and never
  // gets as far as 801; the second passes 804 and is refused at 801. The coins must survive a
  // failure at either stage.
  game.wire().refuse_next(801, 1010);
  for (int failures = 0; failures < 2; ++failures) {
    save();
    game.confirm_box();
    EXPECT_EQ(player().getCoin(), kCoatPrice);
  }
  save();
  confirm_and_return_to_room();
  EXPECT_TRUE(figure_wears(game, kCoat));
}

TEST_F(Shop, ASecondTouchTakesAPieceOffAndALockedOneIgnoresTouches) {
  enter_with(0);
  tap_garment(game, 10006);
  // The touch on the locked piece must leave picture 101 in place.
  EXPECT_TRUE(figure_wears(game, 101));
  try_on_coat();
  tap_garment(game, kCoat);
  EXPECT_TRUE(figure_wears(game, 20000));
  // While a coat is on trial gj_waitao4.png stands here; taking it off brings gj_waitao3.png back.
  EXPECT_TRUE(game.shows_picture("gj_waitao3.png"));
  EXPECT_FALSE(game.shows_picture("gj_yifukuang.png"));

  go_back();
  // Nothing unpaid is on trial any more, so going back saves at once, without the purchase
  // question.
  game.wait_for_text("保存成功");
  EXPECT_THAT(game.wire().commands(), ElementsAre(804, 801));
  EXPECT_THAT(game.wire().last(804).data, HasSubstr(R"("pet_id":-1)"));
}

TEST_F(Shop, ReviewPutsTheSavedLookBackButNeverAnotherCompanions) {
  auto account = account_at_level(8);
  account.companions = {101, 102};
  give_piece(game, game.add_account(account), kCoat, 101);
  game.log_in();
  // The first pass visits 101 and fetches his look. The second visits 102 with the fetch failing,
  // so a look kept over from 101 would show up here; that is why both expectations flip with
  // `fetched`.
  for (const bool fetched : {true, false}) {
    // Has to be queued before the walk into the shop, because 802 is sent on the way in and its
    // failure box is already open on arrival.
    if (!fetched) game.wire().fail_next(802);
    game.enter_room(fetched ? 101 : 102);
    walk_into_shop(game);
    if (!fetched) game.confirm_box();
    game.tap_picture("gj_shangyi3.png");
    tap_garment(game, kOwnTop + 1);
    game.tap_picture("gj_huigu1.png");
    EXPECT_EQ(figure_wears(game, kOwnTop), fetched);
    EXPECT_EQ(figure_wears(game, kCoat), fetched);
    if (fetched) {
      go_back();
      confirm_and_return_to_room();
      game.press_back();
      game.wait_for_hub();
    }
  }
}

TEST_F(Shop, APiecePutBackFromTheSavedLookIsNeverCharged) {
  auto account = account_at_level(8);
  account.coins = 0;
  const int user = game.log_in(account);
  game.enter_room();
  // Bought on another device, so this one still offers it for sale.
  give_piece(game, user, kCoat, 101);
  walk_into_shop(game);
  game.tap_picture("gj_huigu1.png");
  EXPECT_TRUE(figure_wears(game, kCoat));
  // With 0 coins a charge of 1200 could not go through, so reaching the room shows that the save
  // does not treat the coat as a purchase.
  save();
  confirm_and_return_to_room();
  EXPECT_TRUE(figure_wears(game, kCoat));
  EXPECT_EQ(player().getCoin(), 0);
}

TEST_P(ShopAtWidth, AnOwnedPieceAboveThePlayersLevelCanBeWorn) {
  const int user = game.add_account(account_at_level(8));
  give_piece(game, user, kLockedHair);
  game.log_in(GetParam());
  open_shop(game);
  // At the same level this touch is ignored while the piece is not owned; here ownership outweighs
  // the level.
  tap_garment(game, kLockedHair);
  EXPECT_TRUE(figure_wears(game, kLockedHair));
  game.screenshot("shop-owned-above-level");
  save();
  confirm_and_return_to_room();
  EXPECT_TRUE(figure_wears(game, kLockedHair));
}

TEST_F(Shop, AfterAFailedSaveOnlyTheLessonSendsAnUnchangedOutfitAgain) {
  enter_with(0);
  game.wire().fail_next(804);
  save();
  game.confirm_box();
  save();
  // Gives a second request time to appear, so that the single 804 below really means the repeated
  // save stayed silent.
  game.settle();
  EXPECT_THAT(game.wire().commands(), ElementsAre(804));

  // Saving is the lesson's only way out of the shop.
  post(tutorial::kSaveOutfit, static_cast<int>(tutorial::ShopStep::kMall));
  // The same unchanged outfit goes out again when the save is asked for by the lesson's
  // notification, which brings the second 804 and its 801.
  game.wait_for_text("保存成功");
  EXPECT_THAT(game.wire().commands(), ElementsAre(804, 804, 801));
}

TEST_F(Shop, TheSkinIsSavedWithTheOutfit) {
  enter_with(0);
  game.tap_picture("gj_dandan1.png");
  EXPECT_TRUE(game.shows_picture("gj_dandan.png"));
  game.screenshot("shop-skin");
  save();
  confirm_and_return_to_room();
  // Seen in the room after the save, so the choice has outlived the shop layer in which it was
  // made.
  EXPECT_TRUE(game.shows_picture("gj_dandan.png"));
}

TEST_F(Shop, TheTutorialsTouchOnAnEmptyWardrobeChangesNothing) {
  enter_with(0);
  game.tap_picture("gj_yigui1.png");
  game.wait_for_picture("gj_toufa1.png");
  post(tutorial::kTryOnFromWardrobe, 0);
  // With no piece to put on, the outfit on trial must still equal the one the companion wears.
  EXPECT_EQ(store().getClothesTemp(), store().getCurPetClothes());
  EXPECT_FALSE(game.shows_picture("gj_yifukuang.png"));
}

TEST_F(Shop, WhatWasOnTrialIsNotBoughtAfterLeavingByTheExchange) {
  // The coins would cover the coat, so a trial left over from the first visit would be bought by
  // the later save and show in the balance.
  enter_with(kCoatPrice);
  try_on_coat();
  game.tap(kExchangeButton);
  game.wait_for<ExchangeLayer>();
  go_back();
  game.wait_for_hub();
  open_shop(game);
  save();
  confirm_and_return_to_room();
  EXPECT_EQ(player().getCoin(), kCoatPrice);
}

TEST_P(ShopAtWidth, TheHintKeepsTouchesFromTheShopUntilItIsClosed) {
  enter_with(0, GetParam());
  game.tap_picture("gj_tixing1.png");
  game.confirm_box("沒有任務哦");

  game.show(LYGuangJieTiShi::create_with_type("今天要去花店幫忙，穿得清爽一點吧。"));
  // The identical touch is made before and after closing the hint, so only the hint can account
  // for the different result.
  tap_garment(game, 10001);
  EXPECT_FALSE(figure_wears(game, 10001));
  game.screenshot("shop-hint");
  game.tap_picture("ly_btn_begin_normal.png");
  tap_garment(game, 10001);
  EXPECT_TRUE(figure_wears(game, 10001));
}

TEST(PurchaseQuestion, NamesOnlyTheCurrenciesThatAreDue) {
  // A zero amount drops out together with its currency: {0, 30} names diamonds only, while {500,
  // 30} names coins first and diamonds second.
  EXPECT_EQ(purchase_question({0, 30}), "未購買物品總價為30鑽石,是否購買");
  EXPECT_EQ(purchase_question({500, 30}), "未購買物品總價為500金幣30鑽石,是否購買");
}

using Exchange = JourneyAtWidth;
AT_BOTH_WIDTHS(Exchange);

TEST_P(Exchange, TheThirdOfferChangesBothCountersOnceAndARefusalNeither) {
  auto account = account_at_level(8);
  account.diamonds = 1000;
  game.log_in(account, width());
  game.tap(kExchangeButton);
  game.wait_for<ExchangeLayer>();
  game.run_for(0.5f);
  game.screenshot("exchange");
  // Index 2 is the third offer, which the request further down names as id 3.
  const LYExcharegeItem offer = store().getRechargeData().getExchargeData().at(2);
  const std::string third = format("花費%d鑽石兌換", offer.diamonds);

  // The refused attempt is recorded as well, so it makes up the first of the two 1003 requests
  // counted below.
  game.wire().refuse_next(1003, 1011);
  game.tap_text(third);
  game.confirm_box("確定兌換該金幣?");
  game.confirm_box();
  EXPECT_THAT(game.texts(), Contains("1000"));

  game.tap_text(third);
  game.run_for(1);
  // The point is taken before the first tap, since the box may be gone by the second. Two taps
  // must still send one request: the count of 2 is the refusal plus a single exchange.
  const Point done = game.wait_for_picture("gw_btn_done_normal.png").window_bounds().centre();
  game.tap(done);
  game.tap(done);
  game.run_for(2);
  EXPECT_EQ(game.wire().count(1003), 2);
  EXPECT_EQ(game.wire().last(1003).data, "{\"id\":3}\n");
  EXPECT_THAT(game.texts(), Contains(std::to_string(account.coins + offer.coins)));
  EXPECT_THAT(game.texts(), Contains(std::to_string(account.diamonds - offer.diamonds)));

  game.tap_picture("sc_back_normal.png");
  game.wait_for<LYChooseLayer>();
}

}  // namespace
}  // namespace heartroom
