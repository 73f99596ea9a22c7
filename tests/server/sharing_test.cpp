#include "server/wire/Sharing.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace heartroom::server {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Sharing, PeersAreCountedByTheirHostOrTheirNetwork) {
  const struct {
    const char* address;
    const char* key;
  } cases[] = {
      {"127.0.0.1", "127.0.0.1"},
      {"::ffff:192.0.2.7", "192.0.2.7"},
      {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
      {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
      {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
      {"::1", "::/64"},
      {"fe80::1%2", "fe80::/64"},
      {"not an address", "not an address"},
  };
  for (const auto& [address, key] : cases) EXPECT_EQ(peer_key(address), key) << address;
}

/// Work that records its name as it starts, and that waits until the gate opens if it is held.
class Gate {
 public:
  std::function<void()> work(std::string name, bool held = false) {
    return [this, name = std::move(name), held] {
      std::unique_lock lock(mutex_);
      started_.push_back(name);
      changed_.notify_all();
      if (held) changed_.wait(lock, [this] { return is_open_; });
    };
  }

  void wait_for_starts(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_.size() >= count; });
  }

  void open() {
    const std::scoped_lock lock(mutex_);
    is_open_ = true;
    changed_.notify_all();
  }

  std::vector<std::string> started() {
    const std::scoped_lock lock(mutex_);
    return started_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> started_;
  bool is_open_ = false;
};

TEST(Sharing, CommandsTakeTurnsByAddressAndEachRunsSoManyAtOnce) {
  Gate gate;
  {
    CommandTurns turns(1, 1);
    turns.add("a", gate.work("a1", true));
    gate.wait_for_starts(1);
    for (const char* name : {"a2", "a3", "a4"}) turns.add("a", gate.work(name));
    for (const auto& [address, name] : {std::pair{"b", "b1"}, {"c", "c1"}, {"b", "b2"}}) {
      turns.add(address, gate.work(name));
    }
    gate.open();
    gate.wait_for_starts(7);
  }
  EXPECT_THAT(gate.started(), ElementsAre("a1", "b1", "c1", "a2", "b2", "a3", "a4"));

  Gate two_at_once;
  {
    CommandTurns turns(3, 2);
    for (const char* name : {"a1", "a2", "a3"}) turns.add("a", two_at_once.work(name, true));
    two_at_once.wait_for_starts(2);
    turns.add("b", two_at_once.work("b1", true));
    two_at_once.wait_for_starts(3);
    EXPECT_THAT(two_at_once.started(), UnorderedElementsAre("a1", "a2", "b1"))
        << "the third thread is left to another address";
    two_at_once.open();
    two_at_once.wait_for_starts(4);
  }
}

/// A lane of one thread, whose first check is held until the gate opens, and what each address has
/// left of its allowance.
class GatedLane {
 public:
  GatedLane(int most, int most_per_address) : lane_(1, most, most_per_address) {
    add("held", "127.0.0.9", false, true);
    gate_.wait_for_starts(1);
  }
  ~GatedLane() { gate_.open(); }

  bool add(const std::string& name, const std::string& address, bool at_home = false,
           bool held = false) {
    return lane_.add(
        address,
        {.at_home = at_home, .turns_left = [this, address] { return turns_left[address]; }},
        [work = gate_.work(name, held)] {
          work();
          return [] {};
        },
        [this, name] { refused.push_back(name); });
  }

  /// The checks in the order in which they ran, once all that are left have run.
  std::vector<std::string> ran(std::size_t count) {
    gate_.open();
    gate_.wait_for_starts(count + 1);
    std::vector<std::string> started = gate_.started();
    started.erase(started.begin());
    return started;
  }

  /// Read by the lane's thread only while the test adds nothing.
  std::map<std::string, int> turns_left;
  std::vector<std::string> refused;

 private:
  Gate gate_;
  HashingLane lane_;
};

TEST(Sharing, ThriftyAddressesAndThenOwnersAtHomeHashFirstAndTakeTheWorstPlaces) {
  GatedLane lane(5, 2);
  lane.turns_left = {{"127.0.0.1", 0}, {"127.0.0.2", 20}, {"127.0.0.3", 0},
                     {"127.0.0.4", 0}, {"127.0.0.5", 0},  {"127.0.0.6", 29}};
  EXPECT_TRUE(lane.add("spent", "127.0.0.1"));
  EXPECT_TRUE(lane.add("spent again", "127.0.0.1"));
  EXPECT_FALSE(lane.add("a third from there", "127.0.0.1"));
  EXPECT_TRUE(lane.add("thrifty", "127.0.0.2"));
  EXPECT_TRUE(lane.add("spent elsewhere", "127.0.0.3"));
  EXPECT_THAT(lane.refused, ElementsAre()) << "the lane holds five, the one under way included";

  EXPECT_FALSE(lane.add("as spent", "127.0.0.4"))
      << "standing no better than the worst, it gives way to those that came first";
  EXPECT_TRUE(lane.add("home", "127.0.0.5", true));
  EXPECT_TRUE(lane.add("new", "127.0.0.6"));
  EXPECT_THAT(lane.refused, ElementsAre("spent elsewhere", "spent again"));
  // The newcomer has gone on checking since: he now stands below the thrifty address. The owner
  // at home, whose address has used all of its allowance, goes only ahead of the other such.
  lane.turns_left["127.0.0.6"] = 10;
  EXPECT_THAT(lane.ran(4), ElementsAre("thrifty", "new", "home", "spent"));
}

}  // namespace
}  // namespace heartroom::server
