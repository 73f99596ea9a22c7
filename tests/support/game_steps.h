#pragma once

#include "core/model/LYLives.h"
#include "tests/support/Journey.h"

// Playing the mini-games by touches and keys.
namespace heartroom {

/// In the room or at a friend's home: taps the companion, and then the game's bubble.
void tap_bubble(Player& game, LiveId live);
/// From the room into the game.
void start_home_game(Player& game, LiveId live);

/// Plays the game on screen until its win is reported.
void win_game(Player& game, LiveId live);
/// Catches every ghost but the first `spared`, until the game ends either way.
void catch_ghosts(Player& game, int spared = 0);
void shake(Player& game, int times);
/// Waits until the end card may be left, and leaves it.
void leave_end_card(Player& game);

}  // namespace heartroom
