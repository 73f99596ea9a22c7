#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// A new scene with the mini-game of that live id; null for an id that names none.
Ref<Scene> home_game_scene(int live_id);
/// The same game, played with the companion of the friend who is being visited.
Ref<Scene> friend_game_scene(int live_id);

}  // namespace heartroom
