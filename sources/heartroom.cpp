/*
 * Puts the game's screens and the server selection URL together into one application object.
 */
#include "heartroom.h"

#include "GameScreens.h"
#include "core/GameApplication.h"

namespace heartroom {

std::unique_ptr<stage::Application> make_application(const std::string& server_selection_url) {
  return std::make_unique<GameApplication>(make_game_screens(), server_selection_url);
}

}  // namespace heartroom
