/*
 * Plays through the tutorial, the story, experience and achievements by sending numbered commands
 * as a client, and checks the replies and the player's purse. The fixture's helpers cover one
 * reading: it is started, its picture is reported and its chapter is passed. A pass needs a
 * started reading and the chapters before it, so tests build up state by reading in turn. Where
 * the closing commands may come in any order, a test replays all orders, each with a new player.
 */
#include <algorithm>
#include <functional>

#include "tests/server/ServerTest.h"

namespace heartroom::server {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class Progress : public ServerTest {
 protected:
  // The signal travels as cur_level but is not the level itself: signal 4 at level 0 leaves the
  // level at 0.
  static int step(const WireClient& player, int signal) {
    return player.call(912, {{"cur_level", signal}})["base_info"]["level"].asInt();
  }

  static void start(const WireClient& player, int story_id = 80100) {
    player.call(302, {{"pet_id", 101}, {"story_id", story_id}});
  }

  // `amounts` is what the client claims for coins, gold and experience alike; the tests below
  // expect no more coins than the chapter's table allows.
  static WireReply pass(const WireClient& player, int chapter, int amounts) {
    return player.send(306, {{"pet_id", 101},
                             {"story_id", 80100},
                             {"section", chapter},
                             {"coin", amounts},
                             {"gold", amounts},
                             {"exp", amounts}});
  }

  static WireReply end(const WireClient& player, const std::string& picture) {
    return player.send(303, {{"pet_id", 101}, {"story_id", 80100}, {"cg_key", picture}});
  }

  // Each chapter needs its own start, since a reading can be passed only once. The claims of 0 ask
  // for no coins, gold or experience.
  static void read_chapters(const WireClient& player, int last) {
    for (int chapter = 1; chapter <= last; ++chapter) {
      start(player);
      end(player, std::to_string(chapter));
      pass(player, chapter, 0);
    }
  }

  static Json::Value series(const WireClient& player) {
    return player.call(300, {{"pet_id", 101}})["101"];
  }

  // Starts from the sorted string, so next_permutation goes through all six orders and reports
  // false on wrapping round. `play` has to make its own player, or one order would meet the
  // progress of another.
  static void in_every_order(const std::function<void(const std::string&)>& play) {
    std::string order = "012";
    do {
      SCOPED_TRACE(order);
      play(order);
    } while (std::ranges::next_permutation(order).found);
  }
};

TEST_F(Progress, TheTutorialLeadsToLevelFiveAndSurvivesRepeats) {
  WireClient player = stranger();
  EXPECT_EQ(player.log_in_as_guest("device", "新人")["clothes"],
            object({{"30001", 0}, {"40001", 0}, {"60001", 0}}));
  const auto standings = [&] { return numbers(player.call(901)["status"], "status"); };
  EXPECT_THAT(standings(), ElementsAre(1, 1, 0, 0, 0, 0, 0, 0));
  player.call(902, {{"pet_id", 102}});
  player.call(301, {{"pet_id", 102}, {"story_id", 80100}});
  EXPECT_EQ(refusal(player, 902, {{"pet_id", 101}}), 1013);

  now += 5 * kDay;
  const Json::Value room = player.call(903, {{"pet_id", 102}});
  EXPECT_THAT(numbers(room["tasks"], "task_id"), IsSupersetOf({1001, 2001}));
  EXPECT_GE(room["pet_info"]["mood"].asInt(), 20);

  // Signal 1 is good for two levels, from 0 to 2, and a third one changes nothing. The sums below
  // are read after that repeat, so a second payment would show.
  EXPECT_EQ(step(player, 4), 0);
  EXPECT_EQ(step(player, 1), 1);
  EXPECT_EQ(step(player, 1), 2);
  EXPECT_EQ(step(player, 1), 2);
  EXPECT_EQ(coins(player), 7000);
  EXPECT_EQ(diamonds(player), 100);
  player.call(801, {{"pet_id", 102}, {"clothes", outfit({10001, 20001, 30001, 50001})}});
  EXPECT_EQ(step(player, 2), 3);
  // A live costs no energy at level 3, so thirty starts do not run out of it.
  for (int loss = 0; loss < 30; ++loss) player.call(501, {{"pet_id", 102}, {"live_id", 1}});
  EXPECT_EQ(step(player, 4), 4);
  EXPECT_EQ(step(player, 4), 4) << "the achievement comes first";

  const int before = coins(player);
  const Json::Value lesson = player.call(600)[0];
  // At level 4 the achievement can be claimed twice and still has status 1, but the coins grow by
  // one reward only. Once the level is 5, the same claim is refused with 9005.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(player.call(600)[0]["status"], 1);
    player.call(601, {{"achievement_id", lesson["achievement_id"]}});
  }
  EXPECT_EQ(coins(player), before + lesson["reward"].asInt());
  EXPECT_EQ(step(player, 4), 5);
  EXPECT_EQ(step(player, 4), 5);
  EXPECT_EQ(refusal(player, 601, {{"achievement_id", lesson["achievement_id"]}}), 9005);
  EXPECT_THAT(standings(), ElementsAre(1, 2, 0, 0, 0, 0, 0, 0));
}

TEST_F(Progress, WhatIsFreeInTheTutorialPaysNothing) {
  const WireClient player = join({.coins = 0});
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE(level);
    db.run("UPDATE players SET level = ?, coins = 0, energy = 100", level);
    start(player);
    pass(player, 1, 50);
    EXPECT_EQ(coins(player), level == 0 ? 0 : 50);
    // Comparing two truths checks both sides: at level 0 the energy stays at 100, at levels 1 to 4
    // it must have changed.
    EXPECT_EQ(energy(player) == 100, level == 0);

    const int before = energy(player);
    player.call(501, {{"pet_id", 101}, {"live_id", 1}});
    EXPECT_EQ(energy(player) == before, level == 3);
    EXPECT_EQ(player.send(502, {{"pet_id", 101}, {"live_id", 1}, {"succ", true}}).status,
              level == 3 ? 5003 : 0);
  }
}

TEST_F(Progress, TheFirstChapterEndsRightInAnyOrder) {
  in_every_order([&](const std::string& order) {
    WireClient player = stranger();
    // The order doubles as device and name, which gives each order a new account.
    player.log_in_as_guest(order, order);
    player.call(902, {{"pet_id", 101}});
    start(player);
    for (const char command : order) {
      if (command == '0') step(player, 1);
      if (command == '1') end(player, "1");
      if (command == '2') {
        // An empty result carries no level, so the reply to a pass sent before signal 1 cannot put
        // the client back to level 0.
        EXPECT_EQ(pass(player, 1, 0).result, object()) << "a late reply must not undo the level";
      }
    }
    EXPECT_EQ(purse(player)["level"], 1);
    EXPECT_EQ(series(player)[0]["cg"]["1"], 1);
    EXPECT_THAT(numbers(series(player)[0]["sections"]), ElementsAre(1, 0, 0, 0, 0, 0));
  });
}

TEST_F(Progress, TheLastChapterOpensTheNextSeriesInAnyOrder) {
  in_every_order([&](const std::string& order) {
    const WireClient player = join();
    EXPECT_EQ(refusal(player, 301, {{"pet_id", 101}, {"story_id", 80200}}), 9002);
    read_chapters(player, 5);
    EXPECT_EQ(refusal(player, 302, {{"pet_id", 101}, {"story_id", 80200}}), 9002);
    // One point short of the threshold, so the 1 experience claimed by the last pass brings level
    // 6.
    db.run("UPDATE players SET exp = ? WHERE id = ?", tables.level_exp[6] - 1, player.user_id);
    start(player);
    for (const char command : order) {
      if (command == '0') {
        // In order "012" this comes before the picture and the pass: a started sixth reading is
        // enough to open the next series.
        EXPECT_EQ(player.call(301, {{"pet_id", 101}, {"story_id", 80200}}),
                  object({{"story_id", 80200}}));
      } else if (command == '1') {
        EXPECT_EQ(end(player, "6").result["cg_key"], "6");
      } else {
        EXPECT_EQ(pass(player, 6, 1).result["base_info"]["level"], 6);
      }
    }
    EXPECT_THAT(numbers(series(player), "status"), ElementsAre(1, 1));
    EXPECT_THAT(numbers(series(player)[0]["cg"]), ElementsAre(1, 1, 1, 1, 1, 1));
  });
}

TEST_F(Progress, AChapterPaysOnceAReadingAndNoMoreThanItsTable) {
  const WireClient player = join({.coins = 0, .diamonds = 0});
  EXPECT_EQ(pass(player, 1, 1).status, 9002) << "not started";
  start(player);
  EXPECT_EQ(energy(player), 100 - series(player)[0]["start_cost"].asInt());
  EXPECT_EQ(pass(player, 2, 1).status, 9002) << "chapter 1 is not passed";
  EXPECT_EQ(end(player, "7").status, 9004);
  // Key 0 is accepted but lights nothing, as the six zeros at the end show.
  EXPECT_EQ(end(player, "0").status, 0);
  // A claim of a million succeeds but is cut down to the table's amounts, checked below.
  EXPECT_EQ(pass(player, 1, 1'000'000).status, 0);
  EXPECT_EQ(pass(player, 1, 1).status, 9005);
  EXPECT_EQ(end(player, "2").status, 9002) << "this reading was of chapter 1";
  EXPECT_EQ(coins(player), tables.chapters[0].coins);
  EXPECT_EQ(diamonds(player), tables.chapters[0].diamonds);
  EXPECT_THAT(numbers(series(player)[0]["cg"]), ElementsAre(0, 0, 0, 0, 0, 0));
}

TEST_F(Progress, TheStoryBoxNeedsAllPicturesAndPaysEveryThirdTap) {
  const WireClient player = join({.diamonds = 7});
  EXPECT_EQ(refusal(player, 305, {{"pet_id", 101}, {"story_id", 80100}}), 9001);
  read_chapters(player, 6);
  for (const int stage : {1, 2, 3}) {
    const Json::Value reply = player.call(305, {{"pet_id", 101}, {"story_id", 80100}});
    EXPECT_EQ(reply["type"], stage);
    EXPECT_EQ(reply["reward_num"].asInt() > 0, stage == 3);
  }
  EXPECT_EQ(refusal(player, 305, {{"pet_id", 101}, {"story_id", 80100}}), 1011);
}

TEST_F(Progress, ExperienceSkipsNoLevelAndRaisesNoneInTheTutorial) {
  const WireClient player = join({.energy = 50});
  // With far more experience than needed, level 3 stays in the tutorial, 6 rises by one to 7 and
  // no further, and the top level stays where it is.
  for (const auto& [from, to] :
       {std::pair{3, 3}, {6, 7}, {tables.top_level(), tables.top_level()}}) {
    db.run("UPDATE players SET level = ?, exp = 9999999 WHERE id = ?", from, player.user_id);
    start(player);
    EXPECT_EQ(pass(player, 1, 1).result["base_info"]["level"], to);
  }
}

TEST_F(Progress, WorkReachesLevelEightWithoutWaitingForEnergy) {
  const WireClient player = join();
  int tasks = 0;
  // The loop ends only at exactly level 8, so it relies on levels rising one at a time. `now` is
  // not moved, so nothing is gained by waiting.
  for (; purse(player)["level"] != 8; ++tasks) {
    player.call(701, {{"pet_id", 101}, {"task_id", 1001}});
    player.call(702, {{"pet_id", 101}, {"task_id", 1001}});
  }
  EXPECT_THAT(tasks, testing::AllOf(testing::Ge(10), testing::Le(20)));
}

TEST_F(Progress, AnAchievementWaitsOnceReachedAndLightsTheBadge) {
  const WireClient player = join();
  // Counted first, because other achievements may already be waiting; finishing one task must add
  // exactly one.
  const int waiting = player.call(910)["news"]["A"].asInt();
  EXPECT_EQ(refusal(player, 601, {{"achievement_id", 102}}), 8002);
  player.call(701, {{"pet_id", 101}, {"task_id", 1001}});
  player.call(702, {{"pet_id", 101}, {"task_id", 1001}});
  EXPECT_EQ(player.call(910)["news"]["A"], waiting + 1);
  EXPECT_EQ(player.call(601, {{"achievement_id", 102}})["achievement"][1]["status"], 3);
  EXPECT_EQ(refusal(player, 601, {{"achievement_id", 102}}), 9005);
}

}  // namespace
}  // namespace heartroom::server
