#include "server/wire/Sharing.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <cmath>
#include <utility>

namespace heartroom::server {
namespace {

/// The bytes of an IPv6 address that name its network, and those that name its site.
constexpr std::size_t kNetworkBytes = 8;
constexpr std::size_t kSiteBytes = 6;
/// The ledger's scale starts afresh after so many decays, long before it could overflow, and it
/// then forgets the addresses that nothing holds and whose use has worn away below a command's.
constexpr double kDecaysPerScale = 4;
constexpr double kForgottenBelow = 1e-4;

double steady_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The IPv6 address with all but its first `kept` bytes cleared.
boost::asio::ip::address_v6 prefix_of(const boost::asio::ip::address_v6& address,
                                      std::size_t kept) {
  boost::asio::ip::address_v6::bytes_type bytes = address.to_bytes();
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(kept), bytes.end(), 0);
  return boost::asio::ip::address_v6(bytes);
}

/// The site of a network as `peer_key` names it, such as "2001:db8:1::/48" for
/// "2001:db8:1:2::/64"; empty for any other key, so IPv4 addresses are not grouped.
std::string site_of(std::string_view key) {
  constexpr std::string_view kNetwork = "/64";
  if (!key.ends_with(kNetwork)) return {};
  boost::system::error_code error;
  const auto network = boost::asio::ip::make_address_v6(
      std::string(key.substr(0, key.size() - kNetwork.size())), error);
  if (error) return {};
  return prefix_of(network, kSiteBytes).to_string() + "/48";
}

}  // namespace

std::string peer_key(std::string_view address) {
  namespace ip = boost::asio::ip;
  boost::system::error_code error;
  const ip::address parsed = ip::make_address(std::string(address), error);
  if (error || parsed.is_v4()) return std::string(address);
  const ip::address_v6 v6 = parsed.to_v6();
  if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6).to_string();
  return prefix_of(v6, kNetworkBytes).to_string() + "/64";
}

UseLedger::Hold::Hold(UseLedger& ledger, const std::string& address) : ledger_(ledger) {
  const std::scoped_lock lock(ledger.mutex_);
  use_ = &ledger.find(address);
  for (Use* use = use_; use; use = use->site) ++use->holds;
}

UseLedger::Hold::~Hold() {
  const std::scoped_lock lock(ledger_.mutex_);
  for (Use* use = use_; use; use = use->site) --use->holds;
}

double UseLedger::Reading::weight(const Hold& hold, Spent spent) const {
  const Use& use = *hold.use_;
  const auto kind = static_cast<std::size_t>(spent);
  return use.scaled[kind] + (use.site ? use.site->scaled[kind] : 0);
}

UseLedger::UseLedger(Clock clock)
    : clock_(clock ? std::move(clock) : steady_seconds), epoch_(clock_()) {}

void UseLedger::charge(const Hold& hold, Spent spent, double amount) {
  const std::scoped_lock lock(mutex_);
  const double now = clock_();
  const double decay = std::chrono::duration<double>(kUseDecay).count();
  if (now - epoch_ > kDecaysPerScale * decay) rebase(now);
  const double scaled = amount * std::exp((now - epoch_) / decay);
  for (Use* use = hold.use_; use; use = use->site)
    use->scaled[static_cast<std::size_t>(spent)] += scaled;
}

UseLedger::Use& UseLedger::find(const std::string& key) {
  // A reference, not the iterator, stays valid as the site's entry is made.
  Use& use = uses_.try_emplace(key).first->second;
  if (const std::string site = site_of(key); !site.empty() && !use.site) {
    use.site = &find(site);
    ++use.site->members;
  }
  return use;
}

void UseLedger::rebase(double now) {
  const double worn = std::exp(-(now - epoch_) / std::chrono::duration<double>(kUseDecay).count());
  epoch_ = now;
  for (auto& [key, use] : uses_) {
    for (double& scaled : use.scaled) scaled *= worn;
  }
  const auto forgotten = [](const Use& use) {
    return use.holds == 0 && use.members == 0 &&
           std::ranges::all_of(use.scaled, [](double scaled) { return scaled < kForgottenBelow; });
  };
  // The networks first, so that a site goes only once none of its networks points to it.
  std::erase_if(uses_, [&](const auto& entry) {
    const Use& use = entry.second;
    if (!use.site || !forgotten(use)) return false;
    --use.site->members;
    return true;
  });
  std::erase_if(uses_, [&](const auto& entry) { return forgotten(entry.second); });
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

CommandTurns::CommandTurns(int threads, int most_per_address, UseLedger& ledger)
    : most_per_address_(most_per_address), ledger_(ledger) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

void CommandTurns::add(const std::string& address, Work work) {
  const std::scoped_lock lock(mutex_);
  if (closed_) return;
  Address& waiting = addresses_.try_emplace(address, ledger_, address).first->second;
  waiting.waiting.push_back(std::move(work));
  line_up(waiting);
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

void CommandTurns::line_up(Address& address) {
  if (address.in_line || address.waiting.empty() || address.running >= most_per_address_) return;
  address.in_line = true;
  line_.push_back(&address);
  ready_.notify_one();
}

CommandTurns::Address& CommandTurns::lightest() {
  auto chosen = line_.begin();
  {
    const UseLedger::Reading reading(ledger_);
    double least = reading.weight((*chosen)->use, kSpent);
    for (auto other = std::next(chosen); other != line_.end(); ++other) {
      // Strictly less, so that of those that weigh the same the one lined up first goes.
      if (const double weight = reading.weight((*other)->use, kSpent); weight < least) {
        chosen = other;
        least = weight;
      }
    }
  }
  Address& address = **chosen;
  line_.erase(chosen);
  address.in_line = false;
  return address;
}

void CommandTurns::serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    ready_.wait(lock, [this] { return closed_ || !line_.empty(); });
    if (closed_) return;
    Address& address = lightest();
    Work work = std::move(address.waiting.front());
    address.waiting.pop_front();
    ++address.running;
    line_up(address);
    lock.unlock();
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto took = std::chrono::steady_clock::now() - start;
    // Dropped before the lock is taken again: it may hold the last hold on a connection.
    work = nullptr;
    lock.lock();
    if (closed_) return;
    // Elements of the map stay where they are while others come and go.
    ledger_.charge(address.use, kSpent, std::chrono::duration<double>(took).count());
    --address.running;
    line_up(address);
    if (address.running == 0 && address.waiting.empty())
      addresses_.erase(addresses_.find(address.key));
  }
}

HashingLane::HashingLane(int threads, int most, int most_per_address, UseLedger& ledger)
    : most_(most), most_per_address_(most_per_address), ledger_(ledger) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

HashingLane::Order HashingLane::order_of(const UseLedger::Reading& reading, const Place& place) {
  return {reading.weight(place.use, kSpent), !place.standing.at_home, place.arrival};
}

std::list<HashingLane::Place>::iterator HashingLane::first(bool best) {
  const UseLedger::Reading reading(ledger_);
  auto chosen = waiting_.begin();
  Order chosen_order = order_of(reading, *chosen);
  for (auto place = std::next(chosen); place != waiting_.end(); ++place) {
    const Order order = order_of(reading, *place);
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
    std::list<Place> place;
    place.emplace_back(ledger_, address, standing, ++arrivals_, std::move(work), std::move(refuse));
    if (held_ >= most_) {
      if (waiting_.empty()) return false;
      const auto worst = first(false);
      if (!stands_better(place.front(), *worst)) return false;
      displaced.splice(displaced.end(), waiting_, worst);
      let_go(displaced.front().address);
    }
    ++held_;
    ++held_by_[address];
    // Counted as it takes its place, so that an address's checks waiting weigh on the next.
    ledger_.charge(place.front().use, kSpent, 1);
    waiting_.splice(waiting_.end(), place);
  }
  ready_.notify_one();
  if (!displaced.empty()) displaced.front().refuse();
  return true;
}

bool HashingLane::stands_better(const Place& place, const Place& other) {
  const UseLedger::Reading reading(ledger_);
  Order order = order_of(reading, place);
  // As it would stand once on the lane, as the other does.
  std::get<0>(order) += 1;
  const Order other_order = order_of(reading, other);
  // Only a check that stands worse, not merely one that came later, gives its place.
  return std::tie(std::get<0>(order), std::get<1>(order)) <
         std::tie(std::get<0>(other_order), std::get<1>(other_order));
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
