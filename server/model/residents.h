#pragma once

#include "server/model/Companion.h"

// Residents are the players whom the server plays itself. They act when a real player is about,
// so the server needs no timer.

namespace heartroom::server {

/// Fills a new database.
void settle_residents(World& world);
void meet_first_friends(const Player& player);

/// Once a day from the social level on: gifts, asks, a note and, now and then, a parcel or a prank.
void receive_residents(Player& player);
/// Once a day a resident's companion returns to his usual state: clean, marked or in rags.
void tidy_resident_home(Companion& companion);

/// A resident gives each player at most one flower a day and one note on each kind of paper, and
/// skips the rest quietly.
void offer_flower(Player& resident, Player& player);
void offer_note(const Player& resident, Player& player, int paper);

}  // namespace heartroom::server
