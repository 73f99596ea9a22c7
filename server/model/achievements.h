#pragma once

#include "server/model/Player.h"

namespace heartroom::server {

/// Every achievement with the player's progress, in table order.
Json::Value achievement_list(const Player& player);
int waiting_achievements(const Player& player);
void take_achievement(Player& player, int achievement_id);

/// The tutorial's last lesson is to take the first achievement.
bool took_first_achievement(const Player& player);
/// Lists that one as waiting again, in case the level step after it was lost. It pays only once.
void reopen_lesson(const Player& player, Json::Value& list);

}  // namespace heartroom::server
