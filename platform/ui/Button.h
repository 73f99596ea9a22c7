#pragma once

#include <array>
#include <string>

#include "platform/ui/NineSlice.h"

namespace stage {

/// A push button on a nine-slice picture that takes its own touches, at priority 1 unless set,
/// and reports each stage of a press. It swells a little while pressed.
class Button : public NineSlice {
 public:
  enum class Event { kDown, kUpInside, kUpOutside, kCancel };

  /// A size of zero keeps the picture's own.
  static Ref<Button> create(const std::string& picture, Size size = {});
  Button(const std::string& picture, Size size);

  void on(Event event, Callback callback);
  void set_pressed_picture(const std::string& path);
  void set_swells(bool swells) { swells_ = swells; }
  bool is_enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }

  bool on_touch_began(const Touch& touch) override;
  void on_touch_moved(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;
  void on_touch_cancelled(const Touch& touch) override;

 protected:
  void on_exit() override;

 private:
  void show_pressed(bool pressed);
  void report(Event event);

  std::array<Callback, 4> callbacks_;
  Frame normal_;
  Frame pressed_picture_;
  bool enabled_ = true;
  bool swells_ = true;
  bool pressed_ = false;
};

}  // namespace stage
