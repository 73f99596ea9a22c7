#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>

#include "server/commands/commands.h"
#include "server/model/ServerOptions.h"
#include "server/wire/Sharing.h"

namespace heartroom::server {

/// The server without its sockets: request bodies in, reply bodies out. Any thread may call it.
class Game {
 public:
  explicit Game(const ServerOptions& options);

  /// A reply's body, or a command that hashes a password and makes the body when it is run.
  struct Answer {
    /// With `later`, the refusal for a command that finds too many others waiting to hash.
    std::string body;
    std::function<std::string()> later = {};
    /// Where `later` stands in the queue to be hashed.
    Standing standing = {};
  };

  /// Runs one command as one transaction, but for those that hash, which it hands back once the
  /// limits on password checks let them through. Whatever goes wrong, the answer is a reply with a
  /// status.
  Answer answer(std::string_view body, const Route& route);
  int add_account(const AccountSeed& seed);

 private:
  using Handler = std::function<Json::Value(Arrival&)>;

  std::string respond(const Request& request, const std::function<Json::Value()>& work);
  Json::Value run(const Request& request, const Route& route);
  std::int64_t seconds_now() const;
  World world_now();

  ServerOptions options_;
  Tables tables_;
  Database database_;
  PasswordHasher hasher_;
  /// Guarded, like the database, by the transaction.
  std::mt19937 random_;
  Allowance new_accounts_;
  std::map<int, Handler> handlers_;
  /// By address.
  Allowance password_checks_;
  Guesses wrong_passwords_;
};

}  // namespace heartroom::server
