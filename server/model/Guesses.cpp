#include "server/model/Guesses.h"

namespace heartroom::server {

Guesses::Guesses(Rate wrong_passwords) : wrong_(wrong_passwords) {}

bool Guesses::shut_out(const std::string& account, const std::string& address,
                       std::int64_t now) const {
  if (wrong_.wait(account, now) == 0) return false;
  const std::scoped_lock lock(mutex_);
  const auto trusted = trusted_.find(account);
  return trusted == trusted_.end() || trusted->second != address;
}

void Guesses::note_wrong(const std::string& account, const std::string& address, std::int64_t now) {
  wrong_.charge(account, now);
  const std::scoped_lock lock(mutex_);
  const auto trusted = trusted_.find(account);
  if (trusted != trusted_.end() && trusted->second == address) trusted_.erase(trusted);
}

void Guesses::note_right(const std::string& account, const std::string& address) {
  const std::scoped_lock lock(mutex_);
  trusted_.insert_or_assign(account, address);
}

}  // namespace heartroom::server
