#include <benchmark/benchmark.h>

#include "server/model/secrets.h"

namespace heartroom {
namespace {

/// Password checks at the real cost on several threads at once, as the server's lane for hashing
/// runs them: each check's own time, and all the threads' checks a second. Each check holds
/// 64 MiB, so where the machine's memory is the limit, more threads only make each check slower.
void PasswordChecks(benchmark::State& state) {
  static server::PasswordHasher hasher(false);
  static const std::string hash = hasher.hash("opensesame");
  for (auto _ : state) benchmark::DoNotOptimize(hasher.matches("opensesame", hash));
  state.counters["checks_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PasswordChecks)->ThreadRange(1, 16)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace heartroom
