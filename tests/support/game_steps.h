#pragma once

#include "core/model/LYLives.h"
#include "tests/support/Journey.h"

// Playing the mini-games by touches and keys.
namespace heartroom {

// Friends that every account has, whose homes show what a visit can meet.
inline constexpr char kCleanFriend[] = "小滿";
inline constexpr char kMarkedFriend[] = "阿哲";
inline constexpr char kRaggedFriend[] = "棉花糖";

/// Logs in at level 9 and goes to the friend's home through the friends screen.
void visit(Player& game, const std::string& name, int width = kNarrowWindow);
/// The same way from the hub, which fetches the friends' records.
void visit_from_hub(Player& game, const std::string& name);
/// From the friends screen into the friend's home.
void visit_from_list(Player& game, const std::string& name);

/// In the room or at a friend's home: taps the companion, and then the game's bubble.
void tap_bubble(Player& game, LiveId live);
/// From the room into the game.
void start_home_game(Player& game, LiveId live);

/// Where a mini-game is played.
enum class Where { kHome, kFriends };
/// Logs in at night, when every game is open, and starts the game in the room or at the home of
/// the clean friend.
void start_game(Player& game, Where where, LiveId live);

/// Plays the game on screen until its win is reported.
void win_game(Player& game, LiveId live);
/// Catches every ghost but the first `spared`, until the game ends either way.
void catch_ghosts(Player& game, int spared = 0);
void shake(Player& game, int times);
/// In the housework game: tilts him towards the lowest thing that is not a bomb, for one frame.
void steer_under_things(Player& game);
/// Waits until the end card may be left, and leaves it.
void leave_end_card(Player& game);

}  // namespace heartroom
