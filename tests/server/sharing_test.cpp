#include "server/wire/Sharing.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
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

using Spent = UseLedger::Spent;

/// A ledger on a clock that the test sets, in seconds.
class Ledger {
 public:
  /// What `address` used, `ago` seconds before now: as many seconds of the command threads and
  /// checks hashed, unless only one of them is given.
  void used(const std::string& address, double amount, double ago = 0,
            std::optional<Spent> only = {}) {
    const UseLedger::Hold hold(ledger, address);
    used(hold, amount, ago, only);
  }

  void used(const UseLedger::Hold& hold, double amount, double ago = 0,
            std::optional<Spent> only = {}) {
    at_ = now_ - ago;
    for (const Spent spent : {Spent::kCommandSeconds, Spent::kChecksOnLane}) {
      if (!only || spent == *only) ledger.charge(hold, spent, amount);
    }
    at_ = now_;
  }

  void pass(double seconds) { at_ = now_ += seconds; }

  UseLedger ledger{[this] { return at_; }};

 private:
  double now_ = 0;
  double at_ = 0;
};

TEST(Sharing, CommandsRunSoManyAtOnceFromAnAddressAndInTheOrderOfTheirArrival) {
  Ledger ledger;
  Gate in_order;
  {
    CommandTurns turns(1, 1, ledger.ledger);
    turns.add("a", in_order.work("a1", true));
    in_order.wait_for_starts(1);
    for (const char* name : {"a2", "a3", "a4"}) turns.add("a", in_order.work(name));
    in_order.open();
    in_order.wait_for_starts(4);
  }
  EXPECT_THAT(in_order.started(), ElementsAre("a1", "a2", "a3", "a4"));

  Gate two_at_once;
  {
    CommandTurns turns(3, 2, ledger.ledger);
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

/// A lane of one thread, whose first check is held until the gate opens.
class GatedLane {
 public:
  GatedLane(UseLedger& ledger, int most, int most_per_address)
      : lane_(1, most, most_per_address, ledger) {
    add("held", "127.0.0.99", false, true);
    gate_.wait_for_starts(1);
  }
  ~GatedLane() { gate_.open(); }

  bool add(const std::string& name, const std::string& address, bool at_home = false,
           bool held = false) {
    return lane_.add(
        address, {.at_home = at_home},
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

  std::vector<std::string> refused;

 private:
  Gate gate_;
  HashingLane lane_;
};

/// Commands and checks alike: whoever has used least lately goes first.
TEST(Sharing, TheAddressThatUsedLeastLatelyGoesFirstAndASitesNetworksWeighAsOne) {
  const struct Case {
    const char* name;
    /// An address, what it used and how many seconds ago.
    std::vector<std::tuple<const char*, double, double>> used;
    /// In the order in which they come.
    std::vector<const char*> asking;
    std::vector<const char*> served;
  } cases[] = {
      {"a newcomer first, then who used less",
       {{"127.0.0.1", 30, 0}, {"127.0.0.2", 1, 0}},
       {"127.0.0.1", "127.0.0.2", "127.0.0.3"},
       {"127.0.0.3", "127.0.0.2", "127.0.0.1"}},
      {"of those that weigh the same, who came first",
       {},
       {"127.0.0.2", "127.0.0.1", "2001:db8:1:1::/64"},
       {"127.0.0.2", "127.0.0.1", "2001:db8:1:1::/64"}},
      {"use wears away by e a minute",
       {{"127.0.0.1", 10, 240}, {"127.0.0.2", 1, 0}, {"127.0.0.3", 0.1, 0}},
       {"127.0.0.2", "127.0.0.1", "127.0.0.3"},
       {"127.0.0.3", "127.0.0.1", "127.0.0.2"}},
      {"what a site's networks used counts against each of them",
       {{"2001:db8:1:1::/64", 1, 0},
        {"2001:db8:1:2::/64", 1, 0},
        {"2001:db8:1:3::/64", 1, 0},
        {"2001:db8:1:4::/64", 1, 0},
        {"2001:db8:2:1::/64", 1, 0},
        {"127.0.0.5", 3.5, 0}},
       {"2001:db8:1:9::/64", "127.0.0.5", "2001:db8:2:1::/64", "2001:db8:3:1::/64"},
       {"2001:db8:3:1::/64", "2001:db8:2:1::/64", "127.0.0.5", "2001:db8:1:9::/64"}},
      {"IPv4 addresses are not grouped",
       {{"192.0.2.1", 5, 0}, {"2001:db8:1:1::/64", 1, 0}},
       {"192.0.2.1", "2001:db8:1:2::/64", "192.0.2.2"},
       {"192.0.2.2", "2001:db8:1:2::/64", "192.0.2.1"}},
  };
  for (const Case& c : cases) {
    const auto ledger_of = [&c] {
      auto made = std::make_unique<Ledger>();
      for (const auto& [address, seconds, ago] : c.used) made->used(address, seconds, ago);
      return made;
    };
    const std::unique_ptr<Ledger> for_commands = ledger_of();
    Gate gate;
    {
      CommandTurns turns(1, 1, for_commands->ledger);
      turns.add("127.0.0.99", gate.work("held", true));
      gate.wait_for_starts(1);
      for (const char* address : c.asking) turns.add(address, gate.work(address));
      gate.open();
      gate.wait_for_starts(c.asking.size() + 1);
    }
    std::vector<std::string> started = gate.started();
    started.erase(started.begin());
    EXPECT_THAT(started, testing::ElementsAreArray(c.served)) << "commands: " << c.name;

    const std::unique_ptr<Ledger> for_checks = ledger_of();
    GatedLane lane(for_checks->ledger, 100, 100);
    for (const char* address : c.asking) lane.add(address, address);
    EXPECT_THAT(lane.ran(c.asking.size()), testing::ElementsAreArray(c.served))
        << "checks: " << c.name;
  }
}

TEST(Sharing, TheLedgerForgetsWhatHasWornAwayButKeepsWhatIsHeld) {
  Ledger ledger;
  const UseLedger::Hold held(ledger.ledger, "2001:db8:1:2::/64");
  const auto busy = std::make_unique<UseLedger::Hold>(ledger.ledger, "127.0.0.1");
  ledger.used("2001:db8:1:1::/64", 0.001);
  ledger.used(held, 0.001);
  // Long enough that the ledger starts its scale afresh at the next charge, and forgets the
  // network that nothing holds; its site stays with the one that is held.
  ledger.pass(3600);
  ledger.used(*busy, 1);
  ledger.used("2001:db8:1:1::/64", 0.5);
  const UseLedger::Reading reading(ledger.ledger);
  for (const Spent spent : {Spent::kCommandSeconds, Spent::kChecksOnLane}) {
    EXPECT_DOUBLE_EQ(reading.weight(held, spent), 0.5)
        << "the site's new use counts against the held network";
    EXPECT_LT(reading.weight(held, spent), reading.weight(*busy, spent));
  }
}

TEST(Sharing, EachLaneIsWeighedByWhatItGaveAlone) {
  Ledger ledger;
  // A player who has just logged in, beside one whose commands have taken a second.
  ledger.used("127.0.0.1", 1, 0, Spent::kChecksOnLane);
  ledger.used("127.0.0.2", 1, 0, Spent::kCommandSeconds);
  Gate gate;
  {
    CommandTurns turns(1, 1, ledger.ledger);
    turns.add("127.0.0.99", gate.work("held", true));
    gate.wait_for_starts(1);
    turns.add("127.0.0.2", gate.work("busy"));
    turns.add("127.0.0.1", gate.work("logged in"));
    gate.open();
    gate.wait_for_starts(3);
  }
  EXPECT_THAT(gate.started(), ElementsAre("held", "logged in", "busy"));
  GatedLane lane(ledger.ledger, 10, 10);
  lane.add("logged in", "127.0.0.1");
  lane.add("busy", "127.0.0.2");
  EXPECT_THAT(lane.ran(2), ElementsAre("busy", "logged in"));
}

TEST(Sharing, ChecksWaitingCountAndTheLightestAndThenOwnersAtHomeTakeTheWorstPlaces) {
  Ledger ledger;
  for (const char* spent : {"127.0.0.1", "127.0.0.3", "127.0.0.4", "127.0.0.5"}) {
    ledger.used(spent, 5);
  }
  ledger.used("127.0.0.2", 1);
  GatedLane lane(ledger.ledger, 5, 2);
  EXPECT_TRUE(lane.add("spent", "127.0.0.1"));
  EXPECT_TRUE(lane.add("spent again", "127.0.0.1"));
  EXPECT_FALSE(lane.add("a third from there", "127.0.0.1"));
  EXPECT_TRUE(lane.add("thrifty", "127.0.0.2"));
  EXPECT_TRUE(lane.add("spent elsewhere", "127.0.0.3"));
  EXPECT_THAT(lane.refused, ElementsAre()) << "the lane holds five, the one under way included";

  EXPECT_FALSE(lane.add("a second from there", "127.0.0.3"))
      << "standing no better than the worst, it gives way to those that came first";
  EXPECT_TRUE(lane.add("as spent", "127.0.0.4"));
  EXPECT_THAT(lane.refused, ElementsAre("spent again"))
      << "an address's checks waiting weigh on its next: one from an address that used as much "
         "takes the place of its second";
  EXPECT_TRUE(lane.add("home", "127.0.0.5", true));
  EXPECT_TRUE(lane.add("new", "127.0.0.6"));
  EXPECT_THAT(lane.refused, ElementsAre("spent again", "spent", "as spent"));
  // The newcomer has gone on checking since: he now stands below the thrifty address. The owner
  // at home, whose address has used as much as the others, goes only ahead of the other such.
  ledger.used("127.0.0.6", 3);
  EXPECT_THAT(lane.ran(4), ElementsAre("thrifty", "new", "home", "spent elsewhere"));
}

}  // namespace
}  // namespace heartroom::server
