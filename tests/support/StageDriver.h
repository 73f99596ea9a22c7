#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "platform/input/TiltKeys.h"
#include "platform/render/Bitmap.h"
#include "platform/stage.h"
#include "tests/support/folders.h"

namespace stage {
class Window;
}

namespace heartroom {

using namespace stage;

inline constexpr int kNarrowWindow = 640;
inline constexpr int kWideWindow = 852;

/// Runs the platform headless in a fresh data folder, with a stepped clock and a seeded random
/// source, and plays it through the real input path. It starts on an empty scene.
///
/// What cannot be done (a wait that runs out, a picture that is not on screen) throws, which fails
/// the test with a list of what was on screen. A missing picture fails the test at its end.
class StageDriver {
 public:
  using Condition = std::function<bool()>;

  explicit StageDriver(int window_width = kNarrowWindow);
  virtual ~StageDriver();

  /// Adds a node to the running scene.
  template <class T>
  T* show(const Ref<T>& node, const Placement& placement = {}) {
    return running_scene()->add(node, placement);
  }

  // Time.

  void step(int frames = 1);
  void run_for(float seconds);
  /// Steps until the condition holds, for at most so many seconds of game time.
  void wait_until(const Condition& condition, const std::string& what, float seconds = 20);
  /// Steps until no change of scene is under way and no reply is awaited.
  void settle();

  // Finding what is shown on the running scene. A picture is named by the end of its path or of
  // its frame's name; a text by any part of it. Of several matches the frontmost comes first.

  std::vector<Node*> find_all(const std::function<bool(Node&)>& matches) const;
  std::vector<Node*> find_pictures(const std::string& name) const;
  Node* find_picture(const std::string& name) const;
  Node* find_text(const std::string& text) const;
  template <class T>
  T* find() const {
    return dynamic_cast<T*>(first(find_all([](Node& node) { return dynamic_cast<T*>(&node); })));
  }
  bool shows_picture(const std::string& name) const { return find_picture(name) != nullptr; }
  bool shows_text(const std::string& text) const { return find_text(text) != nullptr; }
  /// The whole text of every label and digit strip, from back to front.
  std::vector<std::string> texts() const;

  /// Each waits for the thing, and for the scene to settle.
  Node& wait_for_picture(const std::string& name, float seconds = 20);
  Node& wait_for_text(const std::string& text, float seconds = 20);
  template <class T>
  T& wait_for(float seconds = 20) {
    return dynamic_cast<T&>(wait_for_node([this] { return find<T>(); }, typeid(T).name(), seconds));
  }

  // Playing. Points are in window coordinates; each step takes a frame or more.

  void press(Point at);
  void move_finger(Point to);
  void release();
  void tap(Point at);
  /// Waits, half a second at most, for the node to stop moving, and taps its centre.
  void tap(Node& node);
  void tap_picture(const std::string& name) { tap(wait_for_picture(name)); }
  void tap_text(const std::string& text) { tap(wait_for_text(text)); }
  /// Comes to rest before letting go, so that nothing glides on.
  void drag(Point from, Point to, int frames = 10);
  /// One chunk of text; `type` sends one for each character.
  void commit_text(const std::string& chunk);
  void type(const std::string& text);
  /// What the input method shows while a phrase is being composed; empty ends it.
  void compose(const std::string& unfinished_text);
  void backspace(int times = 1);
  void press_back();
  void hold_key(TiltKeys::Key key, bool held) { tilt_keys_.set_held(key, held); }
  void set_in_background(bool in_background) { runtime_->set_in_background(in_background); }

  // Looking.

  Bitmap capture();
  Colour pixel_at(Point at);
  /// The window area whose pixels the node and its children change, or nothing.
  std::optional<Rect> ink_of(Node& node);
  /// Saves NAME-WIDTH.png in the build's "screenshots" folder if HEARTROOM_SCREENSHOTS is set.
  void screenshot(const std::string& name);

  Runtime& runtime() { return *runtime_; }
  Window& window();
  const std::string& data_folder() const { return data_folder_.path(); }
  /// Every log line so far. Set HEARTROOM_LOG to see them as they come.
  const std::string& log() const { return log_; }
  /// The stepped calendar time, which starts at noon. Any thread may ask.
  std::time_t now() const;
  /// Moves the calendar on without running frames.
  void skip_time(int seconds);
  void allow_missing_pictures() { missing_pictures_allowed_ = true; }
  /// Throws, with a list of what is on screen.
  [[noreturn]] void fail(const std::string& why);

 protected:
  void start_runtime(int window_width);
  void stop_runtime();
  virtual bool awaits_reply() const { return false; }

 private:
  struct Clock;

  static Node* first(const std::vector<Node*>& nodes) { return nodes.empty() ? nullptr : nodes[0]; }
  Node& wait_for_node(const std::function<Node*()>& search, const std::string& what, float seconds);

  TemporaryFolder data_folder_;
  std::unique_ptr<Clock> clock_;
  std::string log_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Runtime> runtime_;
  TiltKeys tilt_keys_;
  bool missing_pictures_allowed_ = false;
};

}  // namespace heartroom
