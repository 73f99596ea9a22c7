#pragma once

#include <memory>
#include <string>

#include "server/model/ServerOptions.h"

namespace heartroom::server {

/// The stand-in game server. It listens on threads of its own from construction to destruction.
class Server {
 public:
  /// Throws std::runtime_error, with one line that says why, if it cannot start.
  explicit Server(const ServerOptions& options);
  ~Server();

  /// The server-selection URL, such as "http://127.0.0.1:40123/select".
  std::string url() const;

  /// Returns the new user id. Throws std::runtime_error if the seed is refused.
  int add_account(const AccountSeed& seed);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

/// Adds an account without listening. A server may be running on the same data folder.
int add_account(const ServerOptions& options, const AccountSeed& seed);

}  // namespace heartroom::server
