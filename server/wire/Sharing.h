#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace heartroom::server {

/// How the server's work is shared out between its peers: the connections it holds, the threads
/// that run commands and the database behind them, and the threads that hash passwords. Each of
/// them counts a peer by its address, as `peer_key` gives it, and the command threads and the
/// hashing both serve first who has used least lately.

/// The address by which every limit counts a peer: an IPv4 address as it stands, an IPv4-mapped
/// IPv6 address as IPv4, and any other IPv6 address by its /64, such as "2001:db8:1:2::/64", since
/// one host is given a whole /64 and could move through it. Text that is no address stays as it is.
std::string peer_key(std::string_view address);

/// Who holds the listener's connections. Past the cap in all, a connection from an address that
/// holds fewer than the address that holds the most takes the place of that one's oldest idle
/// connection, so that however the cap is filled there is room for a new address. Any thread may
/// use it.
class ConnectionShares {
  struct Holder;

 public:
  /// One connection's place, given back when it goes.
  class Place {
   public:
    Place(ConnectionShares& shares, Holder& holder, std::function<void()> close);
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place();

    /// Its request has arrived whole, so it is no longer idle. False if it has lost its place
    /// meanwhile, and is to be closed.
    bool busy();

   private:
    friend class ConnectionShares;
    ConnectionShares& shares_;
    Holder* holder_;
    /// Asked to close the connection once its place has been taken.
    std::function<void()> close_;
    std::list<Place*>::iterator idle_;
    bool is_idle_ = true;
  };

  ConnectionShares(int most, int most_per_address);
  ConnectionShares(const ConnectionShares&) = delete;
  ConnectionShares& operator=(const ConnectionShares&) = delete;

  /// Null if the address holds as many as it may, or if the listener is full and no other address
  /// holds more idle connections. `close` is called, from this thread or another, when the place is
  /// taken for another address's connection.
  std::unique_ptr<Place> admit(const std::string& address, std::function<void()> close);

 private:
  struct Holder {
    std::string address;
    int open = 0;
    /// Oldest first.
    std::list<Place*> idle;
  };

  /// The place to be taken for a connection from `newcomer`, or null; called with the lock held.
  Place* place_to_take(const Holder& newcomer);
  void let_go(Holder& holder);

  const int most_;
  const int most_per_address_;
  std::mutex mutex_;
  std::unordered_map<std::string, Holder> holders_;
  int open_ = 0;
};

/// The time in which what an address used wears away by e, about a minute: long enough to tell an
/// address that keeps the threads busy, or checks a password every few seconds, from one that
/// asked now and then.
inline constexpr std::chrono::seconds kUseDecay{60};

/// What each address has used of the server lately, and each IPv6 site, the /48 that holds a /64:
/// the time that its commands took on the command threads, and the password checks that it had
/// put on the lane for hashing, each forgotten by e every `kUseDecay`. The command turns weigh the
/// first, the lane for hashing the second, and each serves first whoever weighs least: an address's
/// own use, and for a /64 also what all the /64s of its site used. Each lane is weighed by what it
/// gives alone, so that a player's login, which costs some 80 ms of hashing, does not put his next
/// commands behind those of a flood. It only orders and never holds back, so an address alone still
/// gets all that it may use. Any thread may use it.
class UseLedger {
  struct Use;

 public:
  /// What is counted: seconds of the command threads, or checks that took a place on the lane for
  /// hashing, counted as they take it.
  enum class Spent { kCommandSeconds, kChecksOnLane };

  /// Seconds on a clock that never goes back.
  using Clock = std::function<double()>;

  /// An address's entry, kept while it is held.
  class Hold {
   public:
    Hold(UseLedger& ledger, const std::string& address);
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();

   private:
    friend class UseLedger;
    UseLedger& ledger_;
    Use* use_;
  };

  /// The ledger held still while a choice is made between the addresses it reads.
  class Reading {
   public:
    explicit Reading(UseLedger& ledger) : lock_(ledger.mutex_) {}
    /// What the address has used and what its site has, each scaled alike by the time since the
    /// ledger began, so that only their order means anything.
    double weight(const Hold& hold, Spent spent) const;

   private:
    std::scoped_lock<std::mutex> lock_;
  };

  /// The system's steady clock if `clock` is empty.
  explicit UseLedger(Clock clock = {});
  UseLedger(const UseLedger&) = delete;
  UseLedger& operator=(const UseLedger&) = delete;

  /// Adds what one of the address's commands took, or one check that took its place.
  void charge(const Hold& hold, Spent spent, double amount);

 private:
  struct Use {
    /// By `Spent`, grown by e for every `kUseDecay` since `epoch_`.
    std::array<double, 2> scaled{};
    /// The /48 of a /64, or null.
    Use* site = nullptr;
    int holds = 0;
    /// Of a site: its networks that the ledger keeps.
    int members = 0;
  };

  Use& find(const std::string& key);
  /// Starts the scale afresh now and forgets what has worn away; called with the lock held.
  void rebase(double now);

  const Clock clock_;
  std::mutex mutex_;
  /// Its elements stay where they are while others come and go.
  std::unordered_map<std::string, Use> uses_;
  double epoch_;
};

/// Commands from one address that run at once: enough that its reading and writing overlap the
/// database's work, and few enough that the rest of the threads are free for the others.
inline constexpr int kCommandsAtOncePerAddress = 2;

/// A few threads that run every peer's commands. A free thread takes the oldest command of the
/// address whose commands have taken least of the threads lately, as the ledger weighs it, of those
/// with commands waiting, and each address runs at most `most_per_address` at once, so an address
/// that keeps the threads busy waits behind those that ask now and then. Between addresses that
/// weigh the same, and within an address, in the order of arrival.
class CommandTurns {
 public:
  using Work = std::function<void()>;

  CommandTurns(int threads, int most_per_address, UseLedger& ledger);
  CommandTurns(const CommandTurns&) = delete;
  CommandTurns& operator=(const CommandTurns&) = delete;
  ~CommandTurns() { close(); }

  /// The work may not throw. Dropped unrun once the turns have closed.
  void add(const std::string& address, Work work);
  /// Lets the work under way finish, and drops what still waits.
  void close();

 private:
  struct Address {
    Address(UseLedger& ledger, const std::string& key) : key(key), use(ledger, key) {}
    const std::string key;
    UseLedger::Hold use;
    std::deque<Work> waiting;
    int running = 0;
    bool in_line = false;
  };

  static constexpr UseLedger::Spent kSpent = UseLedger::Spent::kCommandSeconds;

  void serve();
  /// Puts the address in the line if it has work that it may start.
  void line_up(Address& address);
  /// Takes the address that weighs least out of the line; called with the lock held.
  Address& lightest();

  const int most_per_address_;
  UseLedger& ledger_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::unordered_map<std::string, Address> addresses_;
  /// The addresses that may start a command, in the order in which they came to.
  std::vector<Address*> line_;
  bool closed_ = false;
  std::vector<std::thread> threads_;
};

/// Where a password check stands in the queue to be hashed, beside what its address used lately.
struct Standing {
  /// The account's owner has lately given its password from this address.
  bool at_home = false;
};

/// Threads of their own for password checks, so that the checks hold up no other command, with a
/// bound on how many wait. The address that has had fewest checks on the lane lately, those
/// waiting included, goes first, as the
/// ledger weighs it when the lane chooses, then, of those that weigh as much, an owner at home,
/// then the check that came first; when the lane is full, a check that stands better takes the
/// place of the one that stands worst. So an address that checks steadily, an owner at home too,
/// falls behind a newcomer and an owner who logs in now and then.
class HashingLane {
 public:
  /// Returns what is still to be done once its place on the lane is free, such as sending a reply
  /// that would let the peer ask again at once. Neither part may throw.
  using Work = std::function<std::function<void()>()>;

  /// `most` and `most_per_address` count the checks under way too.
  HashingLane(int threads, int most, int most_per_address, UseLedger& ledger);
  HashingLane(const HashingLane&) = delete;
  HashingLane& operator=(const HashingLane&) = delete;
  ~HashingLane() { close(); }

  /// False, keeping nothing, if the address holds its most, or the lane is full of checks that
  /// stand as well or better, or it is closed. A check that loses its place to this one gets
  /// `refuse` called, which may not throw.
  bool add(const std::string& address, Standing standing, Work work, std::function<void()> refuse);
  /// Lets the work under way finish, and drops what still waits.
  void close();

 private:
  struct Place {
    Place(UseLedger& ledger, const std::string& address, Standing standing, std::uint64_t arrival,
          Work work, std::function<void()> refuse)
        : address(address),
          use(ledger, address),
          standing(standing),
          arrival(arrival),
          work(std::move(work)),
          refuse(std::move(refuse)) {}
    std::string address;
    UseLedger::Hold use;
    Standing standing;
    std::uint64_t arrival;
    Work work;
    std::function<void()> refuse;
  };
  /// Ascending: the first runs next, the last loses its place first.
  using Order = std::tuple<double, bool, std::uint64_t>;
  static constexpr UseLedger::Spent kSpent = UseLedger::Spent::kChecksOnLane;

  static Order order_of(const UseLedger::Reading& reading, const Place& place);
  /// Called with the lock held.
  bool stands_better(const Place& place, const Place& other);
  /// The waiting place that stands best, or worst; called with the lock held and places waiting.
  std::list<Place>::iterator first(bool best);
  void serve();
  void let_go(const std::string& address);

  const int most_;
  const int most_per_address_;
  UseLedger& ledger_;
  std::mutex mutex_;
  std::condition_variable ready_;
  /// In the order of arrival. A few dozen, whose order is taken afresh at each choice.
  std::list<Place> waiting_;
  std::unordered_map<std::string, int> held_by_;
  int held_ = 0;
  std::uint64_t arrivals_ = 0;
  bool closed_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace heartroom::server
