#pragma once

#include "platform/ui/ProgressBar.h"
#include "utils/prelude.h"
#include "widgets/GWMessageBox.h"

// The pieces that several games are put together from.
namespace heartroom {

/// Leads into a mini-game and out of it.
inline constexpr Transition kGameFade = Transition::fade(0.3f);
inline constexpr float kFullBar = 100;

/// Tells the player that the game is lost. The delegate closes the box.
void show_failure_box(GWMessageBoxDelegate& delegate);

/// Adds a framed bar that waits `delay` seconds and then runs out in thirty. The time is up when
/// its percentage is `kFullBar`.
ProgressBar* add_time_bar(Node& game, const char* picture, float delay);

/// Adds the empty sprite that a countdown plays on.
Sprite* add_countdown_sprite(Node& game);
/// Shows the pictures 3, 2 and 1 of `pattern`, a second each.
Action three_two_one(const char* pattern);

}  // namespace heartroom
