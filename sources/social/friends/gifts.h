#pragma once

// What the player gives to other players and asks of them.

#include <string>

#include "core/model/LYMessageItem.h"
#include "core/model/LYShower.h"

namespace heartroom {

inline constexpr int kFlowersReceivedPerDay = 5;
inline constexpr int kFlowersGivenPerDay = 30;

/// The player's own public record.
const LYShower& own_record();

/// The flowers that a player has received today, out of the most there can be.
std::string flowers_received_text(const LYShower& record);

// Each sends its request, or says in a box why it need not.
void give_flower(const std::string& other_id);
void give_energy(const std::string& other_id);
void ask_to_be_friends(const std::string& other_id);

}  // namespace heartroom
