#pragma once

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
/// them counts a peer by its address, as `peer_key` gives it.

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

/// Commands from one address that run at once: enough that its reading and writing overlap the
/// database's work, and few enough that the rest of the threads are free for the others.
inline constexpr int kCommandsAtOncePerAddress = 2;

/// A few threads that run every peer's commands, in turns by address: each address with commands
/// waiting runs one in its turn, and at most `most_per_address` at once, so one address's many
/// commands wait behind those of the others rather than fill the threads and the database. Within
/// an address, in the order of arrival.
class CommandTurns {
 public:
  using Work = std::function<void()>;

  CommandTurns(int threads, int most_per_address);
  CommandTurns(const CommandTurns&) = delete;
  CommandTurns& operator=(const CommandTurns&) = delete;
  ~CommandTurns() { close(); }

  /// The work may not throw. Dropped unrun once the turns have closed.
  void add(const std::string& address, Work work);
  /// Lets the work under way finish, and drops what still waits.
  void close();

 private:
  struct Address {
    std::deque<Work> waiting;
    int running = 0;
    bool in_line = false;
  };

  void serve();
  /// Puts the address at the end of the line if it has work that it may start.
  void line_up(const std::string& key, Address& address);

  const int most_per_address_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::unordered_map<std::string, Address> addresses_;
  /// Whose turn comes next.
  std::deque<std::string> line_;
  bool closed_ = false;
  std::vector<std::thread> threads_;
};

/// Where a password check stands in the queue to be hashed.
struct Standing {
  /// The account's owner has lately given its password from this address.
  bool at_home = false;
  /// What the address has left of its allowance of password checks, asked whenever the lane
  /// chooses: an address that goes on checking stands worse, even for the checks it sent before.
  std::function<int()> turns_left = [] { return 0; };
};

/// Threads of their own for password checks, so that the checks hold up no other command, with a
/// bound on how many wait. The address that has more of its allowance left goes first, then, of
/// those that have as much, an owner at home, then the check that came first; when the lane is
/// full, a check that stands better takes the place of the one that stands worst. An owner at home
/// who checks without pause, like any other, falls behind those who check seldom.
class HashingLane {
 public:
  /// Returns what is still to be done once its place on the lane is free, such as sending a reply
  /// that would let the peer ask again at once. Neither part may throw.
  using Work = std::function<std::function<void()>()>;

  /// `most` and `most_per_address` count the checks under way too.
  HashingLane(int threads, int most, int most_per_address);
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
    std::string address;
    Standing standing;
    std::uint64_t arrival;
    Work work;
    std::function<void()> refuse;
  };
  /// Ascending: the first runs next, the last loses its place first.
  using Order = std::tuple<int, bool, std::uint64_t>;

  static Order order_of(const Place& place);
  /// The waiting place that stands best, or worst; called with the lock held and places waiting.
  std::list<Place>::iterator first(bool best);
  void serve();
  void let_go(const std::string& address);

  const int most_;
  const int most_per_address_;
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
