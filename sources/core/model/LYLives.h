#pragma once

#include <map>

#include "core/model/Record.h"

namespace heartroom {

/// The ids of the home mini-games, as the server knows them.
enum LiveId { kLiveSleep = 1, kLiveHousework, kLiveEating, kLiveBath, kLiveShake };

/// How often one mini-game was played today and the energy that the next play costs.
struct LiveRecord {
  int times = 0;
  int energy = 0;
};

/// Today's mini-game records of every companion.
class LYLives {
 public:
  void update_pet_lives(int pet, const JsonNode& value);

  /// By live id; empty until the companion's record has been loaded.
  const std::map<int, LiveRecord>& get_PetLives(int pet) const {
    return entry_or_empty(lives_, pet);
  }
  LiveRecord live(int pet, int live_id) const { return entry_or_empty(get_PetLives(pet), live_id); }

 private:
  std::map<int, std::map<int, LiveRecord>> lives_;
};

}  // namespace heartroom
