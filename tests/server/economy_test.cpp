/*
 * Plays through the rules on energy, money, clothes, tasks, games and daily rewards by sending
 * numbered commands to a running server and comparing the balances and replies. Many expected
 * prices come from the server's own offers or from the tables, the rest are worked figures. The
 * tests move the clock to bring on a new hour, day or month, and write to the database to set
 * energy or mood.
 */
#include "tests/server/ServerTest.h"

namespace heartroom::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Economy : public ServerTest {
 protected:
  static Json::Value work(const WireClient& player, int task_id) {
    // Both commands fall at the same moment of the test's clock, so no energy grows between them.
    player.call(701, {{"pet_id", 101}, {"task_id", task_id}});
    return player.call(702, {{"pet_id", 101}, {"task_id", task_id}})["task_rewards"];
  }

  static Json::Value win_game(const WireClient& player) {
    player.call(501, {{"pet_id", 101}, {"live_id", 2}});
    return player.call(502, {{"pet_id", 101}, {"live_id", 2}, {"succ", true}});
  }

  static std::vector<int> worn(const WireClient& player, int pet_id) {
    return numbers(player.call(802, {{"pet_id", pet_id}})["clothes"]);
  }

  /// The piece of a part that needs the highest level.
  int finest(int part) const {
    // The first piece of the part must be in the tables, or at() throws. On a tie in level the
    // piece found first stays.
    int best = part * 10000 + 1;
    for (const auto& [id, garment] : tables.garments) {
      if (id / 10000 == part && garment.level > tables.garments.at(best).level) best = id;
    }
    return best;
  }
};

// A point takes 360 s. The task costs 10, so after 359 s the energy is still 90. After 420 s one
// point has grown and 60 s are left over. The next task takes 91 to 81 and must keep those 60 s,
// so the countdown reads 315 instead of 375. A day is worth 240 points, but the energy stops at
// 100.
TEST_F(Economy, EnergyGrowsEverySixMinutesAndKeepsItsRemainder) {
  const WireClient player = join();
  now += kHour;
  EXPECT_EQ(purse(player)["add_energy_seconds"], 375);
  work(player, 1001);
  now += 359;
  EXPECT_EQ(energy(player), 90);
  now += 61;
  work(player, 1001);
  EXPECT_EQ(energy(player), 81);
  EXPECT_EQ(purse(player)["add_energy_seconds"], 315);
  now += kDay;
  EXPECT_EQ(energy(player), 100);
}

TEST_F(Economy, EnergyRefillsCostWhatWasOfferedAndSellOutForTheDay) {
  WireClient player = join({.name = "someone", .diamonds = 1000});
  Json::Value offer = player.log_in("someone", kPassword)["energy_buy"];
  EXPECT_EQ(player.call(101)["energy_buy"], offer) << "the energy is full already";
  EXPECT_EQ(diamonds(player), 1000);
  while (offer["energy_id"] != 0) {
    // Full energy is not refilled, so it is lowered before each purchase. The price has to be read
    // before the call, as the reply already holds the next offer, with energy_id 0 once none is
    // left.
    db.run("UPDATE players SET energy = 3");
    const int left = diamonds(player) - offer["expends"]["gold"].asInt();
    offer = player.call(101)["energy_buy"];
    EXPECT_EQ(diamonds(player), left);
    EXPECT_EQ(energy(player), 100);
  }
  EXPECT_EQ(refusal(player, 101), 8010);
  now += kDay;
  EXPECT_EQ(player.log_in("someone", kPassword)["energy_buy"]["energy_id"], 1);
}

TEST_F(Economy, APieceIsChargedOnceAndHasOneWearer) {
  const WireClient player = join({.companions = {101, 102}});
  // The second round repeats the purchase and the third moves the pieces to 102. Only one price
  // for 20001 may be missing afterwards; 30001 adds nothing to the bill.
  for (const int pet_id : {101, 101, 102}) {
    player.call(801, {{"pet_id", pet_id}, {"clothes", outfit({20001, 30001})}});
  }
  EXPECT_EQ(coins(player), 10000 - tables.garments.at(20001).price.coins);
  EXPECT_THAT(worn(player, 101), IsEmpty());
  EXPECT_THAT(worn(player, 102), ElementsAre(20001, 30001));
}

TEST_F(Economy, AnOutfitIsBoughtWhollyOrNotAtAll) {
  // One coin short of both pieces, so a server that sold them one by one could store the first
  // before it refused the second.
  const int both = tables.garments.at(10001).price.coins + tables.garments.at(20001).price.coins;
  const WireClient player = join({.coins = both - 1});
  const std::pair<Json::Value, int> cases[] = {{outfit({10001, 20001}), 1010},
                                               {outfit({10001, finest(2)}), 1013},
                                               {outfit({29999}), 3001},
                                               {with(outfit({}), {{"hair", 30001}}), 3001}};
  for (const auto& [clothes, status] : cases) {
    EXPECT_EQ(refusal(player, 801, {{"pet_id", 101}, {"clothes", clothes}}), status);
  }
  EXPECT_EQ(refusal(player, 801, {{"pet_id", 102}, {"clothes", outfit({})}}), 2001);
}

TEST_F(Economy, TheSkinIsPaidOnceAndComesOffOnlyInHisOwnRoom) {
  const WireClient player = join({.companions = {101, 102}});
  const auto set_skin = [&](int room, int pet_id) {
    player.call(903, {{"pet_id", room}});
    return player.call(804, {{"pet_id", pet_id}, {"skin_id", 1}})["skins"][1];
  };
  // Nobody wears the skin yet, so taking it off only serves to read the price, which the reply
  // gives as the status until the skin is bought.
  const int price = set_skin(101, -1)["status"].asInt();
  set_skin(101, 101);
  EXPECT_EQ(set_skin(101, 101)["status"], 0);
  EXPECT_EQ(diamonds(player), 100 - price);
  EXPECT_EQ(set_skin(102, -1)["pet_id"], 101);
  EXPECT_EQ(set_skin(101, -1)["pet_id"], 0);
}

TEST_F(Economy, ExchangeAndUnlockTakeTheirListedPrices) {
  const WireClient player = join({.level = 8, .coins = 0, .diamonds = 60});
  EXPECT_EQ(refusal(player, 902, {{"pet_id", 103}}), 1010);
  // The third offer, whose id is 3: its second field is the price in diamonds and its third the
  // coins it brings, both sent as text.
  const Json::Value offer = player.call(1002)[2];
  player.call(1003, {{"id", 3}});
  EXPECT_EQ(diamonds(player), 60 - std::stoi(offer[1].asString()));
  EXPECT_EQ(refusal(player, 1003, {{"id", 3}}), 1011);

  const Json::Value terms = player.call(902, {{"pet_id", 103}})["status"]["103"];
  EXPECT_EQ(coins(player), std::stoi(offer[2].asString()) - terms["need_coin"].asInt());
  EXPECT_EQ(refusal(player, 902, {{"pet_id", 103}}), 2004);
  EXPECT_EQ(refusal(player, 902, {{"pet_id", 108}}), 1013);
}

TEST_F(Economy, ATaskMustBeTakenDressedForAndIsPaidOnce) {
  // Task 1001 costs 10 energy, so 19 pays for it once. Taking it again at the end, with 9 left,
  // gives 1012.
  const WireClient player = join({.energy = 19});
  EXPECT_EQ(refusal(player, 701, {{"pet_id", 101}, {"task_id", 3005}}), 4001);
  player.call(701, {{"pet_id", 101}, {"task_id", 1001}});
  EXPECT_EQ(refusal(player, 701, {{"pet_id", 101}, {"task_id", 2001}}), 4002);
  player.call(801, {{"pet_id", 101}, {"clothes", outfit({30001, 40001})}});
  EXPECT_EQ(refusal(player, 702, {{"pet_id", 101}, {"task_id", 1001}}), 4005);
  player.call(801, {{"pet_id", 101}, {"clothes", outfit({30001, 40001, 60001})}});
  const Json::Value done = player.call(702, {{"pet_id", 101}, {"task_id", 1001}});
  // The sum leaves no room for a price, so the three pieces worn for the task must be free.
  EXPECT_EQ(coins(player), 10000 + done["task_rewards"]["coin"].asInt());
  EXPECT_EQ(done["tasks"][0]["status"], done["task_rewards"]["status"]);
  EXPECT_EQ(refusal(player, 702, {{"pet_id", 101}, {"task_id", 1001}}), 4003);
  EXPECT_EQ(refusal(player, 701, {{"pet_id", 101}, {"task_id", 1001}}), 1012);
}

// In the full outfit task 1001 pays 400 at mood 79, a tenth more at 80 and a twentieth less at 39,
// which pins both edges of the middle mood. In the plain outfit it pays 320, four fifths, with
// rating 3 instead of 2. Task 3001 pays 300 at rating 4 and 600 at rating 1.
TEST_F(Economy, PayFollowsTheOutfitAndTheMood) {
  const WireClient player = join({.level = 40, .coins = 900000, .diamonds = 90000});
  const std::vector<int> plain = {30001, 40001, 60001};
  const std::vector<int> full = {10001, 20001, 30001, 40001, 50001, 60001};
  const std::vector<int> fine = {10001, finest(2), 30001, 40001, 50001, 60001, finest(7)};
  const struct {
    std::vector<int> pieces;
    int task_id, mood, rating, mood_code, pay;
  } cases[] = {{plain, 1001, 60, 3, 1, 320}, {plain, 3001, 60, 4, 1, 300},
               {full, 1001, 79, 2, 1, 400},  {full, 1001, 80, 2, 2, 440},
               {full, 1001, 39, 2, 0, 380},  {fine, 3001, 40, 1, 1, 600}};
  for (const auto& [pieces, task_id, mood, rating, mood_code, pay] : cases) {
    player.call(801, {{"pet_id", 101}, {"clothes", outfit(pieces)}});
    db.run("UPDATE companions SET mood = ?", mood);
    const Json::Value rewards = work(player, task_id);
    EXPECT_EQ(rewards["status"], rating);
    EXPECT_EQ(rewards["mood"], mood_code);
    EXPECT_EQ(rewards["coin"], pay);
  }
}

TEST_F(Economy, RefreshesDoubleInPriceUntilMidnight) {
  // The first refresh is free and the next three cost 500, 1000 and 2000, which add up to 3500.
  // Twelve hours after noon a new day begins, and with no coins left the refresh passes only if it
  // is free again.
  const WireClient player = join({.coins = 3500});
  for (const int left : {3500, 3000, 2000, 0}) {
    EXPECT_EQ(player.call(705, {{"pet_id", 101}})["base_info"]["coin"], left);
  }
  EXPECT_EQ(refusal(player, 705, {{"pet_id", 101}}), 1010);
  now += 12 * kHour;
  EXPECT_EQ(player.call(705, {{"pet_id", 101}})["pet_info"]["task_refresh_times"], 1);
}

TEST_F(Economy, AWonGameLiftsTheMoodThatTimeLowers) {
  const WireClient player = join();
  // Noon and nine hours make 21 o'clock, when live 5 is refused. An hour later the same command
  // passes.
  now += 9 * kHour;
  const Json::Value room = player.call(903, {{"pet_id", 101}});
  EXPECT_EQ(room["pet_info"]["mood"], 50);
  EXPECT_EQ(room["now_time"]["hour"], 21);
  EXPECT_EQ(refusal(player, 501, {{"pet_id", 101}, {"live_id", 5}}), 5002);

  const Json::Value won = win_game(player);
  EXPECT_EQ(won["pet_info"]["mood"], 60);
  EXPECT_EQ(won["lives"]["2"]["_times"], 1);
  EXPECT_EQ(energy(player), 100 - room["lives"]["2"]["_energy"].asInt());
  EXPECT_GT(won["base_info"]["exp"].asInt(), tables.level_exp[5]);
  EXPECT_EQ(refusal(player, 502, {{"pet_id", 101}, {"live_id", 2}, {"succ", true}}), 5003);
  now += kHour;
  EXPECT_EQ(player.send(501, {{"pet_id", 101}, {"live_id", 5}}).status, 0);
}

TEST_F(Economy, SignInsFollowTheCalendar) {
  const WireClient player = join({.coins = 0});
  EXPECT_EQ(refusal(player, 104, {{"day", 2}}), 1005);
  EXPECT_EQ(player.call(109)["sign_in_count"], 1);
  EXPECT_EQ(coins(player), tables.calendar.at(3)[0].amount);
  EXPECT_EQ(player.call(104, {{"day", 1}})["sign_in_count"], 2) << "the open calendar's old cell";
  EXPECT_EQ(refusal(player, 104, {{"day", 3}}), 9005);
  // One 109 and one 104 have counted so far. These two bring the count to 4, and a fourth 109 is
  // refused.
  player.call(109);
  player.call(109);
  EXPECT_EQ(refusal(player, 109), 9105);
  EXPECT_EQ(player.call(105),
            object({{"sign_in_count", 4}, {"is_can_sign_in", 0}, {"month", "3"}}));

  // Lengthens the session first, so that the login outlives the jump from 10 March to 4 April.
  db.run("UPDATE sessions SET expires_at = expires_at + ?", 30 * kDay);
  now += 25 * kDay;
  EXPECT_EQ(player.call(105),
            object({{"sign_in_count", 0}, {"is_can_sign_in", 1}, {"month", "4"}}));
}

TEST_F(Economy, MissionsAndTheQuizPayOnceADay) {
  // Mission 2 needs two won games. Starting at 50 leaves room below 100 for the energy it pays.
  const WireClient player = join({.level = 6, .energy = 50});
  const Json::Value morning = player.call(706);
  EXPECT_EQ(morning["is_new"], true);
  win_game(player);
  EXPECT_EQ(refusal(player, 707, {{"type", 1}, {"mission_id", 2}}), 4008);
  const int tired = win_game(player)["base_info"]["energy"].asInt();
  EXPECT_EQ(player.call(707, {{"type", 1}, {"mission_id", 2}})["task_id"], 2);
  EXPECT_EQ(energy(player), tired + morning["tasks"]["2"]["reward_num"].asInt());
  player.call(707, {{"type", 2}, {"mission_id", 0}});
  EXPECT_EQ(refusal(player, 707, {{"type", 1}, {"mission_id", 2}}), 4008);
  EXPECT_EQ(refusal(player, 707, {{"type", 2}, {"mission_id", 0}}), 4008);

  const Json::Value evening = player.call(706);
  EXPECT_EQ(evening["is_new"], false);
  EXPECT_EQ(evening["question"], morning["question"]);
  EXPECT_EQ(evening["question_state"], 2);
  now += kDay;
  const Json::Value next_day = player.call(706);
  EXPECT_NE(next_day["question"], morning["question"]);
  EXPECT_EQ(next_day["tasks"], morning["tasks"]);
}

}  // namespace
}  // namespace heartroom::server
