#pragma once

#include "server/model/Companion.h"

namespace heartroom::server {

/// Today's free pranks and the bought ones, by kind.
PrankCounts pranks_left(const Player& player);
void buy_pranks(Player& player, int kind);
/// Uses up one prank. A heap of marks also puts the victim in rags.
void play_prank(const Player& player, Companion& victim, int kind);

}  // namespace heartroom::server
