/*
 * Gives a test a server of its own in a fresh folder, with a clock that the test moves, and a
 * second way into the same database. Accounts are added straight to the server and then logged in
 * over the wire, so a test can compare the replies with the stored rows.
 */
#include "tests/server/ServerTest.h"

#include <ctime>

namespace heartroom::server {
namespace {

std::int64_t starting_time() {
  // Months count from 0 and years from 1900; -1 lets mktime find out whether summer time holds.
  std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_mon = 2, .tm_year = 131, .tm_isdst = -1};
  return std::mktime(&noon);
}

}  // namespace

ServerTest::ServerTest()
    : now(starting_time()), server(std::in_place, options()), db(folder / kDatabaseFile) {}

ServerOptions ServerTest::options() {
  // Tests log in dozens of players from one address; those of the limits set their own.
  constexpr Rate kUnlimited = {.at_once = 1'000'000, .seconds_each = 1};
  return {.data_dir = folder.path(),
          .res_dir = res_folder(),
          .password_checks_per_address = kUnlimited,
          .wrong_passwords_per_account = kUnlimited,
          .clock = [this] { return now.load(); },
          .random_seed = 1,
          .cheap_password_hashing = true};
}

WireClient ServerTest::join(AccountSeed seed) {
  if (seed.name.empty()) seed.name = "player" + std::to_string(++accounts_);
  seed.password = kPassword;
  const int id = server->add_account(seed);
  db.run("DELETE FROM mails WHERE player_id = ?", id);
  WireClient player = stranger();
  player.log_in(seed.name, kPassword);
  return player;
}

Json::Value ServerTest::purse(const WireClient& player) {
  return player.call(230, {{"ranklist_type", 1}})["base_info"];
}

int ServerTest::refusal(const WireClient& player, int command, WireClient::Members data) {
  // SQLite changes this number on one connection when another commits, so it shows the server's
  // writes but not those made through db.
  const int version = db.number("PRAGMA data_version");
  const WireReply reply = player.send(command, data);
  EXPECT_EQ(reply.command, command);
  EXPECT_EQ(db.number("PRAGMA data_version"), version) << command << " changed the database";
  return reply.status;
}

Json::Value ServerTest::outfit(const std::vector<int>& item_ids) {
  Json::Value clothes;
  int bare = 0;
  for (const char* part :
       {"hair", "coat", "tops", "bottoms", "socks", "shoes", "adornment", "suit"}) {
    // Parts go up in steps of 10000, from hair at 10000 to suit at 80000. Piece 20001 shares its
    // leading 2 with 20000 and so replaces the bare coat.
    clothes[part] = bare += 10000;
    for (const int id : item_ids) {
      if (id / 10000 == bare / 10000) clothes[part] = id;
    }
  }
  return clothes;
}

std::vector<int> ServerTest::numbers(const Json::Value& array, const char* member) {
  std::vector<int> values;
  for (const auto& entry : array) values.push_back((member ? entry[member] : entry).asInt());
  return values;
}

}  // namespace heartroom::server
