#pragma once

#include <memory>

#include "core/Screens.h"

namespace heartroom {

/// The real screens of the game.
std::unique_ptr<Screens> make_game_screens();

}  // namespace heartroom
