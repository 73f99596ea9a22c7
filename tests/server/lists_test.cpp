// Strangers, rankings and searches: who is listed, how many and in which order, in worlds larger
// than the lists.
#include <algorithm>
#include <map>
#include <set>

#include "tests/server/ServerTest.h"

namespace heartroom::server {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAreArray;

class Lists : public ServerTest {
 protected:
  /// Players written straight into the database, as many as a test needs: named 眾 and a number,
  /// at `level`, each with a profile of `age` in `area` and the first companion. Returns their ids.
  std::vector<int> crowd(int count, int level, int age = 20, int area = 1) {
    const int first = db.number("SELECT max(id) + 1 FROM players");
    db.run(
        "WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 + ?2 - 1) "
        "INSERT INTO players (id, account, nickname, gender, level, shown_pet, energy_at) "
        "SELECT i, 'crowd' || i, '眾' || i, 1, ?3, 101, 0 FROM n",
        first, count, level);
    db.run("INSERT INTO profiles (player_id, age, area) SELECT id, ?, ? FROM players WHERE id >= ?",
           age, area, first);
    db.run(
        "INSERT INTO companions (player_id, pet_id, mood, mood_at) "
        "SELECT id, 101, 60, 0 FROM players WHERE id >= ?",
        first);
    return db.numbers("SELECT id FROM players WHERE id >= ? ORDER BY id", first);
  }

  /// Guests who leave before they choose a companion, as many as a test needs, each with the
  /// profile that every account gets; named, when `named` is given, by it and their id, as a login
  /// names them. Returns their ids.
  std::vector<int> guests(int count, const std::string& named = "") {
    const int first = db.number("SELECT max(id) + 1 FROM players");
    db.run(
        "WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 + ?2 - 1) "
        "INSERT INTO players (id, account, energy_at) SELECT i, 'guest' || i, 0 FROM n",
        first, count);
    db.run("INSERT INTO profiles (player_id, age) SELECT id, 20 FROM players WHERE id >= ?", first);
    if (!named.empty()) {
      db.run("UPDATE players SET nickname = ? || id, gender = 1 WHERE id >= ?", named, first);
    }
    return db.numbers("SELECT id FROM players WHERE id >= ? ORDER BY id", first);
  }

  static std::vector<int> ids(const Json::Value& records) {
    std::vector<int> listed;
    for (const auto& record : records) listed.push_back(std::stoi(record["other_id"].asString()));
    return listed;
  }

  /// The ids that a search finds, or none when it is refused with 7003.
  std::vector<int> found(WireClient::Members condition) const {
    const WireReply reply = asker.send(229, {{"condition", object(condition)}});
    EXPECT_TRUE(reply.status == 0 || reply.status == 7003) << reply.status;
    std::vector<int> found_ids;
    for (const auto& id : reply.result["search_result"].getMemberNames()) {
      found_ids.push_back(std::stoi(id));
    }
    return found_ids;
  }

  const WireClient asker = join({.level = 8, .nickname = "Asker"});
};

TEST_F(Lists, StrangersAreDrawnFairlyFromAllButThePlayerAndHisFriends) {
  const std::vector<int> eligible = crowd(300, 8);
  const std::vector<int> below = crowd(50, 7);
  const std::vector<int> friends =
      db.numbers("SELECT friend_id FROM friends WHERE player_id = ?", asker.user_id);
  ASSERT_FALSE(friends.empty());

  std::map<int, int> times_listed;
  for (int round = 0; round < 90; ++round) {
    const Json::Value strangers = asker.call(202);
    const std::vector<int> listed = ids(strangers);
    EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), 10U);
    for (const int id : listed) ++times_listed[id];
    for (const auto& stranger : strangers) EXPECT_GE(stranger["level"].asInt(), 8);
  }
  EXPECT_FALSE(times_listed.contains(asker.user_id));
  for (const int id : friends) EXPECT_FALSE(times_listed.contains(id)) << id;
  for (const int id : below) EXPECT_FALSE(times_listed.contains(id)) << id;

  // 900 places among some 310 strangers: the first hundred to arrive and the last hundred are
  // each listed about 290 times.
  const auto listed_among = [&](auto first, auto last) {
    int times = 0;
    for (auto id = first; id != last; ++id) times += times_listed[*id];
    return times;
  };
  EXPECT_NEAR(listed_among(eligible.begin(), eligible.begin() + 100), 290, 60);
  EXPECT_NEAR(listed_among(eligible.end() - 100, eligible.end()), 290, 60);
}

TEST_F(Lists, APlayerBecomesAStrangerAtTheLevelWhereFriendsOpen) {
  const WireClient late = join({.level = 7, .nickname = "Late"});
  EXPECT_THAT(ids(asker.call(202)), Not(Contains(late.user_id)));
  // As a level-up writes it. The residents who are not the asker's friends are fewer than ten, so
  // every stranger is listed.
  db.run("UPDATE players SET level = 8 WHERE id = ?", late.user_id);
  EXPECT_THAT(ids(asker.call(202)), Contains(late.user_id));
}

TEST_F(Lists, TheRankingsListTheHundredBestPastTheTutorialTiesByArrival) {
  const std::vector<int> ranked = crowd(120, 5);
  db.run("UPDATE players SET best_score = id % 7 * 100, charm = id % 5 * 10 WHERE id >= ?",
         ranked.front());
  const int in_tutorial = crowd(1, 4).front();
  const int unnamed = crowd(1, 9).front();
  db.run("UPDATE players SET best_score = 99999, charm = 99999 WHERE id IN (?, ?)", in_tutorial,
         unnamed);
  db.run("UPDATE players SET nickname = NULL WHERE id = ?", unnamed);

  const Json::Value players =
      db.rows("SELECT id, best_score, charm FROM players WHERE nickname NOT NULL AND level >= 5");
  for (const auto& [type, column, member] :
       {std::tuple{1, "best_score", "game_fraction"}, {2, "charm", "paper_fraction"}}) {
    std::vector<std::pair<int, int>> expected;  // the score negated, then the id
    for (const auto& player : players) {
      expected.emplace_back(-player[column].asInt(), player["id"].asInt());
    }
    std::ranges::sort(expected);
    expected.resize(100);
    std::vector<std::pair<int, int>> listed;
    int rank = 0;
    const Json::Value ranking = asker.call(230, {{"ranklist_type", type}})["ranklist"];
    for (const auto& row : ranking) {
      listed.emplace_back(-row[member].asInt(), std::stoi(row["user_id"].asString()));
      EXPECT_EQ(row["rank_id"], ++rank);
    }
    EXPECT_THAT(listed, ElementsAreArray(expected)) << column;
  }
}

TEST_F(Lists, ASearchFindsAnyPartOfANicknameAndFollowsARename) {
  const WireClient ming = join({.nickname = "小明"});
  const WireClient reversed = join({.nickname = "明小"});
  const WireClient wang = join({.nickname = "王小明"});
  const WireClient quoted = join({.nickname = "他說\"好 OR *"});
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"小明", {ming.user_id, wang.user_id}},
      {"明小", {reversed.user_id}},
      {"王小明", {wang.user_id}},
      {"明", {ming.user_id, reversed.user_id, wang.user_id}},
      {"小明王", {}},
      {"大明", {}},
      {"說\"好 OR *", {quoted.user_id}}};
  for (const auto& [nickname, expected] : cases) {
    EXPECT_THAT(found({{"nickname", nickname}}), UnorderedElementsAreArray(expected)) << nickname;
  }
  db.run("UPDATE players SET nickname = '大明' WHERE id = ?", ming.user_id);
  db.run("UPDATE players SET nickname = '李小明' WHERE id = ?", wang.user_id);
  const std::pair<const char*, std::vector<int>> renamed[] = {{"小明", {wang.user_id}},
                                                              {"大明", {ming.user_id}},
                                                              {"王小明", {}},
                                                              {"李小明", {wang.user_id}}};
  for (const auto& [nickname, expected] : renamed) {
    EXPECT_THAT(found({{"nickname", nickname}}), UnorderedElementsAreArray(expected)) << nickname;
  }
}

TEST_F(Lists, GuestsWithoutACompanionTakeNoPlaceInASearchUntilTheyChooseOne) {
  const std::vector<int> shown = crowd(30, 8);
  // With no condition, by a gender and by two characters of a name.
  const auto searches = [&] {
    return std::vector{found({}), found({{"gender", 1}}), found({{"nickname", "眾1"}})};
  };
  const std::vector<std::vector<int>> before = searches();
  EXPECT_THAT(before[0], ElementsAreArray(shown.end() - 20, shown.end()));

  const std::vector<int> bare = guests(1000);
  const std::vector<int> named = guests(1000, "眾1");
  EXPECT_EQ(searches(), before);
  EXPECT_THAT(found({{"nickname", "眾1" + std::to_string(named.back())}}), IsEmpty());

  // A guest is shown once he has a nickname and a companion, whichever came first.
  const auto choose_companion = [&](int id) {
    db.run("INSERT INTO companions (player_id, pet_id, mood, mood_at) VALUES (?, 101, 60, 0)", id);
  };
  choose_companion(named.front());
  choose_companion(bare.front());
  db.run("UPDATE players SET nickname = '眾1新', gender = 1 WHERE id = ?", bare.front());
  for (const std::vector<int>& found_ids : searches()) {
    EXPECT_THAT(found_ids, IsSupersetOf({named.front(), bare.front()}));
  }
}

TEST_F(Lists, ASearchFindsAWholeNameOrAPartOfThreeCharactersAmongAnyNumberOfNamesAlike) {
  const WireClient alike = join({.nickname = "眾1"});
  const std::vector<int> newer = crowd(1200, 8);  // 眾 and their ids, which all begin with 1
  const std::string oldest = std::to_string(newer.front());
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"眾" + oldest, {newer.front()}},
      {oldest, {newer.front()}},
      {oldest.substr(1), {newer.front()}},
  };
  for (const auto& [nickname, expected] : cases) {
    EXPECT_THAT(found({{"nickname", nickname}}), ElementsAreArray(expected)) << nickname;
  }
  // A whole name comes first, however many newer players hold it.
  const std::vector<int> by_pair = found({{"nickname", "眾1"}});
  EXPECT_THAT(by_pair, Contains(alike.user_id));
  EXPECT_EQ(by_pair.size(), 20U);
}

TEST_F(Lists, ASearchFindsTheNewestTwentyAndLooksAtAThousandPlayersAtMost) {
  const WireClient oldest = join({.nickname = "Oldest"});
  db.run("UPDATE profiles SET age = 30, area = 5 WHERE player_id = ?", oldest.user_id);
  const std::vector<int> newer = crowd(1000, 8);

  EXPECT_THAT(found({}), ElementsAreArray(newer.end() - 20, newer.end()));
  // Past the 1,000 newest the search stops, unless a condition narrows whom it looks at.
  const auto age = array_of(std::vector{30, 30});
  EXPECT_THAT(found({{"age", age}}), ElementsAreArray<int>({}));
  EXPECT_THAT(found({{"age", age}, {"area", "5"}}), ElementsAreArray({oldest.user_id}));
  EXPECT_THAT(found({{"nickname", "Old"}}), ElementsAreArray({oldest.user_id}));
  // Within them it still finds whoever matches.
  db.run("UPDATE profiles SET age = 30 WHERE player_id = ?", newer.front());
  EXPECT_THAT(found({{"age", age}}), ElementsAreArray({newer.front()}));
}

}  // namespace
}  // namespace heartroom::server
