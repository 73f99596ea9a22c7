#pragma once

#include <span>
#include <string>

#include "utils/prelude.h"

namespace heartroom {

/// Logs in and fetches all that the hub shows, each request after the reply to the one before,
/// then cross-fades to the hub. A request that fails ends the chain; its owner tells the player.
class LoginChain : public Actor {
 public:
  void start_for_returning_player();
  /// Also saves the name and the gender, and fetches the announcements.
  void start_for_new_player(const std::string& nickname, int gender);

 private:
  struct Step;

  void start(const std::string& nickname, int gender, bool is_new);
  /// Sends the first of the steps that is meant for this player.
  void go_on(std::span<const Step> steps, bool is_new);
  static void show_choose_scene();
};

}  // namespace heartroom
