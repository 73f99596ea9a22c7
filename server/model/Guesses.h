#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/model/Allowance.h"

namespace heartroom::server {

/// Wrong passwords on each account, in memory. Past its allowance an account's password checks are
/// refused, but for those from the address that last gave its right password, as long as no wrong
/// one has come from there since: guessers elsewhere do not shut the owner out of his usual place.
class Guesses {
 public:
  explicit Guesses(Rate wrong_passwords);

  /// Whether a check of the account's password from the address is to be refused unhashed.
  bool shut_out(const std::string& account, const std::string& address, std::int64_t now) const;
  void note_wrong(const std::string& account, const std::string& address, std::int64_t now);
  void note_right(const std::string& account, const std::string& address);

 private:
  Allowance wrong_;
  mutable std::mutex mutex_;
  /// At most one address for each account logged in to since the server started.
  std::unordered_map<std::string, std::string> trusted_;
};

}  // namespace heartroom::server
