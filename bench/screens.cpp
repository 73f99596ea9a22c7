/*
 * Registers two benchmarks for each screen in one list, and a third that walks through the whole
 * list. Each starts from a Tourist, a logged-in player left on a nearly blank scene, and opens
 * screens by replacing the director's scene. Frame work times the step and the recording of a
 * frame without presenting it, building compares a first opening with a second, and memory reads
 * the process's own figures from Linux.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "bench/frames.h"
#include "core/Screens.h"
#include "entry/feedback/LYAdviceLayer.h"
#include "social/friends/LYMessageLayer.h"
#include "social/show_off/LYXiuNanChongLayer.h"
#include "story/player/LYStoryScene.h"
#include "tests/support/Journey.h"
#include "work/LYScoreScene.h"

// What the game's screens cost: to run, to build, and to keep in memory.
namespace heartroom {
namespace {

struct Screen {
  std::string name;
  std::function<Ref<Scene>()> build;
};

Screen game_screen(const char* name, int live_id) {
  return {name, [live_id] { return screens().home_game_scene(live_id); }};
}

// The order matters: Tourist opens the first entry as the hub, and building uses entries 0 and 1
// as the hub and the room.
std::vector<Screen> tour() {
  return {
      {"hub", [] { return screens().hub_scene(); }},
      {"room", [] { return screens().room_scene(); }},
      {"shop", [] { return screens().shop_scene(); }},
      {"exchange", [] { return screens().exchange_scene(); }},
      {"achievements", [] { return screens().achievements_scene(1); }},
      {"chapters", [] { return screens().chapter_list_scene(); }},
      {"story", [] { return Scene::create(LYStoryScene::create_with_story_id(80100, 1, false)); }},
      {"tasks", [] { return screens().task_list_scene(); }},
      {"score", LYScoreScene::scene},
      game_screen("sleep", 1),
      game_screen("housework", 2),
      game_screen("eating", 3),
      game_screen("bath", 4),
      game_screen("shake", 5),
      {"colour", [] { return screens().colour_game_scene(); }},
      {"neighbours", [] { return screens().neighbours_scene(); }},
      {"friends", [] { return screens().friends_scene(); }},
      {"messages", LYMessageLayer::scene},
      {"show-off", LYXiuNanChongLayer::scene},
      {"feedback", LYAdviceLayer::scene}};
}

double milliseconds_for(const Callback& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Reads the file word by word up to the label, then the number after it, which Linux gives in kB:
// 204800 gives 200. A label that is not found gives 0.
double megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// A player who has been to the neighbours and the room, so that every screen has its data.
class Tourist : public Player {
 public:
  // The bare figure is taken after one frame, before the login and the tour's screens. The closing
  // scene of one picture takes the room's place, so that a benchmark's first opening does not
  // replace a screen of the tour.
  Tourist() {
    show_frame(*this, canvas_);
    bare_megabytes = megabytes("VmRSS:");
    log_in(account_at_level(8));
    tap_picture("m_haoyou.png");
    settle();
    open(tour().front());
    wait_for_hub();
    enter_room();
    open({"blank", [] { return Scene::create(Sprite::create("pic/base/ly_coin.png")); }});
  }

  /// Up to the end of its first frame, for which its pictures are decoded and its text is set.
  void open(const Screen& screen) {
    director().replace(screen.build());
    step();
    draw();
  }
  void draw() { show_frame(*this, canvas_); }
  void record() { runtime().draw(canvas_); }

  /// What opening takes beyond an ordinary frame of that screen.
  double milliseconds_to_open(const Screen& screen) {
    // The second draw shows the same screen once more, so the difference leaves the building, the
    // step and the work of a first frame: 50 ms less 16 ms is 34 ms.
    const double with_frame = milliseconds_for([&] { open(screen); });
    return with_frame - milliseconds_for([&] { draw(); });
  }

  double bare_megabytes = 0;

 private:
  Canvas canvas_;
};

void frame_work(benchmark::State& state, const Screen& screen) {
  Tourist game;
  game.open(screen);
  game.settle();
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    times.push_back(milliseconds_for([&] {
      game.step();
      game.record();
    }));
  }
  // With 1800 times the index is 1782, so 17 frames took as long or longer.
  std::ranges::sort(times);
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

void building(benchmark::State& state, const Screen& screen) {
  Tourist game;
  for ([[maybe_unused]] auto _ : state) {
    state.counters["first_ms"] = game.milliseconds_to_open(screen);
    // Another screen comes between, or the second opening would replace the screen with itself:
    // the hub for the room, the room for the rest.
    game.open(tour().at(screen.name == "room" ? 0 : 1));
    state.counters["again_ms"] = game.milliseconds_to_open(screen);
  }
}

/// Run it alone, since the peak is the process's.
void memory(benchmark::State& state) {
  Tourist game;
  const std::vector<Screen> screens = tour();
  for ([[maybe_unused]] auto _ : state) {
    // Counting from 1 over 20 screens opens entries 1 to 19 and then 0, so the reading at change
    // 20 comes when each has been opened once, and the last one when each has been opened ten
    // times.
    for (std::size_t change = 1; change <= 200; ++change) {
      game.open(screens[change % screens.size()]);
      game.run_for(1);
      game.draw();
      if (change == 20) state.counters["after_20_MB"] = megabytes("VmRSS:");
    }
  }
  state.counters["after_200_MB"] = megabytes("VmRSS:");
  // VmHWM is the highest resident size the process has reached, so it does not fall when a screen
  // goes.
  state.counters["peak_above_bare_MB"] = megabytes("VmHWM:") - game.bare_megabytes;
}

bool register_screens() {
  constexpr int kHalfAMinute = 1800;
  for (const Screen& screen : tour()) {
    // The benchmark keeps its own copy of the screen, since the list is gone after this loop.
    benchmark::RegisterBenchmark(("frame_work/" + screen.name).c_str(), frame_work, screen)
        ->Iterations(kHalfAMinute)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("building/" + screen.name).c_str(), building, screen)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}

// Initialising this constant is what registers the screens, before main can run the benchmarks.
[[maybe_unused]] const bool kRegistered = register_screens();
BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace heartroom
