#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "server/model/Allowance.h"

namespace heartroom::server {

/// The SQLite file, inside the data folder, that holds all of the server's state.
inline constexpr char kDatabaseFile[] = "server.db";
/// The build setting that the game is made with too.
extern const char kDefaultClientToken[];

struct ServerOptions {
  /// Created if it is missing.
  std::string data_dir;
  /// The baked content, whose tables give every price and reward.
  std::string res_dir;
  std::string host = "127.0.0.1";
  /// 0 takes any free port.
  int port = 0;
  /// From a connection's start to its request's last byte. A slower peer is cut off.
  std::chrono::milliseconds request_deadline = std::chrono::seconds(5);
  /// Open connections from one address; more are closed unread. A house behind one router may
  /// hold several games, and a test or a benchmark on one machine dozens of players.
  int connections_per_address = 128;
  /// Open connections from every address together; more are closed unread. Fewer are held if the
  /// process's limit of open files leaves less room. Idle, each costs a few kilobytes.
  int connections = 8192;
  /// New accounts, registered or new guests, from one address. A house behind one router may hold
  /// several players, each with a device of his own, and one whose turns are used up has them all
  /// back within minutes; an address that many share, such as a school's, still gets sixty an
  /// hour, while a flood makes 1,440 a day at most.
  Rate new_accounts_per_address = {.at_once = 10, .seconds_each = 60};
  /// Password checks (906 and 907) from one address, hashed or not. A household behind one router,
  /// a dozen players who each mistype a password or two, stays within the first turns, and the
  /// pace after them is a login every 10 s, more than any household keeps up.
  Rate password_checks_per_address = {.at_once = 30, .seconds_each = 10};
  /// Wrong passwords on one account, from any address. Past them the account's password checks
  /// are refused unhashed: a guesser has one guess a minute, and the owner who mistypes has ten
  /// in a row.
  Rate wrong_passwords_per_account = {.at_once = 10, .seconds_each = 60};
  /// Tells our game from other programs at server selection. It is no secret and opens no account.
  std::string client_token = kDefaultClientToken;
  /// Seconds since the epoch, asked from the server's threads. Empty means the system clock.
  std::function<std::int64_t()> clock = {};
  /// Makes the game's rolls repeatable. Session ids never depend on it.
  std::optional<std::uint32_t> random_seed = {};
  /// Hashes passwords at the lowest cost; for tests only.
  bool cheap_password_hashing = false;
};

/// A registered account that is past the tutorial.
struct AccountSeed {
  std::string name;
  std::string password;
  /// 5 or more, as the tutorial ends at level 5.
  int level = 5;
  /// Empty means the account's name.
  std::string nickname = {};
  int coins = 10000;
  int diamonds = 100;
  int energy = 100;
  /// The first one is the companion shown to others.
  std::vector<int> companions = {101};
};

}  // namespace heartroom::server
