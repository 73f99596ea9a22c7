#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/base/Handler.h"
#include "platform/base/Ref.h"
#include "platform/base/geometry.h"
#include "platform/input/TiltKeys.h"

namespace stage {

class Runtime;
class TextField;

/// Turns the desktop's events into a phone's: the mouse is the finger, Escape is Back, the arrow
/// keys tilt, Space shakes, and a minimised window is the background.
class EventRouter {
 public:
  EventRouter(Runtime& runtime, SDL_Renderer* device, Handler<const std::string&> file_dropped);

  /// Handles the events that have come.
  void poll();
  /// Sleeps until there is an event, and handles it.
  void wait();
  /// Called before each frame of logic.
  void advance() { tilt_keys_.advance(); }

 private:
  void handle(const SDL_Event& event);
  void handle_window(const SDL_WindowEvent& event);
  void handle_key(const SDL_KeyboardEvent& event);
  void handle_editing_key(const SDL_Keysym& key);
  void handle_press(Point at);
  void handle_motion(Point to);
  void handle_composition(const std::string& text);
  void follow_text_field();
  /// Tells the input method where to list its candidates.
  void place_candidates(Point below);

  Runtime& runtime_;
  SDL_Renderer* device_;
  Handler<const std::string&> file_dropped_;
  TiltKeys tilt_keys_;
  /// Where the button went down, until the mouse has clearly left that spot.
  std::optional<Point> still_at_;
  Weak<TextField> followed_field_;
  bool composing_ = false;
};

}  // namespace stage
