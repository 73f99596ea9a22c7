#pragma once

#include "server/model/Companion.h"

// The records that commands of several features send.

namespace heartroom::server {

// The tallies behind them.
inline constexpr char kEnergyBought[] = "energy_bought";
inline constexpr char kSkinBought[] = "skin_bought";
inline constexpr char kTasksRefreshed[] = "tasks_refreshed";
inline constexpr char kGameStarted[] = "game_started";

inline constexpr int kSkinId = 1;
/// Sleep, housework, eating, bath and shake, numbered from 1.
inline constexpr int kGames = 5;

/// The counts behind the mail, achievement and message badges.
Json::Value news(const Player& player);

/// The diamonds for today's next refill, if one is left.
std::optional<int> energy_price(const Player& player);
Json::Value energy_offer(const Player& player);

/// In diamonds; 0 once it is bought.
int skin_price(const Player& player);
Json::Value skins(const Player& player);

/// The tutorial repeats its game until it is won, with no way to buy energy, and reports the win as
/// a level step. So that game costs nothing, counts for nothing and is never left open.
inline bool is_in_game_lesson(const Player& player) { return player.level() == 3; }

/// The energy for today's next round of a home game.
int game_cost(const Companion& companion, int game);
Json::Value lives(const Companion& companion);

Json::Value pet_info(const Companion& companion);
/// `record` with "reward_type" and "reward_num".
Json::Value with_prize(Json::Value record, Prize prize);

}  // namespace heartroom::server
