#pragma once

#include <cstdint>
#include <string>

#include "server/model/Allowance.h"

namespace heartroom::server {

/// Wrong passwords on each account, in memory. Past its allowance an account's password checks are
/// refused, but for those from one of the owner's usual places: guessers elsewhere do not shut the
/// owner out where he logs in.
class Guesses {
 public:
  explicit Guesses(Rate wrong_passwords);

  /// Whether a check of the account's password is to be refused unhashed.
  bool shut_out(const std::string& account, bool from_usual_place, std::int64_t now) const;
  void note_wrong(const std::string& account, std::int64_t now);

 private:
  Allowance wrong_;
};

}  // namespace heartroom::server
