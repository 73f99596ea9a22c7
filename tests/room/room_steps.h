#pragma once

#include <gmock/gmock.h>

#include "core/LYDataManager.h"
#include "tests/support/Journey.h"

// Steps that the room's journeys share.
namespace heartroom {

/// A number from the player's own row on the server.
inline int on_server(Player& game, int user, const char* column) {
  return game.database().row("SELECT * FROM players WHERE id = ?", user)[column].asInt();
}

/// Waits for the replies, and then for a short animation.
inline void rest(Player& game, float seconds = 0.6f) {
  game.settle();
  game.run_for(seconds);
}

/// Drags the daily panel's handle to the left and lets go.
inline void pull_handle(Player& game, float distance) {
  const Point handle = game.wait_for_picture("r_rtn_normal.png").window_bounds().centre();
  game.drag(handle, handle - Point{distance, 0});
  rest(game, 0.8f);
}

}  // namespace heartroom
