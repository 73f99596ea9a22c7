/*
 * Checks over raw connections how requests are held, refused, answered and cut off, and which
 * password checks have to wait for the hashing thread. The first fixture restarts a whole server
 * with other limits; the other two run a bare HttpListener with a handler of their own, on a port
 * that the system picks. One of those keeps its answers behind a gate, so a test can look at what
 * is waiting before it calls open_gate(). Two tests ask a Game directly, with no connection at
 * all. Real time is measured here, with kPatience as the slack for a slow machine.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/Game.h"
#include "server/wire/HttpListener.h"
#include "tests/server/Peer.h"
#include "tests/server/ServerTest.h"

namespace heartroom::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::StartsWith;

/// A listener's limits, small enough for a test to reach, with one thread for hashing.
HttpLimits small_limits(std::chrono::milliseconds deadline, int connections_per_address,
                        int hashing_room = 1, int hashing_room_per_address = 1) {
  // The total of 32 lies above what these tests open at once, so the bounds passed in are the ones
  // they meet. With a single hashing thread, one check at the gate keeps the others waiting.
  return {.deadline = deadline,
          .sending_deadline = deadline,
          .connections_per_address = connections_per_address,
          .connections = 32,
          .longest_body = 1024,
          .hashing_threads = 1,
          .hashing_room = hashing_room,
          .hashing_room_per_address = hashing_room_per_address};
}

/// Two ways to hold a connection: the header or the body never ends. Each tick adds a byte.
const struct {
  const char* name;
  // Both openings can grow by any number of plain letters without becoming whole: the first stops
  // inside a header's value, the second has announced 10000 bytes of body.
  std::string opening;
} kStalls[] = {
    {"header", "POST /game HTTP/1.1\r\nHost: peer\r\nX-Slow: "},
    {"body", "POST /game HTTP/1.1\r\nHost: peer\r\nContent-Length: 10000\r\n\r\ncmd_id="},
};

class Peers : public ServerTest {
 protected:
  void restart(std::chrono::milliseconds deadline, int connections_per_address = 128,
               int connections = ServerOptions{}.connections) {
    ServerOptions changed = options();
    changed.request_deadline = deadline;
    changed.connections_per_address = connections_per_address;
    changed.connections = connections;
    server.reset();
    server.emplace(changed);
  }

  // The two kinds take turns: a count of 4 gives header, body, header, body. A connection lasts as
  // long as its Peer, so the caller has to keep the vector.
  std::vector<Peer> stall(int count, const char* from = "127.0.0.1") const {
    std::vector<Peer> stalled;
    for (int i = 0; i < count; ++i) {
      stalled.emplace_back(server->url(), from).send(kStalls[i % std::size(kStalls)].opening);
    }
    return stalled;
  }
};

TEST_F(Peers, StalledPeersDelayNobody) {
  const WireClient player = join();
  const std::vector<Peer> stalled = stall(64);
  // Each peer gets a byte every 100 ms, so the server has 64 connections that stay busy and never
  // finish a request.
  std::jthread trickling([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (const Peer& peer : stalled) peer.send("a");
      std::this_thread::sleep_for(100ms);
    }
  });
  for (int request = 0; request < 5; ++request) {
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(player.send(901).status, 0);
    EXPECT_LT(Clock::now() - start, 500ms);
  }
  // Assigning an empty jthread asks the old one to stop and joins it, so nothing is sent any more
  // while the connections are looked at.
  trickling = {};
  for (const Peer& peer : stalled) EXPECT_FALSE(peer.closed_within(0ms)) << "gone before the end";
}

/// A listener whose password checks wait, on one thread, until the test opens the gate. So do the
/// commands from the address that it holds, if any; requests for /game are answered at once.
class Lane : public testing::Test {
 protected:
  // A test that ends early may leave the gate shut; handlers would then wait for ever and the
  // listener could not finish.
  ~Lane() override { open_gate(); }

  void start(int most, int most_per_address, std::string held_address = "") {
    held_address_ = std::move(held_address);
    listener.emplace("127.0.0.1", 0, small_limits(kPatience, 8, most, most_per_address));
    url = "http://127.0.0.1:" + std::to_string(listener->port()) + "/select";
    listener->start([this](const HttpRequest& request) {
      // Counted before any waiting, so commands_run includes those that stand at the gate.
      ++commands_run;
      if (request.path == "/game") return HttpAnswer{.reply = {.status = 204}};
      // A held address waits inside the command itself and so keeps one of the threads for
      // commands busy, unlike the answer below, which returns at once.
      if (request.peer_address == held_address_) {
        wait_for_gate();
        return HttpAnswer{.reply = {.status = 200}};
      }
      // The reply is what the peer gets if the hashing lane has no room, and later is what the
      // lane's thread runs if it has. A peer's status therefore tells its fate: 503 for refused,
      // 200 for hashed.
      return HttpAnswer{.reply = {.status = 503}, .later = [this] {
                          wait_for_gate();
                          return HttpReply{.status = 200};
                        }};
    });
  }

  /// Whether the handler has run `count` times, waiting for it a while.
  bool commands_run_soon(int count) const {
    for (const Clock::time_point end = Clock::now() + kPatience;
         commands_run < count && Clock::now() < end;) {
      std::this_thread::sleep_for(10ms);
    }
    // Equality, not at least: a command more than expected is a failure too.
    return commands_run == count;
  }

  void wait_for_gate() {
    std::unique_lock lock(mutex_);
    // The condition is tested under the lock, so a gate opened before the wait begins is not
    // missed. It never shuts again, and opening it twice does no harm.
    opened_.wait(lock, [this] { return is_open_; });
  }

  void open_gate() {
    const std::scoped_lock lock(mutex_);
    is_open_ = true;
    opened_.notify_all();
  }

  /// Sends one request from each address. Once `refused` of them have been refused, the gate
  /// opens, and the rest are answered. Gives the address and the HTTP status of each.
  std::vector<std::pair<std::string, int>> fates(const std::vector<std::string>& addresses,
                                                 int refused) {
    std::vector<Peer> peers;
    for (const std::string& from : addresses) {
      peers.emplace_back(url, from.c_str()).send(post(kSelection));
    }
    std::vector<std::string> replies(peers.size());
    const Clock::time_point end = Clock::now() + kPatience;
    // Which request will be refused is not known beforehand, so all are polled in turn. The size
    // serves as the test: a reply that is not empty counts as one.
    while (std::ranges::count_if(replies, &std::string::size) < refused && Clock::now() < end) {
      for (std::size_t i = 0; i < peers.size(); ++i) {
        if (replies[i].empty()) replies[i] = peers[i].receive(10ms);
      }
    }
    // Opened even when too few refusals came in time, so that the test fails on the statuses and
    // does not hang.
    open_gate();
    std::vector<std::pair<std::string, int>> statuses;
    for (std::size_t i = 0; i < peers.size(); ++i) {
      if (replies[i].empty()) replies[i] = peers[i].reply().value_or("");
      // The status follows the nine characters of the protocol and its space, so "HTTP/1.1 503"
      // gives 503; a connection closed without a reply gives 0.
      statuses.emplace_back(addresses[i], replies[i].starts_with("HTTP/1.1 ")
                                              ? std::stoi(replies[i].substr(9, 3))
                                              : 0);
    }
    return statuses;
  }

  std::optional<HttpListener> listener;
  std::string url;
  std::atomic<int> commands_run = 0;

 private:
  std::string held_address_;
  std::mutex mutex_;
  std::condition_variable opened_;
  bool is_open_ = false;
};

TEST_F(Lane, HoldsSoManyFromOneAddressAndRefusesTheNextAtOnce) {
  start(3, 2);
  using testing::Pair;
  // The room of three is not full when the first address is refused its third check, and the other
  // address gets that last place. The order of arrival is open, so the pairs are compared without
  // order.
  EXPECT_THAT(fates({"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.2"}, 1),
              testing::UnorderedElementsAre(Pair("127.0.0.1", 200), Pair("127.0.0.1", 200),
                                            Pair("127.0.0.1", 503), Pair("127.0.0.2", 200)));
}

TEST_F(Lane, HoldsSoManyInAllAndRefusesTheNextAtOnce) {
  start(3, 3);
  const auto statuses = fates({"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"}, 1);
  // One check runs at the gate and two wait behind it. The fourth is refused, so the running check
  // counts towards the room of three.
  EXPECT_EQ(std::ranges::count(statuses, 503, &std::pair<std::string, int>::second), 1);
  EXPECT_EQ(std::ranges::count(statuses, 200, &std::pair<std::string, int>::second), 3);
}

TEST_F(Lane, ChecksWaitingToHashHoldUpNoOtherCommand) {
  start(16, 4);
  // More of them than the listener has threads for commands, from four addresses, each within its
  // bound on the lane.
  std::vector<Peer> checks;
  for (int i = 0; i < 12; ++i) {
    const std::string from = "127.0.0." + std::to_string(1 + i % 4);
    checks.emplace_back(url, from.c_str()).send(post(kSelection));
  }
  // All twelve handlers have returned although the gate is shut, as each left its wait to the
  // lane. Three checks from each of four addresses stay below the bounds of 4 and 16.
  ASSERT_TRUE(commands_run_soon(12));
  const Peer other(url, "127.0.0.5");
  other.send("POST /game HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
  EXPECT_THAT(other.reply(), testing::Optional(StartsWith("HTTP/1.1 204")));
  for (const Peer& check : checks) EXPECT_EQ(check.receive(0ms), "") << "still waiting to hash";
  open_gate();
  for (const Peer& check : checks) {
    EXPECT_THAT(check.reply(), testing::Optional(StartsWith("HTTP/1.1 200")));
  }
}

TEST_F(Lane, AnAddressWaitsItsTurnAndCommandsOfPeersThatHaveGoneAreDroppedUnrun) {
  start(4, 4, "127.0.0.1");
  const auto sent = [this](const char* from) {
    Peer peer(url, from);
    peer.send(post(kSelection));
    return peer;
  };
  std::vector<Peer> running;
  for (int i = 0; i < kCommandsAtOncePerAddress; ++i) running.push_back(sent("127.0.0.1"));
  ASSERT_TRUE(commands_run_soon(kCommandsAtOncePerAddress));
  std::vector<std::optional<Peer>> waiting;
  for (int i = 0; i < 3; ++i) waiting.emplace_back(sent("127.0.0.1"));
  const Peer elsewhere(url, "127.0.0.2");
  elsewhere.send("POST /game HTTP/1.1\r\nContent-Length: 0\r\n\r\n");
  EXPECT_THAT(elsewhere.reply(), testing::Optional(StartsWith("HTTP/1.1 204")))
      << "another address's command runs while the first one's wait";
  // The one more is the command from the other address; the handler has not been called for the
  // three that wait.
  EXPECT_EQ(commands_run, kCommandsAtOncePerAddress + 1);

  waiting[0].reset();
  waiting[1].reset();
  // Time for the listener to see them go, which it does at once, however busy the machine.
  std::this_thread::sleep_for(500ms);
  open_gate();
  for (const Peer& peer : running)
    EXPECT_THAT(peer.reply(), testing::Optional(StartsWith("HTTP/1.1 200")));
  EXPECT_THAT(waiting[2]->reply(), testing::Optional(StartsWith("HTTP/1.1 200")));
  // Of the three that waited, only the one whose peer stayed has run, besides the command from the
  // other address.
  EXPECT_EQ(commands_run, kCommandsAtOncePerAddress + 2)
      << "the two that nobody waits for any more were dropped";
}

/// A listener that lets an address hold one connection and answers a request for /long with as
/// many bytes as its body asks for, any other as the server refuses a selection.
class LongReplies : public testing::Test {
 protected:
  static constexpr auto kDeadline = 2s;
  /// One that the kernel takes whole from the listener, and one that it has no room for.
  static constexpr std::size_t kLengths[] = {std::size_t{256} << 10, std::size_t{16} << 20};

  LongReplies() {
    // One connection per address makes a held place visible: the next connection from there is
    // turned away. The deadline covers sending as well as receiving.
    listener.emplace("127.0.0.1", 0, small_limits(kDeadline, 1));
    url = "http://127.0.0.1:" + std::to_string(listener->port()) + "/select";
    listener->start([](const HttpRequest& request) {
      if (request.path == "/long") {
        return HttpAnswer{
            .reply = {.status = 200, .body = std::string(std::stoul(request.body), 'x')}};
      }
      return HttpAnswer{
          .reply = {.status = 200, .content_type = "application/json", .body = kRefused}};
    });
  }

  Peer asking_for(std::size_t length, const char* from = "127.0.0.1") const {
    const std::string body = std::to_string(length);
    Peer peer(url, from);
    peer.send("POST /long HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
              body);
    return peer;
  }

  static std::string reply_of(std::size_t length) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(length) +
           "\r\n\r\n" + std::string(length, 'x');
  }

  std::optional<HttpListener> listener;
  std::string url;
};

TEST_F(LongReplies, ArriveWhole) {
  for (const std::size_t length : kLengths) {
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of reply.
    EXPECT_TRUE(asking_for(length).reply() == reply_of(length)) << length;
  }
}

TEST_F(LongReplies, AnUnreadOneKeepsItsPlaceUntilTheDeadlineResetsIt) {
  // An address for each, as a place is given back only once its reply has gone.
  const char* const from[] = {"127.0.0.3", "127.0.0.4"};
  for (std::size_t i = 0; i < std::size(kLengths); ++i) {
    const Peer unread = asking_for(kLengths[i], from[i]);
    // Reads the beginning of the reply and then no more. Even the shorter one, which the listener
    // has handed over whole, keeps its place while the peer has not taken it.
    ASSERT_THAT(unread.receive(kPatience), StartsWith("HTTP/1.1 200")) << kLengths[i];
    const Peer second(url, from[i]);
    second.send(post(kSelection));
    EXPECT_EQ(second.reply(), "") << kLengths[i] << ": another from the address";
    const Peer elsewhere(url, "127.0.0.2");
    elsewhere.send(post(kSelection));
    EXPECT_EQ(elsewhere.reply(), kAnswered) << kLengths[i] << ": from another address";
    EXPECT_TRUE(unread.reset_within(kDeadline + kPatience)) << kLengths[i];
    EXPECT_TRUE(answered_soon(url, from[i])) << kLengths[i] << ": once it has been reset";
  }
}

TEST_F(Peers, CommandsThatHashComeBackWithTheRefusalForAFullLane) {
  Game game(options());
  const Route route{.peer_address = "127.0.0.2"};
  const auto body = [](int command) {
    return "cmd_id=" + std::to_string(command) +
           "&session_id=&user_id=0&data={\"account\":\"nobody1\",\"password\":\"secret\"}";
  };
  const Game::Answer login = game.answer(body(907), route);
  // The body is the refusal to send if the lane is full, and later() gives the real outcome, here
  // 1007 for an unknown account. The caller sends one or the other.
  EXPECT_EQ(login.body, "{\"cmd_id\":907,\"status\":1111}");
  ASSERT_TRUE(login.later);
  EXPECT_EQ(login.later(), "{\"cmd_id\":907,\"status\":1007}");
  EXPECT_TRUE(game.answer(body(906), route).later);
  const Game::Answer guest = game.answer(body(908), route);
  // A guest's login hashes no password, so its answer is complete at once.
  EXPECT_FALSE(guest.later);
  EXPECT_EQ(guest.body, "{\"cmd_id\":908,\"result\":null,\"status\":0}");
}

TEST_F(Peers, ChecksThatHashKnowWhetherTheOwnerIsAtHome) {
  Game game(options());
  game.add_account({.name = "owner1", .password = kPassword});
  const auto check_from = [&](const char* address) {
    return game.answer(
        "cmd_id=907&session_id=&user_id=0&data={\"account\":\"owner1\","
        "\"password\":\"" +
            std::string(kPassword) + "\"}",
        {.peer_address = address});
  };
  const Game::Answer first = check_from("127.0.0.2");
  EXPECT_FALSE(first.standing.at_home);
  // Only running the check makes the address one of the owner's places. The standing is settled
  // when answer() returns, before later() runs, so this line has to come before the next question
  // from the same address.
  EXPECT_EQ(first.later(), "{\"cmd_id\":907,\"result\":null,\"status\":0}");
  EXPECT_TRUE(check_from("127.0.0.2").standing.at_home);
  EXPECT_FALSE(check_from("127.0.0.3").standing.at_home);
}

TEST_F(Peers, DeadlineClosesRequestsTooSlowToArrive) {
  constexpr auto kDeadline = 2s;
  restart(kDeadline);
  const Clock::time_point start = Clock::now();
  const std::vector<Peer> stalled = stall(std::size(kStalls));

  // Slow, but whole in time.
  const Peer patient(server->url());
  const std::string request = post(kSelection);
  // Pieces of 20 bytes, 10 ms apart, come to far less than the two seconds, so a request in many
  // parts is served as long as it is whole in time.
  for (std::size_t at = 0; at < request.size(); at += 20) {
    patient.send(std::string_view(request).substr(at, 20));
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(patient.reply(), kAnswered);

  std::vector<std::optional<Clock::duration>> closed_after(stalled.size());
  const auto all_closed = [&] {
    return std::ranges::all_of(closed_after, &std::optional<Clock::duration>::has_value);
  };
  while (Clock::now() < start + kDeadline + kPatience && !all_closed()) {
    for (std::size_t i = 0; i < stalled.size(); ++i) {
      if (closed_after[i]) continue;
      // The byte sent in each round shows that the deadline runs from the start of the request: if
      // each byte renewed it, these connections would never close.
      stalled[i].send("a");
      if (stalled[i].closed_within(50ms)) closed_after[i] = Clock::now() - start;
    }
  }
  for (std::size_t i = 0; i < stalled.size(); ++i) {
    ASSERT_TRUE(closed_after[i]) << kStalls[i].name;
    EXPECT_GE(*closed_after[i], kDeadline) << kStalls[i].name;
  }
}

TEST_F(Peers, CapsCloseAConnectionAtOnce) {
  // Long enough that any closing below is the caps' doing.
  restart(60s, 4);
  std::string lines;
  // With the host and the length, 64.
  for (int line = 0; line < 62; ++line) lines += "X-Line: " + std::to_string(line) + "\r\n";
  // An empty reply stands for a connection closed without an answer. The last row never ends its
  // header line, so the cap has to act on what has arrived without waiting for the rest.
  const struct {
    const char* name;
    std::string sent;
    std::string reply;
  } cases[] = {
      {"64 header lines", post(kSelection, lines), kAnswered},
      {"65 header lines", post(kSelection, lines + "X-Line: 62\r\n"), ""},
      {"a header near 8 KiB", post(kSelection, "X-Long: " + std::string(7900, 'a') + "\r\n"),
       kAnswered},
      {"a header past 8 KiB, unfinished",
       "POST /game HTTP/1.1\r\nX-Long: " + std::string(8300, 'a'), ""},
  };
  for (const auto& [name, sent, reply] : cases) {
    const Peer peer(server->url());
    peer.send(sent);
    EXPECT_EQ(peer.reply(), reply) << name;
  }

  // Afresh, as the server may not yet have let the connections above go when their peers see them
  // closed.
  restart(60s, 4);
  std::vector<Peer> held = stall(4);
  // This peer sends nothing and still sees the connection end: the cap acts on the connection,
  // before any request.
  EXPECT_EQ(Peer(server->url()).reply(), "") << "a fifth connection from one address";
  const Peer elsewhere(server->url(), "127.0.0.2");
  elsewhere.send(post(kSelection));
  EXPECT_EQ(elsewhere.reply(), kAnswered) << "from another address";
  for (const Peer& peer : held) EXPECT_FALSE(peer.closed_within(0ms));

  held.pop_back();
  EXPECT_TRUE(answered_soon(server->url())) << "once one of the four has gone";
}

TEST_F(Peers, PastTheTotalCapAnAddressTakesThePlaceOfTheOldestIdleOfOneThatHoldsTwoMore) {
  // A newcomer takes a place only from an address that holds at least two connections more than
  // its own does, and then the oldest of them. In the first row it holds none and another holds
  // two, so index 0 goes; in the second it holds one against three, so index 1 goes. In the third
  // nobody holds more than one, in the fourth the newcomer holds the most itself, and in the fifth
  // it is two against two, so the newcomer is turned away. Connections are opened in the order
  // listed, which makes the index their age.
  const struct {
    std::vector<const char*> held;
    const char* from;
    /// The held connection that gives its place, if any.
    std::optional<std::size_t> taken;
  } cases[] = {
      {{"127.0.0.3", "127.0.0.1", "127.0.0.2", "127.0.0.3"}, "127.0.0.4", 0},
      {{"127.0.0.1", "127.0.0.3", "127.0.0.3", "127.0.0.3"}, "127.0.0.1", 1},
      {{"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"}, "127.0.0.5", std::nullopt},
      {{"127.0.0.3", "127.0.0.1", "127.0.0.2", "127.0.0.3"}, "127.0.0.3", std::nullopt},
      {{"127.0.0.3", "127.0.0.3", "127.0.0.1", "127.0.0.1"}, "127.0.0.1", std::nullopt},
  };
  for (const auto& [addresses, from, taken] : cases) {
    // Long enough that any closing below is the cap's doing, and far from the cap per address.
    restart(60s, 128, 4);
    std::vector<Peer> held;
    for (const char* holder : addresses) {
      held.emplace_back(server->url(), holder).send(kStalls[0].opening);
    }
    const Peer fifth(server->url(), from);
    fifth.send(post(kSelection));
    EXPECT_EQ(fifth.reply(), taken ? kAnswered : "") << "from " << from;
    for (std::size_t i = 0; i < held.size(); ++i) {
      // An empty optional equals no index, so in the rows where nothing is taken every held
      // connection must still be open.
      EXPECT_EQ(held[i].closed_within(i == taken ? kPatience : 0ms), i == taken) << from << i;
    }
  }
}

TEST_F(Peers, RepliesAsTheGameAndOtherClientsExpect) {
  // The selection is 44 bytes long; in the chunked row it comes as 4 and then 28 in hexadecimal,
  // which is 40. The body that is too long is refused on its announced length, since none of it is
  // sent.
  const struct {
    const char* name;
    std::string sent;
    std::string reply;
  } cases[] = {
      {"no host", "POST /select HTTP/1.0\r\nContent-Length: 44\r\n\r\n" + kSelection, kAnswered},
      {"a query", "POST /game?x=1 HTTP/1.1\r\nContent-Length: 44\r\n\r\n" + kSelection, kAnswered},
      {"chunks",
       "POST /select HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\ncmd_\r\n28\r\n" +
           kSelection.substr(4) + "\r\n0\r\n\r\n",
       kAnswered},
      {"another path", "POST /other HTTP/1.1\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
      {"a GET", "GET /select HTTP/1.1\r\n\r\n",
       "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
      {"a multipart form", post("--x--", "Content-Type: multipart/form-data; boundary=x\r\n"),
       "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
      {"nonsense", "nonsense\r\n\r\n",
       "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
      {"too long a body", "POST /select HTTP/1.1\r\nContent-Length: 16385\r\n\r\n",
       "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
  };
  for (const auto& [name, sent, reply] : cases) {
    const Peer peer(server->url());
    peer.send(sent);
    EXPECT_EQ(peer.reply(), reply) << name;
  }

  // A client that asks leave to send its body gets it before it sends a byte of it.
  const Peer asking(server->url());
  const std::string request = post(kSelection, "Expect: 100-continue\r\n");
  // Splits the request just before its body, so the first part ends with the blank line that
  // closes the headers.
  const std::size_t body_start = request.size() - kSelection.size();
  asking.send(request.substr(0, body_start));
  EXPECT_EQ(asking.receive(kPatience), "HTTP/1.1 100 Continue\r\n\r\n");
  asking.send(request.substr(body_start));
  EXPECT_EQ(asking.reply(), kAnswered);
}

}  // namespace
}  // namespace heartroom::server
