/*
 * Checks how much clients can make the server store: new accounts from an address, feedback and
 * free notes in a day, control characters in a text, and the sessions and login passes of an
 * account. The counts are filled exactly before one more request must fail, and moving the clock
 * opens them again. Sessions and passes never refuse a new login; the oldest give way instead.
 */
#include <functional>

#include "tests/server/ServerTest.h"

namespace heartroom::server {
namespace {

// The answer to 906 and 908 alike once an address has used up its new accounts.
constexpr int kLoginBarred = 1001;

class Limits : public ServerTest {
 protected:
  /// A registration (906) or a guest's first login (908) of a new account.
  static WireReply make_account(const WireClient& client, int command, const std::string& name) {
    // Both commands get the same members, with an empty password for a guest. The whole reply is
    // returned, so that a refusal can be checked too.
    return client.send(
        command,
        {{"custom_id", name}, {"account", name}, {"password", command == 906 ? kPassword : ""}});
  }

  int sessions_of(const WireClient& player) {
    // Counts the replaced sessions as well as the live one.
    return db.number("SELECT count(*) FROM sessions WHERE player_id = ?", player.user_id);
  }
};

TEST_F(Limits, NewAccountsFromOneAddressWaitTheirTurnAndOthersAreServed) {
  const WireClient here = stranger();
  for (int account = 0; account < 10; ++account) {
    // Even numbers become guests and odd ones register, so newcomer0 is a guest and newcomer1 has
    // a password. Both kinds draw on the same ten turns.
    EXPECT_EQ(
        make_account(here, account % 2 ? 906 : 908, "newcomer" + std::to_string(account)).status, 0)
        << "a household gets in: account " << account;
  }
  const int players = db.number("SELECT count(*) FROM players");
  for (const int command : {906, 908}) {
    EXPECT_EQ(refusal(here, command,
                      {{"custom_id", "onemore"},
                       {"account", "onemore"},
                       {"password", command == 906 ? kPassword : ""}}),
              kLoginBarred)
        << command;
  }
  EXPECT_EQ(refusal(here, 906, {{"account", "newcomer1"}, {"password", kPassword}}), 1006)
      << "a taken name is told so";
  EXPECT_EQ(make_account(here, 908, "newcomer0").status, 0) << "a known guest is let in again";

  const WireClient there = stranger("127.0.0.2");
  EXPECT_EQ(make_account(there, 908, "neighbour").status, 0);
  EXPECT_EQ(make_account(there, 906, "neighbour2").status, 0);
  // Just the two neighbours were added, so the known guest who came back did not get a second
  // account.
  EXPECT_EQ(db.number("SELECT count(*) FROM players"), players + 2);

  // A turn comes back after 60 s: the request at 59 s fails and the one at 60 s passes. It uses up
  // that turn, so the next is barred again.
  now += kMinute - 1;
  EXPECT_EQ(make_account(here, 908, "latecomer").status, kLoginBarred);
  now += 1;
  EXPECT_EQ(make_account(here, 906, "latecomer").status, 0) << "one more each minute";
  EXPECT_EQ(make_account(here, 908, "latecomer2").status, kLoginBarred);
}

TEST_F(Limits, FeedbackAndNotesOnTheFreePaperAreCountedByTheDay) {
  const WireClient player = join();
  const WireClient other = join();
  const std::string letter(1000, 'a');
  const struct {
    const char* what;
    std::function<WireReply()> send;
    int per_day;
    int status_past_it;
    Sql rows;
  } cases[] = {
      {"feedback",
       [&] {
         return player.send(404, {{"suggest", letter}});
       },
       10, 7013, "SELECT count(*) FROM feedback"},
      {"a free note",
       [&] {
         return player.send(403,
                            {{"other_id", other.public_id()}, {"type", 1}, {"content", letter}});
       },
       20, 7013, "SELECT count(*) FROM mails WHERE type = 1"},
  };
  for (const auto& [what, send, per_day, status_past_it, rows] : cases) {
    for (int day = 0; day < 2; ++day) {
      const int before = db.number(rows);
      for (int sent = 0; sent < per_day; ++sent) EXPECT_EQ(send().status, 0) << what << sent;
      // Read after the last accepted request, since those do write; only the one past the count
      // must leave the number alone.
      const int version = db.number("PRAGMA data_version");
      EXPECT_EQ(send().status, status_past_it) << what;
      EXPECT_EQ(db.number("PRAGMA data_version"), version) << what << " past the count wrote";
      EXPECT_EQ(db.number(rows), before + per_day) << what;
      now += kDay;
    }
  }
  // The loop ended by moving on to a new day, so the free notes have to be used up again before
  // the paid one is tried.
  for (int sent = 0; sent < 20; ++sent) {
    player.call(403, {{"other_id", other.public_id()}, {"type", 1}, {"content", "早安"}});
  }
  EXPECT_EQ(
      player.send(403, {{"other_id", other.public_id()}, {"type", 2}, {"content", "早安"}}).status,
      0)
      << "paper that costs diamonds is not counted";
}

TEST_F(Limits, NotesAndFeedbackRefuseEveryControlCharacterButTheLineFeed) {
  const WireClient player = join();
  const WireClient other = join();
  // A refusal must leave the whole database as it was: no row, and nothing of the day's counts.
  const auto send = [&](int command, const WireClient::Members& data, int status) {
    // An accepted text has to write its row, so only the refused ones go through the check for an
    // unchanged database.
    return status == 0 ? player.send(command, data).status : refusal(player, command, data);
  };
  const struct {
    std::string text;
    int status;
  } cases[] = {{"早安\n晚安\n", 0}, {"小墨\u2764\uFE0F", 0}, {"小\u200D墨", 0},
               {"早\t安", 1005},    {"早安\r\n晚安", 1005},  {std::string(1000, '\x1B'), 1005},
               {"早安\x7F", 1005},  {"早安\u0085", 1005},    {"\u009F", 1005}};
  for (const auto& [text, status] : cases) {
    EXPECT_EQ(send(403, {{"other_id", other.public_id()}, {"type", 1}, {"content", text}}, status),
              status)
        << text;
    EXPECT_EQ(send(404, {{"suggest", text}}, status), status) << text;
    if (status == 0) {
      // The newest note comes first, and its text must arrive unaltered, line feeds and joiners
      // included.
      EXPECT_EQ(other.call(400, {{"type", 1}})[0]["content"], text);
    }
  }
}

TEST_F(Limits, LoginsKeepOnlyTheLatestReplacedSessions) {
  std::vector<WireClient> devices(20, stranger());
  for (WireClient& device : devices) {
    // Gives each login a second of its own, so that their order is clear.
    now += 1;
    device.log_in_as_guest("device");
  }
  EXPECT_EQ(sessions_of(devices.back()), 9) << "the live one and the eight replaced before it";
  // Of the devices 0 to 19 the last is live and 11 to 18 are remembered as replaced, which gives
  // 9009. Device 10 is forgotten and gets 1002, like a session that never was.
  EXPECT_EQ(refusal(devices.at(11), 901), 9009);
  EXPECT_EQ(refusal(devices.at(10), 901), 1002);
  EXPECT_EQ(devices.back().send(901).status, 0);
}

TEST_F(Limits, AGuestKeepsOnlyHisLatestLoginPasses) {
  stranger().log_in_as_guest("device");
  const int player_id = db.number("SELECT max(id) FROM players");
  std::vector<WireClient> devices;
  // Each login comes from another address and leaves a pass for it. Device n has the address
  // ending in n + 2, and the eight newest passes belong to devices 12 to 19, so 11 is the first to
  // be turned away.
  for (int address = 2; address < 22; ++address) {
    now += 1;
    devices.push_back(stranger(("127.0.0." + std::to_string(address)).c_str()));
    devices.back().call(908, {{"custom_id", "device"}, {"account", "device"}, {"password", ""}});
  }
  EXPECT_EQ(db.number("SELECT count(*) FROM login_passes WHERE player_id = ?", player_id), 8);
  EXPECT_EQ(refusal(devices.at(11), 900, {{"account", "device"}}), 1008) << "an older pass is gone";
  EXPECT_EQ(devices.back().send(900, {{"account", "device"}}).status, 0);
  EXPECT_EQ(devices.at(12).send(900, {{"account", "device"}}).status, 0);
}

}  // namespace
}  // namespace heartroom::server
