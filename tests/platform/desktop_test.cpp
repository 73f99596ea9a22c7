// The desktop's side, fed with the events that SDL would send.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/desktop/EventRouter.h"
#include "platform/desktop/Window.h"
#include "platform/render/Canvas.h"
#include "platform/ui/TextField.h"
#include "tests/platform/Probe.h"

namespace heartroom {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Opens the driver's window, and finds it by the event that announces it.
SDL_Window* open_window(StageDriver& driver) {
  // Asking for the window opens it, which queues a window event. The loop below drops what comes
  // before that event, whose windowID then leads to the SDL window.
  driver.window();
  SDL_Event event{};
  while (SDL_PollEvent(&event) && event.type != SDL_WINDOWEVENT) continue;
  return SDL_GetWindowFromID(event.window.windowID);
}

class Desktop : public PlatformTest {
 protected:
  Desktop() { present(); }

  void present() {
    Canvas canvas;
    driver.runtime().draw(canvas);
    driver.window().present(canvas);
    router.poll();
  }

  // The event goes through SDL's own queue, behind those already waiting, and the router has
  // polled by the time this returns.
  void send(SDL_Event event) {
    SDL_PushEvent(&event);
    router.poll();
  }
  /// Places are in the window's pixels, from its top left corner.
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    send({.button = {.type = type, .windowID = id(), .button = button, .x = x, .y = y}});
  }
  void move_mouse(int x, int y) {
    send({.motion = {.type = SDL_MOUSEMOTION, .windowID = id(), .x = x, .y = y}});
  }
  void key(SDL_Keycode key, Uint32 type = SDL_KEYDOWN, bool repeated = false) {
    send({.key = {.type = type, .repeat = repeated, .keysym = {.sym = key}}});
  }
  void window_event(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
  void compose(const char* text) {
    // The receiver of this kind of event frees its text with SDL_free, so it must be given a copy
    // from SDL's allocator.
    send({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(text)}});
  }
  void commit(const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // The text of this event is a small fixed array, so a long string would be cut short; texts
    // given to commit have to be brief.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    send(event);
  }

  Probe* listener() {
    Probe* node = driver.show(probe("a"));
    node->set_touch_enabled(true);
    node->set_back_enabled(true);
    node->set_tilt_enabled(true);
    // Throws away the "enter" noted when the probe was shown, so a test starts with an empty
    // journal.
    events();
    return node;
  }
  TextField* attached_field() {
    TextField* field = driver.show(TextField::create("名字", {.size = 30}), {.at = centre()});
    field->attach();
    router.poll();
    return field;
  }
  Uint32 id() const { return SDL_GetWindowID(window); }

  // Has to stay above the router, which is built from this window's renderer.
  SDL_Window* window = open_window(driver);
  EventRouter router{driver.runtime(), SDL_GetRenderer(window), noting("dropped")};
};

TEST_F(Desktop, ClicksFollowTheLetterboxEvenAfterACrossFadeAndItsBarsAreDead) {
  // Half the design size, with a bar of 340 pixels at either side.
  SDL_SetWindowSize(window, 1000, 568);
  director().replace(Scene::create(), Transition::cross_fade(0.1f));
  driver.step(3);
  present();
  driver.settle();
  const Probe* node = listener();

  mouse(SDL_MOUSEBUTTONDOWN, 330, 100);
  mouse(SDL_MOUSEBUTTONUP, 330, 100);
  mouse(SDL_MOUSEBUTTONDOWN, 390, 100, SDL_BUTTON_RIGHT);
  EXPECT_THAT(events(), IsEmpty());
  mouse(SDL_MOUSEBUTTONDOWN, 390, 100);
  // The picture starts at x 340 at half size, so 390 becomes (390 - 340) * 2 = 100. Heights count
  // from the bottom: 100 pixels from the top are 200 units, and 1136 - 200 = 936.
  EXPECT_EQ(node->touched_at, Point(100, 936));
}

TEST_F(Desktop, ATremorIsNoMoveAndTheReleaseAlwaysArrives) {
  listener();
  // The first ending releases the button far outside the window; the other two send no release at
  // all, yet the touch has to end just the same.
  const Callback endings[] = {[&] { mouse(SDL_MOUSEBUTTONUP, -50, 5000); },
                              [&] { window_event(SDL_WINDOWEVENT_FOCUS_LOST); },
                              [&] { window_event(SDL_WINDOWEVENT_MINIMIZED); }};
  for (const Callback& end : endings) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    // Two pixels across and one down is still a tremor, so only the next, long move is reported.
    // The move after the end belongs to no touch and must leave no trace.
    move_mouse(102, 101);
    move_mouse(-50, 5000);
    end();
    move_mouse(200, 200);
    EXPECT_THAT(events(), ElementsAre("a began", "a moved", "a ended"));
  }
  // The last ending minimised the window, which put the runtime in the background.
  EXPECT_TRUE(driver.runtime().is_in_background());
  window_event(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(driver.runtime().is_in_background());
}

TEST_F(Desktop, KeysGoBackTiltAndShakeUntilTheFocusIsLost) {
  const Probe* node = listener();
  const auto next_reading = [&] {
    router.advance();
    router.advance();
    return node->readings.back();
  };
  key(SDLK_ESCAPE);
  key(SDLK_ESCAPE, SDL_KEYDOWN, true);
  EXPECT_THAT(events(), ElementsAre("a back"));

  key(SDLK_LEFT);
  EXPECT_LT(next_reading(), 0);
  key(SDLK_LEFT, SDL_KEYUP);
  key(SDLK_RIGHT);
  EXPECT_GT(next_reading(), 0);
  // The right key is still down and its release may go to another window, so losing the focus has
  // to let go of it, or the tilt would stay on.
  window_event(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(next_reading(), 0);
  key(SDLK_SPACE);
  // While space is held the reading swings from side to side; samples two steps apart catch one
  // swing each way.
  EXPECT_GT(next_reading(), 1.1f);
  EXPECT_LT(next_reading(), -1.1f);
}

TEST_F(Desktop, ACompositionShowsItsEndInTheWindowAndKeepsTheEditingKeysToItself) {
  // Wider than the window, even with the field's text centred around it.
  constexpr char kPhrase[] = "今天天氣很好我們一起去公園散步吧然後再去吃點心好嗎";
  listener();
  const TextField* field = attached_field();
  commit("小安");
  compose(kPhrase);
  // The right end of the text lies on the window's edge, so what was typed last stays in view and
  // the beginning runs off on the left.
  EXPECT_NEAR(driver.wait_for_text(kPhrase).window_bounds().right(), window_size().width, 0.01);
  for (const SDL_Keycode editing_key : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_ESCAPE}) key(editing_key);

  commit("今天");
  key(SDLK_BACKSPACE);
  // The editing keys pressed during the composition have changed nothing. The commit then takes
  // the composition's place, giving 小安今天, and one backspace removes a whole character, not a byte.
  EXPECT_THAT(driver.texts(), ElementsAre("小安今"));
  key(SDLK_ESCAPE);
  EXPECT_FALSE(field->is_attached());
  EXPECT_FALSE(SDL_IsTextInputActive());
  // Escape only closed the field; the layer behind it must not hear of it as a back press.
  EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Desktop, ACompositionStaysInItsFieldRatherThanFollowToTheNextOne) {
  const TextField* first = attached_field();
  compose("ㄋㄧˇ");
  // Attaching the second field ends the composition in the first, which keeps it as plain text.
  const TextField* next = attached_field();
  EXPECT_EQ(first->text(), "ㄋㄧˇ");
  EXPECT_EQ(next->text(), "");
  // Letting go of the first field must not switch off the text input that the second one needs.
  EXPECT_TRUE(SDL_IsTextInputActive());
  key(SDLK_RETURN);
  EXPECT_FALSE(next->is_attached());
}

/// Counts how often it is drawn.
class Drawn : public Node {
 public:
  int times = 0;

 private:
  void draw(Canvas&) override { ++times; }
};

// Counts only the time this thread spends computing. Time asleep is left out, which is how the
// caller tells a waiting loop from a spinning one.
std::chrono::duration<double> processor_time_of_this_thread() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

TEST_F(Desktop, AMinimisedWindowRunsNoFramesAndSleepsUntilItIsClosed) {
  constexpr auto kMinimised = 400ms;
  const Drawn* drawn = driver.show(make<Drawn>());
  int steps = 0;
  running_scene()->every(0, [&] { ++steps; });
  window_event(SDL_WINDOWEVENT_MINIMIZED);
  // The loop below holds this thread until it is told to quit, so the event has to be pushed from
  // another one.
  std::thread closer([&] {
    std::this_thread::sleep_for(kMinimised);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  const auto busy_before = processor_time_of_this_thread();
  driver.window().run(driver.runtime(), nullptr);
  const auto busy = processor_time_of_this_thread() - busy_before;
  closer.join();
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(drawn->times, 0);
  // A loop that kept polling would use close to the full 400 ms of processor time; less than 100
  // ms shows that it slept.
  EXPECT_LT(busy, kMinimised / 4);
}

TEST_F(Desktop, TheLoopNeverRunsAheadOfTheClockNorRacesThroughAStall) {
  constexpr int kSteps = 20;
  constexpr int kMostStepsCaughtUp = 5;
  int steps = 0;
  Clock::time_point stall_end;
  running_scene()->every(0, [&] {
    // Only the first step stalls. Its 500 ms are worth about 31 steps of 16 ms, more than the
    // whole test takes, so a loop that made up for all of them would rush through to the end.
    if (steps == 0) {
      std::this_thread::sleep_for(500ms);
      stall_end = Clock::now();
    }
    if (++steps == kSteps) send({.type = SDL_QUIT});
  });
  driver.window().run(driver.runtime(), nullptr);
  // Twice five steps are allowed to come early, which leaves 20 - 10 = 10 steps that have to take
  // their 16 ms each, 160 ms in all.
  EXPECT_GE(Clock::now() - stall_end, (kSteps - 2 * kMostStepsCaughtUp) * 16ms);
}

TEST(DesignSize, TakesTheWindowsShapeAtStartBetweenNarrowAndWide) {
  // The height stays 1136 and the width follows the window's shape, held between 640 and 852. For
  // 540 by 960 the shape gives 639, which is raised to 640; for 1920 by 1080 it gives about 2019,
  // which is cut to 852.
  const struct {
    Size window;
    float design_width;
  } cases[] = {{{540, 960}, 640},
               {{480, 1136}, 640},
               {{720, 1136}, 720},
               {{900, 1136}, 852},
               {{1920, 1080}, 852}};
  const TemporaryFolder folder;
  for (const auto& [window, design_width] : cases) {
    SCOPED_TRACE(window.width);
    // Each row starts a runtime of its own, because the window's shape is taken at the start.
    const Runtime runtime({folder.path(), folder.path(), window});
    director().set_design_size({640, 1136});
    EXPECT_EQ(window_size(), Size(design_width, 1136));
  }
}

}  // namespace
}  // namespace heartroom
