#include "server/model/Allowance.h"

#include <algorithm>
#include <stdexcept>

namespace heartroom::server {
namespace {

/// Keys are swept once the map has grown to this, and then each time it doubles.
constexpr std::size_t kFirstSweep = 1024;

}  // namespace

Allowance::Allowance(Rate rate) : rate_(rate) {
  if (rate.at_once < 1 || rate.seconds_each < 1) {
    throw std::invalid_argument("an allowance needs at least one turn and one second a turn");
  }
}

bool Allowance::take(const std::string& key, std::int64_t now) {
  const std::scoped_lock lock(mutex_);
  if (wait_locked(key, now) > 0) return false;
  refilled_at(key, now) += rate_.seconds_each;
  return true;
}

void Allowance::charge(const std::string& key, std::int64_t now) {
  const std::scoped_lock lock(mutex_);
  std::int64_t& at = refilled_at(key, now);
  // Never more than the whole allowance, so a flood of charges cannot shut the key out for long.
  at = std::min(at + rate_.seconds_each, now + rate_.at_once * rate_.seconds_each);
}

std::int64_t Allowance::wait(const std::string& key, std::int64_t now) const {
  const std::scoped_lock lock(mutex_);
  return wait_locked(key, now);
}

std::int64_t& Allowance::refilled_at(const std::string& key, std::int64_t now) {
  if (refilled_at_.size() >= std::max(next_sweep_, kFirstSweep)) forget_refilled(now);
  std::int64_t& at = refilled_at_[key];
  at = std::max(at, now);
  return at;
}

std::int64_t Allowance::wait_locked(const std::string& key, std::int64_t now) const {
  const auto found = refilled_at_.find(key);
  if (found == refilled_at_.end()) return 0;
  // Each turn in use holds `seconds_each` of the time up to that moment.
  const std::int64_t held = found->second - now;
  return std::max<std::int64_t>(held - (rate_.at_once - 1) * rate_.seconds_each, 0);
}

void Allowance::forget_refilled(std::int64_t now) {
  std::erase_if(refilled_at_, [now](const auto& entry) { return entry.second <= now; });
  next_sweep_ = 2 * refilled_at_.size();
}

}  // namespace heartroom::server
