/*
 * Rebuilds one companion's mini-game records from a reply; games that the reply leaves out are
 * dropped, not kept.
 */
#include "core/model/LYLives.h"

namespace heartroom {

void LYLives::update_pet_lives(int pet, const JsonNode& value) {
  std::map<int, LiveRecord> games;
  for (const auto& [id, game] : value.members()) {
    games[to_int(id)] = {game["_times"].as_int(), game["_energy"].as_int()};
  }
  lives_[pet] = std::move(games);
}

}  // namespace heartroom
