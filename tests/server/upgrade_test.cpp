// A database that the first release left, opened by this one.
#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "server/Server.h"
#include "server/model/residents.h"
#include "server/store/Database.h"
#include "tests/server/first_release_schema.h"
#include "tests/support/WireClient.h"
#include "tests/support/folders.h"

namespace heartroom::server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Apart from the folder, each call gives the same options, so a difference between the upgraded
// server and the fresh one comes from what the folder held.
ServerOptions options_for(const TemporaryFolder& folder) {
  return {.data_dir = folder.path(),
          .res_dir = res_folder(),
          .random_seed = 1,
          .cheap_password_hashing = true};
}

// Sorted by name, since an upgrade may create its tables in another order than a new database
// does. The sql column is the text of each statement, so two schemas are equal here only if their
// statements are worded alike.
Json::Value schema_of(Database& db) {
  return db.rows("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name");
}

TEST(Upgrade, AFirstReleaseDatabaseKeepsItsRowsAndGainsTheNewSchema) {
  const TemporaryFolder folder;
  const std::string path = folder / kDatabaseFile;
  {
    // With the residents, which the first release settled in every new database.
    Database old(path);
    // The tables have to exist before settle_residents and the INSERTs below can fill them. The
    // enclosing block closes this connection before the server opens the same file.
    old.run_script(kFirstReleaseSchema);
    const Tables tables(res_folder());
    std::mt19937 random(1);
    World world{old, tables, random, Moment(std::time(nullptr))};
    settle_residents(world);
    // Players 7 and 8 both have a companion and a score, but stand at levels 9 and 6, on either
    // side of the asker's 8. Player 9 has no nickname, and 10 shares 小明 with 7 but has no
    // companion.
    old.run_script(R"(
      INSERT INTO players (id, account, nickname, level, best_score, shown_pet, energy_at)
        VALUES (7, 'ming00', '小明同學', 9, 300, 101, 0), (8, 'low000', 'Low', 6, 500, 101, 0),
               (9, 'newbie', NULL, 0, 0, 0, 0), (10, 'guest0', '小明二', 0, 0, 0, 0);
      INSERT INTO profiles (player_id, age) VALUES (7, 30), (8, 30), (9, 0), (10, 30);
      INSERT INTO companions (player_id, pet_id, mood, mood_at) VALUES (7, 101, 60, 0),
                                                                   (8, 101, 60, 0);
    )");
  }

  Server server(options_for(folder));
  server.add_account({.name = "asker0", .password = "opensesame", .level = 8});
  WireClient asker(server.url());
  asker.log_in("asker0", "opensesame");

  Database db(path);
  EXPECT_EQ(db.number("PRAGMA user_version"), 3);
  EXPECT_EQ(db.number("SELECT count(*) FROM players WHERE id IN (7, 8, 9, 10)"), 4);
  EXPECT_EQ(db.number("SELECT count(*) FROM profiles WHERE player_id IN (7, 8, 9, 10)"), 4);

  const Json::Value strangers = asker.call(202);
  std::vector<std::string> stranger_ids;
  for (const auto& stranger : strangers) stranger_ids.push_back(stranger["other_id"].asString());
  EXPECT_THAT(stranger_ids, Contains("7"));
  EXPECT_THAT(stranger_ids, Not(Contains("8")));
  const Json::Value ranking = asker.call(230, {{"ranklist_type", 1}})["ranklist"];
  std::vector<std::string> ranked_ids;
  for (const auto& row : ranking) ranked_ids.push_back(row["user_id"].asString());
  // Score 500 puts 8 before 7 with its 300. An absent id gives end(), which would also pass as
  // "after 8", so the next check makes sure that 7 is really there.
  const auto place = [&](const char* id) { return std::ranges::find(ranked_ids, id); };
  EXPECT_LT(place("8"), place("7"));
  EXPECT_NE(place("7"), ranked_ids.end());
  EXPECT_EQ(place("9"), ranked_ids.end());
  // By a pair and by a run of three; the guest without a companion is indexed nowhere.
  for (const char* nickname : {"小明", "明同學"}) {
    // Ages 30 to 30 fit players 7, 8 and 10 alike, so it takes the nickname and the companion to
    // leave 7 alone.
    const WireReply search = asker.send(
        229,
        {{"condition", object({{"nickname", nickname}, {"age", array_of(std::vector{30, 30})}})}});
    EXPECT_THAT(search.result["search_result"].getMemberNames(), ElementsAre("7")) << nickname;
  }
  EXPECT_EQ(db.number("SELECT count(*) FROM nickname_grams WHERE player_id = 10"), 0);

  // Upgraded, it has the very schema that a new database gets.
  const TemporaryFolder fresh_folder;
  const Server fresh(options_for(fresh_folder));
  Database fresh_db(fresh_folder / kDatabaseFile);
  EXPECT_EQ(schema_of(db), schema_of(fresh_db));
}

TEST(Upgrade, ADatabaseOfALaterVersionIsLeftAlone) {
  const TemporaryFolder folder;
  {
    Database later(folder / kDatabaseFile);
    later.run_script("CREATE TABLE future (id INTEGER); PRAGMA user_version = 99");
  }
  // Version 99 lies above the 3 that an upgrade ends on, so the constructor has to throw.
  EXPECT_THROW(Server{options_for(folder)}, std::runtime_error);
  Database db(folder / kDatabaseFile);
  EXPECT_EQ(db.number("PRAGMA user_version"), 99);
  // The one entry is the table made above: the refused start added no table or index of its own.
  EXPECT_EQ(db.number("SELECT count(*) FROM sqlite_schema"), 1);
}

}  // namespace
}  // namespace heartroom::server
