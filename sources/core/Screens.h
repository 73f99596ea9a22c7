#pragma once

#include <memory>

#include "utils/prelude.h"

namespace heartroom {

/// The screen that the mail box lies over, which it tells when it closes.
enum class MailOpener { kHub = 1, kRoom = 2 };

/// Makes the screens, popups and overlays that lie in a higher folder than their caller.
/// The caller shows the result, since the transition and the depth are its own.
class Screens {
 public:
  virtual ~Screens() = default;

  // Entry and hub.
  virtual Ref<Scene> launch_scene() = 0;
  virtual Ref<Scene> hub_scene() = 0;

  // Dressing.
  virtual Ref<Scene> exchange_scene() = 0;
  virtual Ref<Scene> shop_scene() = 0;

  // The room and the daily progression.
  virtual Ref<Scene> room_scene() = 0;
  virtual Ref<Scene> achievements_scene(int group) = 0;
  virtual Ref<Node> daily_mission_panel() = 0;
  virtual Ref<Node> sign_in_calendar() = 0;

  // Story and work.
  virtual Ref<Scene> chapter_list_scene() = 0;
  virtual Ref<Scene> task_list_scene() = 0;

  // Mini-games.
  /// Null for an id that is no home game's.
  virtual Ref<Scene> home_game_scene(int live_id) = 0;
  virtual Ref<Scene> colour_game_scene() = 0;

  // Social.
  virtual Ref<Node> mail_box(MailOpener opener) = 0;
  virtual Ref<Scene> neighbours_scene() = 0;
  virtual Ref<Scene> friends_scene() = 0;
  virtual Ref<Node> ranking_popup() = 0;
  virtual Ref<Node> note_writer(const std::string& receiver_id) = 0;

  // Tutorial.
  virtual Ref<Node> hub_overlay(int type) = 0;
  virtual Ref<Node> achievements_overlay(int index) = 0;
  virtual Ref<Node> room_overlay(int index) = 0;
  virtual Ref<Node> chapter_list_overlay() = 0;
  virtual Ref<Node> story_overlay() = 0;
  virtual Ref<Node> shop_overlay(int mode) = 0;
  virtual Ref<Scene> tutorial_task_scene() = 0;
  virtual Ref<Scene> tutorial_score_scene() = 0;
};

/// The application installs its screens before it launches.
void install_screens(std::unique_ptr<Screens> screens);
Screens& screens();

}  // namespace heartroom
