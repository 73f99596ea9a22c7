#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "server/Server.h"
#include "server/commands/commands.h"

namespace heartroom::server {

/// The server without its sockets: request bodies in, reply bodies out. Any thread may call it.
class Game {
 public:
  explicit Game(const ServerOptions& options);

  /// Runs one command as one transaction. Whatever goes wrong, the answer is a reply with a status.
  std::string answer(std::string_view body, const Route& route);
  int add_account(const AccountSeed& seed);

 private:
  using Handler = std::function<Json::Value(Arrival&)>;

  Json::Value run(const Request& request, const Route& route);
  World world_now();

  ServerOptions options_;
  Tables tables_;
  Database database_;
  PasswordHasher hasher_;
  /// Guarded, like the database, by the transaction.
  std::mt19937 random_;
  Allowance new_accounts_;
  std::map<int, Handler> handlers_;
};

}  // namespace heartroom::server
