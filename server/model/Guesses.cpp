/*
 * Keeps the wrong-password charges of the accounts in one Allowance: shut_out only reads it, and
 * note_wrong alone adds to it.
 */
#include "server/model/Guesses.h"

namespace heartroom::server {

Guesses::Guesses(Rate wrong_passwords) : wrong_(wrong_passwords) {}

bool Guesses::shut_out(const std::string& account, bool from_usual_place, std::int64_t now) const {
  return !from_usual_place && wrong_.wait(account, now) > 0;
}

void Guesses::note_wrong(const std::string& account, std::int64_t now) {
  wrong_.charge(account, now);
}

}  // namespace heartroom::server
