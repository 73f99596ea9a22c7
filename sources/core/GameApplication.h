#pragma once

#include <memory>
#include <string>

#include "core/Screens.h"
#include "platform/Application.h"

namespace heartroom {

/// What the platform runs: starts the game and follows it into the background and back.
class GameApplication : public Application {
 public:
  /// An empty `server_selection_url` leaves the build's own.
  GameApplication(std::unique_ptr<Screens> screens, std::string server_selection_url);

  bool on_launch() override;
  void on_background() override;
  void on_foreground() override;

 private:
  void after_platform_login();

  std::unique_ptr<Screens> screens_;
  std::string server_selection_url_;
};

}  // namespace heartroom
