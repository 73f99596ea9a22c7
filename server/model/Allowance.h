#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace heartroom::server {

/// How often one key (an address, an account) may do a thing: `at_once` times in a row, and
/// after that once every `seconds_each` seconds.
struct Rate {
  int at_once;
  std::int64_t seconds_each;
};

/// Counts what each key has done, in memory, so that a refusal costs no write. Any thread may use
/// it. Keys that have regained their whole allowance are forgotten, so a flood of new keys holds
/// only what it has used of the last `at_once * seconds_each` seconds.
class Allowance {
 public:
  explicit Allowance(Rate rate);

  /// Uses one of the key's turns at `now`, in seconds; false, using nothing, if none is left.
  bool take(const std::string& key, std::int64_t now);
  /// Uses a turn whether or not one is left, for a thing that has happened already, such as a
  /// wrong password. The key then waits longer, but never longer than its whole allowance takes
  /// to come back.
  void charge(const std::string& key, std::int64_t now);
  /// Seconds until the key may take a turn again; 0 if it may now.
  std::int64_t wait(const std::string& key, std::int64_t now) const;

 private:
  /// The moment at which the key will have regained all of its turns.
  std::int64_t& refilled_at(const std::string& key, std::int64_t now);
  std::int64_t wait_locked(const std::string& key, std::int64_t now) const;
  void forget_refilled(std::int64_t now);

  const Rate rate_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::int64_t> refilled_at_;
  std::size_t next_sweep_ = 0;
};

}  // namespace heartroom::server
