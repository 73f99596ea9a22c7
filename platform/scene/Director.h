#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Transition.h"

namespace stage {

class TransitionPlayer;

/// Keeps the stack of scenes and decides which one is on stage.
///
/// `replace`, `push` and `pop` take effect on the next frame; until then the old scene is the
/// running one. In a transition the new scene is the running one from the start, the old one stays
/// live until the end. From the call to that end neither gets touches or the Back key.
class Director {
 public:
  Director();
  ~Director();

  /// Swaps the top of the stack, or starts the first scene. The last call of a frame wins.
  void replace(Ref<Scene> scene, Transition transition = {});
  /// The scene below exits and keeps its nodes; `pop` makes it enter again.
  void push(Ref<Scene> scene, Transition transition = {});
  /// Does nothing when there is no scene below.
  void pop();

  /// Null only before the first frame.
  Scene* running_scene() const { return running_; }
  /// Whether a change of scene has been asked for or is being shown.
  bool is_changing_scene() const;
  bool is_in_transition() const { return player_ != nullptr; }

  /// The height is kept. The width follows the display's shape, from `narrowest` up to 3:4.
  void set_design_size(Size narrowest);
  Size window_size() const { return window_size_; }

  /// While paused no time passes.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool is_paused() const { return paused_; }

  /// Ends the application after this frame.
  void quit() { quitting_ = true; }
  bool is_quitting() const { return quitting_; }

 private:
  friend class Runtime;

  void advance();
  void begin_change();
  void finish_change();
  void draw(Canvas& canvas);
  void clear_stage();

  std::vector<Ref<Scene>> stack_;
  Ref<Scene> running_;
  Ref<Scene> leaving_;
  Transition next_transition_;
  std::unique_ptr<TransitionPlayer> player_;
  float display_aspect_ = 0;
  Size window_size_;
  bool paused_ = false;
  bool quitting_ = false;
};

Director& director();

/// Short forms of what every screen asks the director.
Size window_size();
Point centre();
Scene* running_scene();

}  // namespace stage
