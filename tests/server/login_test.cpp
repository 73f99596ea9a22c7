/*
 * Drives logins, registrations, namings and password checks through wire clients against a running
 * server and holds the answers to exact status codes. Both fixtures take the server, the database
 * handle db and the clock now from their base; moving now by hand reaches expiries and limits
 * without waiting. The second fixture swaps in a server with small limits, so its tests call
 * limit() before they make a client or a check.
 */
#include <fstream>
#include <sstream>

#include "tests/server/Peer.h"
#include "tests/server/ServerTest.h"

namespace heartroom::server {
namespace {

class Login : public ServerTest {
 protected:
  int name_player(const WireClient& client, const char* account, const char* nickname) {
    return client.send(904, {{"account", account}, {"nickname", nickname}, {"gender", 1}}).status;
  }
};

TEST_F(Login, RegistrationChecksItsFieldsAndLoginThePassword) {
  WireClient client = stranger();
  client.call(906, {{"account", "newcomer"}, {"password", kPassword}});
  // The account exists before these rows run, so 906 with another password meets a name in use
  // (1006) and 907 a wrong password (1008). The name an'other is long enough and fails for its
  // quote alone.
  const struct {
    int command;
    const char *account, *password;
    int status;
  } cases[] = {{906, "newcomer", "different", 1006}, {906, "short", kPassword, 9006},
               {906, "another", "short", 9007},      {906, "an'other", kPassword, 1005},
               {907, "nobody", kPassword, 1007},     {907, "newcomer", "different", 1008},
               {907, "newcomer", "", 1008},          {908, "newcomer", "", 1008}};
  for (const auto& [command, account, password, status] : cases) {
    EXPECT_EQ(refusal(client, command, {{"account", account}, {"password", password}}), status);
  }
  EXPECT_EQ(client.log_in("newcomer", kPassword)["base_info"].size(), 21U);
}

TEST_F(Login, AnAccountNameAloneOpensNothing) {
  join({.name = "someone"});
  const WireClient client = stranger();
  EXPECT_EQ(refusal(client, 900, {{"account", "someone"}}), 1008) << "the pass is used up";
  EXPECT_EQ(refusal(client, 905, {{"account", "someone"}}), 1008);

  // The right password leaves a pass in login_passes, under which later commands may name the
  // account without the password. It is gone on the tick that completes 30 minutes.
  const auto prove = [&] { client.call(907, {{"account", "someone"}, {"password", kPassword}}); };
  prove();
  now += 30 * kMinute - 1;
  EXPECT_EQ(client.call(900, {{"account", "someone"}})["user_flag"], true);
  now += 1;
  EXPECT_EQ(name_player(client, "someone", ""), 1008);

  prove();
  // A pass is bound to the address that proved the password; moving the row to an address that no
  // client here has takes it away.
  db.run("UPDATE login_passes SET peer = '192.0.2.1'");
  EXPECT_EQ(name_player(client, "someone", ""), 1008);
}

TEST_F(Login, APlayerIsKnownOnceNamedAndKeepsHisName) {
  join({.nickname = "Taken"});
  WireClient guest = stranger();
  guest.log_in_as_guest("device");
  EXPECT_EQ(guest.call(900, {{"account", "device"}})["user_flag"], false);
  EXPECT_EQ(name_player(guest, "device", "Taken"), 1003);
  EXPECT_EQ(name_player(guest, "device", tables.forbidden_names.front().c_str()), 1005);

  // These characters have a meaning in the form that carries a command, so a name cut short or
  // decoded twice would show in the record.
  guest.log_in_as_guest("device", "小&=+%");
  guest.log_in_as_guest("device", "小&=+%");
  const Json::Value record = guest.log_in_as_guest("device")["base_info"];
  EXPECT_EQ(record["nickname"], "小&=+%");
  EXPECT_EQ(record["gender"], 2);
}

TEST_F(Login, ACompanionKeepsANewNameUnlessItIsUnfit) {
  const WireClient player = join();
  player.call(103, {{"pet_id", 101}, {"pet_name", "小墨"}});
  // The last row puts a forbidden name after another character: the list is matched inside a name,
  // not just against the whole of it.
  const std::pair<std::string, int> cases[] = {
      {"", 1004}, {std::string(33, 'a'), 9008}, {"大" + tables.forbidden_names.back(), 1005}};
  for (const auto& [name, status] : cases) {
    EXPECT_EQ(refusal(player, 103, {{"pet_id", 101}, {"pet_name", name}}), status);
  }
  EXPECT_EQ(player.call(903, {{"pet_id", 101}})["pet_info"]["pet_name"], "小墨");
}

TEST_F(Login, NamesThatShowNothingOrDisguiseThemselvesAreRefused) {
  WireClient guest = stranger();
  guest.log_in_as_guest("device");
  const WireClient player = join();
  // The first ten names draw nothing: spaces of several kinds, Hangul fillers, the blank braille
  // pattern, variation selectors, combining marks with no letter to sit on. The other seven hold a
  // character that hides or reorders text, such as a direction override, a zero-width space or a
  // tag character. The last joins a filler to a zero-width space and expects 1005, so hidden
  // characters decide before blankness does.
  const std::pair<std::string, int> cases[] = {{" ", 1004},
                                               {"\u3000\u3000", 1004},
                                               {"\t\u00A0\u2028", 1004},
                                               {"\u3164", 1004},
                                               {"\uFFA0\u115F\u1160", 1004},
                                               {"\u2800\u2800", 1004},
                                               {"\u034F\uFE0F\U000E0100", 1004},
                                               {"\u180B\u17B4\u17B5", 1004},
                                               {"\u0301\u20DD\u0903", 1004},
                                               {" \u3164\u0301 ", 1004},
                                               {"\u202E", 1005},
                                               {"小\u200B墨", 1005},
                                               {"小墨\u0085", 1005},
                                               {"\uFEFF小墨", 1005},
                                               {"小墨\U000E0041", 1005},
                                               {"小\U0001343F墨", 1005},
                                               {"\u3164\u200B", 1005}};
  for (const auto& [name, status] : cases) {
    EXPECT_EQ(refusal(guest, 904, {{"account", "device"}, {"nickname", name}, {"gender", 1}}),
              status)
        << name;
    EXPECT_EQ(refusal(player, 103, {{"pet_id", 101}, {"pet_name", name}}), status) << name;
  }
  // Spaces and marks are accepted beside something visible and come back unchanged: the leading
  // space is not trimmed, and the e is not merged with its separate accent.
  for (const std::string name : {" 小墨", "Re\u0301mi", "小墨\u2764\uFE0F"}) {
    EXPECT_EQ(name_player(guest, "device", name.c_str()), 0) << name;
    EXPECT_EQ(guest.log_in_as_guest("device")["base_info"]["nickname"], name);
    player.call(103, {{"pet_id", 101}, {"pet_name", name}});
    EXPECT_EQ(player.call(903, {{"pet_id", 101}})["pet_info"]["pet_name"], name);
  }
}

TEST_F(Login, AddedAccountsKeepToTheLoginScreensRules) {
  const struct {
    std::string name, password, nickname, complaint;
  } cases[] = {
      {std::string(18, 'a'), std::string(16, '1'), "", ""},
      {"abc12", kPassword, "", "6 to 18 letters or digits"},
      {std::string(19, 'b'), kPassword, "", "6 to 18 letters or digits"},
      {"someone", "short", "", "6 to 16 letters or digits"},
      {"someone", std::string(17, '1'), "", "6 to 16 letters or digits"},
      {"some_one", kPassword, "", "only the letters A to Z and a to z and the digits 0 to 9"},
      {"帳號帳號", kPassword, "", "only the letters A to Z and a to z and the digits 0 to 9"},
      {"someone", "open sesame", "", "only the letters A to Z and a to z and the digits 0 to 9"},
      {"someone", "opensesame\r", "", "only the letters A to Z and a to z and the digits 0 to 9"},
      {"someone", kPassword, "\u3000", "the nickname is blank"},
  };
  for (const auto& [name, password, nickname, complaint] : cases) {
    try {
      server->add_account({.name = name, .password = password, .nickname = nickname});
      EXPECT_EQ(complaint, "");
      EXPECT_EQ(stranger().log_in(name, password)["base_info"]["level"], 5);
    } catch (const std::runtime_error& refused) {
      EXPECT_THAT(refused.what(), testing::HasSubstr(complaint)) << name << " " << password;
      // Every text contains the empty string, so the check above would pass even if the row that
      // must be accepted were refused; this one catches that.
      EXPECT_NE(complaint, "") << refused.what();
    }
  }
  EXPECT_EQ(db.number("SELECT count(*) FROM players WHERE password_hash NOT NULL"), 1);
}

TEST_F(Login, AnExpiredSessionIsRenewedButAReplacedOneIsNot) {
  const WireClient first = join({.name = "someone"});
  now += 8 * kDay;
  EXPECT_EQ(refusal(first, 901), 1002);
  // Command 905 revives the session id that the client already holds: it does not log in again,
  // yet 901 works afterwards.
  EXPECT_EQ(first.call(905, {{"account", "someone"}})["clothes"]["30001"], 101);
  EXPECT_EQ(first.send(901).status, 0);

  join({.name = "another"});
  EXPECT_EQ(refusal(first, 905, {{"account", "another"}}), 1008);
  stranger().log_in("someone", kPassword);
  EXPECT_EQ(refusal(first, 901), 9009);
  EXPECT_EQ(refusal(first, 905, {{"account", "someone"}}), 9009);
}

TEST_F(Login, SessionIdsOweNothingToTheGamesRandomSeed) {
  const TemporaryFolder other_folder;
  ServerOptions same_seed = options();
  // A folder of its own gives the twin a fresh database. The equal user ids show both servers
  // taking the same steps, so session ids drawn from the shared seed would be equal too.
  same_seed.data_dir = other_folder.path();
  const Server twin(same_seed);
  WireClient here = stranger();
  WireClient there(twin.url());
  here.log_in_as_guest("device");
  there.log_in_as_guest("device");
  EXPECT_EQ(here.user_id, there.user_id);
  EXPECT_NE(here.session_id, there.session_id);
}

TEST_F(Login, OnlyTheFirstLoginOfADaySaysSo) {
  WireClient guest = stranger();
  const auto is_first = [&] {
    return guest.log_in_as_guest("device")["base_info"]["today_first_login"].asBool();
  };
  EXPECT_TRUE(is_first());
  // The test clock starts twelve hours before the server's day changes: one tick short is the same
  // day, the full twelve hours the next.
  now += 12 * kHour - 1;
  EXPECT_FALSE(is_first());
  now += 1;
  EXPECT_TRUE(is_first());
}

class Guessing : public ServerTest {
 protected:
  /// Limits that a test runs through in a few requests, or that it never meets.
  void limit(int checks_per_address, int wrong_passwords_per_account) {
    limited_ = options();
    // At most at_once turns can be used in a row, and one comes back after each seconds_each. With
    // 3 and a minute, the fourth check is refused and a minute later a single one passes.
    limited_.password_checks_per_address = {.at_once = checks_per_address, .seconds_each = kMinute};
    limited_.wrong_passwords_per_account = {.at_once = wrong_passwords_per_account,
                                            .seconds_each = kMinute};
    restart();
    for (const char* name : {"attacked", "bystander"}) {
      server->add_account({.name = name, .password = kPassword});
    }
  }

  /// With the same limits, which start afresh, and the same database and port.
  void restart() {
    // The port is read while the old server still stands; keeping it lets clients made before a
    // restart reach the new one.
    if (server) limited_.port = port_of(server->url());
    server.reset();
    server.emplace(limited_);
  }

  /// The status of a password check, which changes nothing unless it passes.
  int check(const WireClient& client, const char* account, const char* password = kPassword,
            int command = 907) {
    // SQLite changes data_version on one connection when another one commits, so this shows what
    // the server wrote; a write made through db itself would not show.
    const int version = db.number("PRAGMA data_version");
    const int status = client.send(command, {{"account", account}, {"password", password}}).status;
    if (status != 0) {
      EXPECT_EQ(db.number("PRAGMA data_version"), version) << command << " " << account;
    }
    return status;
  }

 private:
  ServerOptions limited_;
};

TEST_F(Guessing, EachAddressHasSoManyPasswordChecksAndAnotherIsServed) {
  limit(3, 100);
  const WireClient guesser = stranger("127.0.0.2");
  // Hashed or not, right or wrong, logins and registrations alike use a turn.
  EXPECT_EQ(check(guesser, "nobody1"), 1007);
  EXPECT_EQ(check(guesser, "bystander", kPassword, 906), 1006);
  EXPECT_EQ(check(guesser, "bystander"), 0);
  EXPECT_EQ(check(guesser, "bystander"), 1001);
  EXPECT_EQ(check(guesser, "newcomer", kPassword, 906), 1001);
  EXPECT_EQ(check(stranger("127.0.0.3"), "bystander"), 0) << "from another address";

  now += kMinute - 1;
  EXPECT_EQ(check(guesser, "bystander"), 1001);
  now += 1;
  EXPECT_EQ(check(guesser, "bystander"), 0);
  EXPECT_EQ(check(guesser, "bystander"), 1001);
}

TEST_F(Guessing, WrongPasswordsShutTheAccountWhileGuessingLastsButNotWhereItsOwnerLogsIn) {
  // A hundred checks per address are never reached here, so each 1001 below comes from the
  // account's limit of two wrong passwords.
  limit(100, 2);
  const WireClient guesser = stranger("127.0.0.2");
  const WireClient owner_at_home = stranger("127.0.0.3");
  const WireClient owner_at_work = stranger("127.0.0.4");
  const WireClient elsewhere = stranger("127.0.0.5");
  EXPECT_EQ(check(owner_at_home, "attacked"), 0);
  EXPECT_EQ(check(guesser, "attacked", "guessed"), 1008);
  EXPECT_EQ(check(owner_at_work, "attacked"), 0);
  EXPECT_EQ(check(guesser, "attacked", "guessed"), 1008);
  EXPECT_EQ(check(guesser, "attacked", "guessed"), 1001);
  EXPECT_EQ(check(elsewhere, "attacked"), 1001) << "where the right password never came from";
  EXPECT_EQ(check(owner_at_home, "attacked"), 0) << "a login elsewhere leaves home as it was";
  EXPECT_EQ(check(owner_at_work, "attacked"), 0);
  EXPECT_EQ(check(elsewhere, "bystander"), 0) << "another account";

  // The owner's places outlive a restart, which the guessers' count does not.
  restart();
  // Two guesses get through again before the account shuts, as the count began afresh, while home
  // is still known from the database.
  EXPECT_EQ(check(guesser, "attacked", "guessed"), 1008);
  EXPECT_EQ(check(guesser, "attacked", "guessed"), 1008);
  EXPECT_EQ(check(elsewhere, "attacked"), 1001);
  EXPECT_EQ(check(owner_at_home, "attacked"), 0);

  // Each guess that gets through shuts the account for another minute.
  now += kMinute;
  EXPECT_EQ(check(guesser, "attacked", "guessed"), 1008);
  EXPECT_EQ(check(elsewhere, "attacked"), 1001);
  // A wrong password from home makes it a place like any other, and is kept.
  EXPECT_EQ(owner_at_home.send(907, {{"account", "attacked"}, {"password", "mistyped"}}).status,
            1008);
  EXPECT_EQ(check(owner_at_home, "attacked"), 1001);
  EXPECT_EQ(check(owner_at_work, "attacked"), 0);
  // The guessing has stopped.
  now += kMinute - 1;
  EXPECT_EQ(check(elsewhere, "attacked"), 1001);
  now += 1;
  EXPECT_EQ(check(elsewhere, "attacked"), 0);
}

TEST_F(Guessing, AnOwnersUsualPlacesAreTheLatestFourOfFourWeeks) {
  limit(100, 1);
  const auto address = [](int place) { return "127.0.1." + std::to_string(place); };
  for (int place = 1; place <= 5; ++place) {
    EXPECT_EQ(check(stranger(address(place).c_str()), "attacked"), 0);
    now += kDay;
  }
  // With a limit of one, the first guess uses it up and the second shows the account shut.
  const auto shut = [&] {
    EXPECT_EQ(check(stranger("127.0.0.2"), "attacked", "guessed"), 1008);
    EXPECT_EQ(check(stranger("127.0.0.2"), "attacked", "guessed"), 1001);
  };
  shut();
  for (int place = 1; place <= 5; ++place) {
    // Places 2 to 5 are let in and start their four weeks anew at this moment; place 1 is refused,
    // which renews nothing.
    EXPECT_EQ(check(stranger(address(place).c_str()), "attacked"), place == 1 ? 1001 : 0)
        << address(place);
  }
  // Each of them has just given the right password again, but for the first.
  now += 4 * 7 * kDay - 1;
  shut();
  // Place 5 renews itself one tick before its four weeks end and place 4 does not, so the next
  // tick shuts out place 4 alone of the two.
  EXPECT_EQ(check(stranger(address(5).c_str()), "attacked"), 0);
  now += 1;
  EXPECT_EQ(check(stranger(address(4).c_str()), "attacked"), 1001) << "four weeks on";
  EXPECT_EQ(check(stranger(address(5).c_str()), "attacked"), 0) << "who logged in a moment ago";
}

TEST_F(Login, NoCredentialIsStored) {
  const WireClient player = join({.name = "someone"});
  stranger().log_in_as_guest("secretdevice");
  std::ostringstream stored;
  // In SQLite's write-ahead mode recent changes stand in the -wal file until they are copied over,
  // so the database file alone could miss them.
  for (const char* suffix : {"", "-wal"}) {
    stored << std::ifstream(folder / kDatabaseFile + suffix).rdbuf();
  }
  // The account name has to be found, or the three searches below could pass because nothing was
  // read.
  EXPECT_TRUE(stored.str().find("someone") != std::string::npos);
  EXPECT_TRUE(stored.str().find(kPassword) == std::string::npos);
  EXPECT_TRUE(stored.str().find(player.session_id) == std::string::npos);
  EXPECT_TRUE(stored.str().find("secretdevice") == std::string::npos);

  // The guest is picked out by his missing nickname. His account as stored, offered as a device,
  // must not log in as him.
  const Json::Value guest = db.row("SELECT id, account FROM players WHERE nickname IS NULL");
  EXPECT_NE(stranger().log_in_as_guest(guest["account"].asString())["user_id"], guest["id"]);
}

}  // namespace
}  // namespace heartroom::server
