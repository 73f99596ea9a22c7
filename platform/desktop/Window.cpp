/*
 * Opens the desktop window with its drawing device and runs the loop that ties input, logic and
 * drawing together. A pass of the loop sleeps until a step is due, polls events, runs the steps
 * that have fallen due, then records and presents one frame. While the runtime is in the
 * background the loop sleeps on events instead and no steps run.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>

#include "platform/Runtime.h"
#include "platform/base/Owned.h"
#include "platform/base/QuietStandardError.h"
#include "platform/desktop/EventRouter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Typeface.h"
#include "platform/scene/Director.h"

namespace stage {
namespace {

using Clock = std::chrono::steady_clock;

// Converted to the clock's ticks before the division, because a whole second divided by 60 would
// be zero seconds.
constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / 60;
// After a stall of a second, `run` moves the next step to four frames before now, so the steps at
// -4, -3, -2, -1 and 0 frames run: five in all.
constexpr int kMostStepsBetweenDraws = 5;
constexpr float kShareOfDisplayHeight = 0.92f;

// Call it straight after the SDL call that failed, before another one replaces the error text.
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Keeps SDL's video running.
struct Video {
  explicit Video(bool offscreen) {
    // The override priority wins even over a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Offscreen, an interrupt keeps its default action and ends the process, instead of becoming a
    // quit event that somebody has to poll for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this a long composition comes in pieces, each of which replaces the one before.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display is available");
    // With no display SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      // A destructor does not run for an object whose constructor throws, so SDL is shut down
      // here.
      SDL_Quit();
      throw std::runtime_error("no display is available");
    }
  }
  ~Video() { SDL_Quit(); }
};

// A 640 by 1136 shape on a usable area of 1920 by 1080 is scaled by min(993.6 / 1136, 1920 / 640),
// about 0.875, and opens at 559 by 993. If the display cannot be measured the shape is used
// unscaled.
Size fitted_to_display(Size shape) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return shape;
  return shape * std::min(static_cast<float>(usable.h) * kShareOfDisplayHeight / shape.height,
                          static_cast<float>(usable.w) / shape.width);
}

SDL_Window* open_window(const WindowOptions& options) {
  const Size size = options.size ? *options.size : fitted_to_display(options.shape);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.width), static_cast<int>(size.height),
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) fail("cannot open a window");
  return window;
}

SDL_Renderer* open_device(SDL_Window* window, bool offscreen) {
  SDL_Renderer* device = SDL_CreateRenderer(window, -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
  if (!device) fail("cannot draw in the window");
  // Shown only now, since creating a renderer can rebuild the window.
  SDL_ShowWindow(window);
  return device;
}

}  // namespace

// The order of the members matters: each is built from those above it, and they are destroyed from
// the last to the first, so SDL shuts down after everything that uses it.
struct Window::Parts {
  explicit Parts(const WindowOptions& options)
      : video(options.offscreen),
        window(open_window(options)),
        device(open_device(window.get(), options.offscreen)),
        renderer(device.get()) {}

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> device;
  Renderer renderer;
};

Window::Window(const WindowOptions& options) {
  // The search runs while the window opens.
  look_for_system_font();
  parts_ = std::make_unique<Parts>(options);
}

// Defined here because `Parts` must be complete where it is deleted.
Window::~Window() = default;

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(parts_->window.get(), &width, &height);
  return {width, height};
}

void Window::present(const Canvas& canvas) { parts_->renderer.present(canvas); }

Bitmap Window::capture(const Canvas& canvas) { return parts_->renderer.capture(canvas); }

void Window::run(Runtime& runtime, const Handler<const std::string&>& file_dropped) {
  EventRouter events(runtime, parts_->device.get(), file_dropped);
  Canvas canvas;
  for (auto next_step = Clock::now(); !director().is_quitting();) {
    if (runtime.is_in_background()) {
      events.wait();
      // Time spent asleep is not owed as steps.
      next_step = Clock::now();
      continue;
    }
    // Rounded up to whole milliseconds, so that a step is due on waking rather than a moment
    // later.
    SDL_Delay(std::chrono::ceil<std::chrono::milliseconds>(
                  std::max(next_step - Clock::now(), Clock::duration::zero()))
                  .count());
    events.poll();
    // After a stall the lost time is dropped rather than raced through.
    next_step = std::max(next_step, Clock::now() - (kMostStepsBetweenDraws - 1) * kFrame);
    // The time is read once, so steps that are slow themselves cannot keep the loop from reaching
    // the draw.
    for (const auto now = Clock::now(); next_step <= now; next_step += kFrame) {
      events.advance();
      runtime.step();
    }
    runtime.draw(canvas);
    present(canvas);
    set_pixels_per_point(parts_->renderer.pixels_per_point());
  }
}

}  // namespace stage
