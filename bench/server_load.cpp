/*
 * Measures a whole server inside this process through clients that talk to its address. One
 * benchmark has 32 players send commands at once for three seconds and judges the slowest
 * hundredth, one sends a fixed sequence from a single thread, and one only starts and stops a
 * server. Each declares its temporary folder before its server, so that the server is gone before
 * the folder.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

#include "server/Server.h"
#include "server/store/Database.h"
#include "tests/support/WireClient.h"
#include "tests/support/folders.h"

namespace heartroom {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kPlayers = 32;
constexpr std::chrono::seconds kDuration(3);
constexpr double kTargetMs = 20;

server::ServerOptions options_for(const TemporaryFolder& data) {
  // The players all log in from one address, more of them than a household.
  constexpr server::Rate kUnlimited = {.at_once = 1'000'000, .seconds_each = 1};
  return {.data_dir = data.path(),
          .res_dir = res_folder(),
          .password_checks_per_address = kUnlimited,
          .cheap_password_hashing = true};
}

struct Measurements {
  std::vector<double> milliseconds;
  int errors = 0;
};

/// Reads and writes of every feature.
template <typename Send>
void send_round(const Send& send) {
  // One round is 18 commands, 9 without data and 9 with it. Rounds are played to their end, so
  // each command weighs the same in the times.
  for (const int command : {901, 600, 706, 913, 200, 202, 204, 206, 910}) send(command, {});
  for (const int command : {903, 300, 802}) send(command, {{"pet_id", 101}});
  for (const int command : {701, 702}) send(command, {{"pet_id", 101}, {"task_id", 1001}});
  send(400, {{"type", 0}});
  send(230, {{"ranklist_type", 2}});
  send(403, {{"other_id", "100001"}, {"type", 2}, {"content", "你好"}});
  send(1003, {{"id", 1}});
}

/// Sends without a pause.
Measurements play_until(Clock::time_point end, const WireClient& player) {
  // The clock is compared with the end between rounds only, so a player finishes the round he is
  // in after the end has passed. A command that fails is timed like the others.
  Measurements measured;
  const auto send = [&](int command, WireClient::Members data) {
    const Clock::time_point start = Clock::now();
    if (player.send(command, data).status != 0) ++measured.errors;
    measured.milliseconds.push_back(Milliseconds(Clock::now() - start).count());
  };
  while (Clock::now() < end) send_round(send);
  return measured;
}

// Makes the accounts and logs the clients in before the benchmarks start their timed loops. The
// name doubles as the password.
std::vector<WireClient> log_in_players(server::Server& server, int count = kPlayers) {
  std::vector<WireClient> players;
  for (int i = 0; i < count; ++i) {
    const std::string name = "player" + std::to_string(i);
    server.add_account({.name = name, .password = name, .level = 10, .diamonds = 1'000'000});
    players.emplace_back(server.url()).log_in(name, name);
  }
  return players;
}

Measurements play_together(const std::vector<WireClient>& players) {
  const Clock::time_point end = Clock::now() + kDuration;
  std::vector<std::future<Measurements>> running;
  running.reserve(players.size());
  for (const WireClient& player : players) {
    // Each thread gets its own copy of the client. Without std::launch::async the library could
    // put a player off until get(), when the shared end would have passed.
    running.push_back(std::async(std::launch::async, play_until, end, player));
  }
  Measurements all;
  for (auto& one : running) {
    const Measurements measured = one.get();
    std::ranges::copy(measured.milliseconds, std::back_inserter(all.milliseconds));
    all.errors += measured.errors;
  }
  // ServerLoad picks percentiles by index, which needs the times in order.
  std::ranges::sort(all.milliseconds);
  return all;
}

// The trigger goes in once the server is up and the accounts exist, as it needs the players table.
// An update that leaves 45 energy sets off another to 100, whose own new value no longer meets the
// condition.
void ServerLoad(benchmark::State& state) {
  const TemporaryFolder data;
  server::Server server(options_for(data));
  const std::vector<WireClient> players = log_in_players(server);
  // Nobody may run out of energy, however fast the machine is.
  server::Database(data / server::kDatabaseFile)
      .run_script(
          "CREATE TRIGGER tireless AFTER UPDATE ON players WHEN NEW.energy < 50 "
          "BEGIN UPDATE players SET energy = 100 WHERE id = NEW.id; END");

  Measurements all;
  for ([[maybe_unused]] auto _ : state) all = play_together(players);

  const std::size_t count = all.milliseconds.size();
  // With 50,000 times this is the one at index 49,500, with 499 after it.
  const double p99 = all.milliseconds.at(count * 99 / 100);
  // Over real time this gives the commands a second of all the players together.
  state.SetItemsProcessed(static_cast<std::int64_t>(count));
  state.counters["errors"] = all.errors;
  state.counters["p50_ms"] = all.milliseconds.at(count / 2);
  state.counters["p99_ms"] = p99;
  // 19.9 ms without errors meets the target; 20 ms, or a single error, misses it.
  state.SetLabel(all.errors == 0 && p99 < kTargetMs ? "meets its target" : "MISSES ITS TARGET");
}
// One iteration is enough, as it fills the three seconds itself.
BENCHMARK(ServerLoad)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same commands in the same order every time, for counting the server's instructions.
void ServerCommands(benchmark::State& state) {
  constexpr int kRounds = 10;
  const TemporaryFolder data;
  server::ServerOptions options = options_for(data);
  // With a fixed clock and seed, and one thread sending 10 rounds of 18 commands for each of 8
  // players, every run sends the same 1440 commands.
  options.clock = [] { return std::int64_t{1'767'000'000}; };
  options.random_seed = 1;
  server::Server server(options);
  const std::vector<WireClient> players = log_in_players(server, 8);
  int errors = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (const WireClient& player : players) {
        send_round([&](int command, WireClient::Members data) {
          if (player.send(command, data).status != 0) ++errors;
        });
      }
    }
  }
  state.counters["errors"] = errors;
}
BENCHMARK(ServerCommands)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The time takes in the folder as well as the server, and each server gets a new one.
void ServerStartAndStop(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const TemporaryFolder data;
    const server::Server server(options_for(data));
  }
}
BENCHMARK(ServerStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace heartroom
