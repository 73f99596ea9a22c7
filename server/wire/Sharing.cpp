#include "server/wire/Sharing.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <utility>

namespace heartroom::server {
namespace {

/// The bytes of an IPv6 address that name its network.
constexpr std::size_t kNetworkBytes = 8;

}  // namespace

std::string peer_key(std::string_view address) {
  namespace ip = boost::asio::ip;
  boost::system::error_code error;
  const ip::address parsed = ip::make_address(std::string(address), error);
  if (error || parsed.is_v4()) return std::string(address);
  const ip::address_v6 v6 = parsed.to_v6();
  if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6).to_string();
  ip::address_v6::bytes_type bytes = v6.to_bytes();
  std::fill(bytes.begin() + kNetworkBytes, bytes.end(), 0);
  return ip::address_v6(bytes).to_string() + "/64";
}

ConnectionShares::Place::Place(ConnectionShares& shares, Holder& holder,
                               std::function<void()> close)
    : shares_(shares), holder_(&holder), close_(std::move(close)) {
  idle_ = holder.idle.insert(holder.idle.end(), this);
}

ConnectionShares::Place::~Place() {
  const std::scoped_lock lock(shares_.mutex_);
  // Null once the place has been taken, and given back then.
  if (!holder_) return;
  if (is_idle_) holder_->idle.erase(idle_);
  shares_.let_go(*holder_);
}

bool ConnectionShares::Place::busy() {
  const std::scoped_lock lock(shares_.mutex_);
  if (!holder_) return false;
  if (is_idle_) holder_->idle.erase(idle_);
  is_idle_ = false;
  return true;
}

ConnectionShares::ConnectionShares(int most, int most_per_address)
    : most_(most), most_per_address_(most_per_address) {}

std::unique_ptr<ConnectionShares::Place> ConnectionShares::admit(const std::string& address,
                                                                 std::function<void()> close) {
  std::function<void()> close_taken;
  std::unique_ptr<Place> place;
  {
    const std::scoped_lock lock(mutex_);
    Holder& holder = holders_[address];
    holder.address = address;
    Place* taken = nullptr;
    if (holder.open >= most_per_address_ || (open_ >= most_ && !(taken = place_to_take(holder)))) {
      if (holder.open == 0) holders_.erase(address);
      return nullptr;
    }
    if (taken) {
      taken->holder_->idle.erase(taken->idle_);
      let_go(*taken->holder_);
      taken->holder_ = nullptr;
      close_taken = std::move(taken->close_);
    }
    ++holder.open;
    ++open_;
    place = std::make_unique<Place>(*this, holder, std::move(close));
  }
  // Outside the lock, as closing may give other places back.
  if (close_taken) close_taken();
  return place;
}

ConnectionShares::Place* ConnectionShares::place_to_take(const Holder& newcomer) {
  const Holder* most = nullptr;
  for (const auto& [address, holder] : holders_) {
    if (!holder.idle.empty() && (!most || holder.open > most->open)) most = &holder;
  }
  // Two more, so that the newcomer does not hold more once it has taken the place.
  if (!most || most->open < newcomer.open + 2) return nullptr;
  return most->idle.front();
}

void ConnectionShares::let_go(Holder& holder) {
  --open_;
  if (--holder.open == 0) holders_.erase(holder.address);
}

CommandTurns::CommandTurns(int threads, int most_per_address)
    : most_per_address_(most_per_address) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

void CommandTurns::add(const std::string& address, Work work) {
  const std::scoped_lock lock(mutex_);
  if (closed_) return;
  Address& waiting = addresses_[address];
  waiting.waiting.push_back(std::move(work));
  line_up(address, waiting);
}

void CommandTurns::close() {
  std::unordered_map<std::string, Address> dropped;
  {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    dropped.swap(addresses_);
    line_.clear();
  }
  ready_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

void CommandTurns::line_up(const std::string& key, Address& address) {
  if (address.in_line || address.waiting.empty() || address.running >= most_per_address_) return;
  address.in_line = true;
  line_.push_back(key);
  ready_.notify_one();
}

void CommandTurns::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    ready_.wait(lock, [this] { return closed_ || !line_.empty(); });
    if (closed_) return;
    const std::string key = std::move(line_.front());
    line_.pop_front();
    Address& address = addresses_.at(key);
    address.in_line = false;
    Work work = std::move(address.waiting.front());
    address.waiting.pop_front();
    ++address.running;
    line_up(key, address);
    lock.unlock();
    work();
    // Dropped before the lock is taken again: it may hold the last hold on a connection.
    work = nullptr;
    lock.lock();
    if (closed_) return;
    // Elements of the map stay where they are while others come and go.
    --address.running;
    line_up(key, address);
    if (address.running == 0 && address.waiting.empty()) addresses_.erase(key);
  }
}

HashingLane::HashingLane(int threads, int most, int most_per_address)
    : most_(most), most_per_address_(most_per_address) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

HashingLane::Order HashingLane::order_of(const Place& place) {
  return {-place.standing.turns_left(), !place.standing.at_home, place.arrival};
}

std::list<HashingLane::Place>::iterator HashingLane::first(bool best) {
  auto chosen = waiting_.begin();
  Order chosen_order = order_of(*chosen);
  for (auto place = std::next(chosen); place != waiting_.end(); ++place) {
    const Order order = order_of(*place);
    if (best ? order < chosen_order : order > chosen_order) {
      chosen = place;
      chosen_order = order;
    }
  }
  return chosen;
}

bool HashingLane::add(const std::string& address, Standing standing, Work work,
                      std::function<void()> refuse) {
  std::list<Place> displaced;
  {
    const std::scoped_lock lock(mutex_);
    const auto held = held_by_.find(address);
    if (closed_ || (held != held_by_.end() && held->second >= most_per_address_)) return false;
    Place place{address, std::move(standing), ++arrivals_, std::move(work), std::move(refuse)};
    if (held_ >= most_) {
      if (waiting_.empty()) return false;
      const auto worst = first(false);
      // Only a check that stands worse, not merely one that came later, gives its place.
      const Order order = order_of(place);
      const Order worst_order = order_of(*worst);
      if (std::tie(std::get<0>(order), std::get<1>(order)) >=
          std::tie(std::get<0>(worst_order), std::get<1>(worst_order))) {
        return false;
      }
      displaced.splice(displaced.end(), waiting_, worst);
      let_go(displaced.front().address);
    }
    ++held_;
    ++held_by_[address];
    waiting_.push_back(std::move(place));
  }
  ready_.notify_one();
  if (!displaced.empty()) displaced.front().refuse();
  return true;
}

void HashingLane::close() {
  std::list<Place> dropped;
  {
    const std::scoped_lock lock(mutex_);
    closed_ = true;
    dropped.swap(waiting_);
  }
  ready_.notify_all();
  for (std::thread& thread : threads_) {
    if (thread.joinable()) thread.join();
  }
}

void HashingLane::let_go(const std::string& address) {
  --held_;
  if (--held_by_[address] == 0) held_by_.erase(address);
}

void HashingLane::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    ready_.wait(lock, [this] { return closed_ || !waiting_.empty(); });
    if (closed_) return;
    std::list<Place> running;
    running.splice(running.end(), waiting_, first(true));
    lock.unlock();
    std::function<void()> then = running.front().work();
    lock.lock();
    let_go(running.front().address);
    lock.unlock();
    then();
    // Dropped before the lock is taken again: they may hold the last hold on a connection.
    then = nullptr;
    running.clear();
    lock.lock();
  }
}

}  // namespace heartroom::server
