/*
 * Sets up the shared services for one application, drives them frame by frame and takes them down
 * in order. Each step delivers network replies first, then advances the director and the
 * scheduler, while drawing is a separate call that changes no timers.
 */
#include "platform/Runtime.h"

#include "platform/base/chance.h"
#include "platform/base/shared.h"
#include "platform/input/Input.h"
#include "platform/net/http.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/storage/Settings.h"
#include "platform/storage/files.h"

namespace stage {
namespace {

struct Calendar {
  std::function<std::time_t()> now;
};

}  // namespace

// The runtime's calendar replaces the machine's clock when one was given; an empty function means
// the machine's.
std::time_t wall_time() {
  const Calendar& calendar = shared<Calendar>();
  return calendar.now ? calendar.now() : std::time(nullptr);
}

Runtime::Runtime(RuntimeOptions options) {
  set_folders(options.package_folder, options.writable_folder);
  // Made before the application's own services, so that it outlives them and saves their writes.
  settings();
  if (options.seed) seed_random(*options.seed);
  shared<Calendar>().now = std::move(options.calendar);
  director().display_aspect_ = options.display.width / options.display.height;
  director().window_size_ = options.display;
}

// The stage goes first, then the application, then the services, so each is destroyed while what
// it may use still exists. Left to the member's own destructor, the application would outlive the
// services.
Runtime::~Runtime() {
  director().clear_stage();
  application_.reset();
  shut_down_shared();
}

bool Runtime::launch(std::unique_ptr<Application> application) {
  // Stored before the launch, so a failed launch still leaves it to the destructor.
  application_ = std::move(application);
  return application_->on_launch();
}

void Runtime::step() {
  if (in_background_ || director().is_paused()) return;
  http_transport().deliver();
  director().advance();
  scheduler().advance();
}

void Runtime::draw(Canvas& canvas) {
  canvas.begin(window_size());
  director().draw(canvas);
}

void Runtime::set_in_background(bool in_background) {
  // Repeating the present state does nothing, so the application hears of each change once.
  if (std::exchange(in_background_, in_background) == in_background) return;
  if (in_background) input().release();
  if (application_) in_background ? application_->on_background() : application_->on_foreground();
  // Flushed after the application's callback, so that settings written there are saved too.
  settings().flush();
}

}  // namespace stage
