/*
 * Turns touches on a nine-slice picture into press events with a pressed look. The start, end and
 * cancelling of a touch go through `report`, which updates the look before it runs the callback;
 * movement changes the look alone.
 */
#include "platform/ui/Button.h"

#include "platform/actions/actions.h"
#include "platform/render/pictures.h"

namespace stage {
namespace {

constexpr int kDefaultPriority = 1;
constexpr int kSwellTag = 0x5E11;
constexpr float kSwellSeconds = 0.05f;
constexpr float kSwollenScale = 1.1f;

}  // namespace

Ref<Button> Button::create(const std::string& picture, Size size) {
  return make<Button>(picture, size);
}

Button::Button(const std::string& picture, Size size) : NineSlice(picture, size), normal_(frame()) {
  listen_for_touches(kDefaultPriority, Touches::kSwallow);
}

void Button::on(Event event, Callback callback) {
  callbacks_[static_cast<int>(event)] = std::move(callback);
}

void Button::set_pressed_picture(const std::string& path) { pressed_picture_ = picture(path); }

void Button::show_pressed(bool pressed) {
  // Moves arrive repeatedly, so an unchanged state returns early and does not restart the
  // swelling.
  if (std::exchange(pressed_, pressed) == pressed) return;
  if (pressed_picture_) {
    // The two pictures may differ in size, so the current size is kept and put back.
    const Size stretched = size();
    set_frame(pressed ? pressed_picture_ : normal_);
    set_size(stretched);
  }
  if (swells_) {
    // Ends the earlier swell, so that two scalings do not compete when a press is short.
    stop_action(kSwellTag);
    run(scale_to(kSwellSeconds, pressed ? kSwollenScale : 1), kSwellTag);
  }
}

void Button::report(Event event) {
  show_pressed(event == Event::kDown);
  callbacks_[static_cast<int>(event)]();
}

bool Button::on_touch_began(const Touch& touch) {
  if (!enabled_ || !is_shown() || !contains(touch.location) || is_clipped_at(touch.location)) {
    return false;
  }
  report(Event::kDown);
  return true;
}

void Button::on_touch_moved(const Touch& touch) { show_pressed(contains(touch.location)); }

void Button::on_touch_ended(const Touch& touch) {
  report(contains(touch.location) ? Event::kUpInside : Event::kUpOutside);
}

void Button::on_touch_cancelled(const Touch&) { report(Event::kCancel); }

// Drops the pressed look without running a callback.
void Button::on_exit() { show_pressed(false); }

}  // namespace stage
