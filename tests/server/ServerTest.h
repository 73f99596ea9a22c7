#pragma once

#include <gmock/gmock.h>
#include <json/writer.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "server/Server.h"
#include "server/store/Database.h"
#include "server/store/Tables.h"
#include "tests/support/WireClient.h"
#include "tests/support/folders.h"

namespace heartroom::server {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;
inline constexpr char kPassword[] = "opensesame";

/// A fresh server whose clock stands at local noon on 10 March 2031.
class ServerTest : public testing::Test {
 protected:
  ServerTest();

  ServerOptions options();
  /// From 127.0.0.1 unless it says otherwise.
  WireClient stranger(const char* from = "") const { return WireClient(server->url(), from); }
  /// A new account, logged in, with no mail.
  WireClient join(AccountSeed seed = {});

  /// The player's "base_info".
  static Json::Value purse(const WireClient& player);
  static int coins(const WireClient& player) { return purse(player)["coin"].asInt(); }
  static int diamonds(const WireClient& player) { return purse(player)["gold"].asInt(); }
  static int energy(const WireClient& player) { return purse(player)["energy"].asInt(); }

  /// The status of a command, which must leave the whole database as it was.
  int refusal(const WireClient& player, int command, WireClient::Members data = {});

  /// The data of 801 for these pieces, with every other part bare.
  static Json::Value outfit(const std::vector<int>& item_ids);
  static std::vector<int> numbers(const Json::Value& array, const char* member = nullptr);

  TemporaryFolder folder;
  std::atomic<std::int64_t> now;
  const Tables tables{res_folder()};
  std::optional<Server> server;
  Database db;

 private:
  int accounts_ = 0;
};

}  // namespace heartroom::server
