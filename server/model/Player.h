#pragma once

#include <cstdint>
#include <string>

#include "server/model/Tallies.h"
#include "server/model/World.h"
#include "server/wire/Status.h"

namespace heartroom::server {

inline constexpr int kFullEnergy = 100;
/// The tutorial ends here; below it, experience raises no level.
inline constexpr int kFreePlayLevel = 5;
/// The friends screens open here.
inline constexpr int kSocialLevel = 8;

/// A player's level, purse and energy as of now. Every change is written through at once.
class Player {
 public:
  /// Refuses with `if_unknown` when there is no such player.
  Player(World& world, int id, Status if_unknown = Status::kNoSuchPlayer);

  World& world() const { return world_; }
  Database& db() const { return world_.db; }
  const Tables& tables() const { return world_.tables; }

  int id() const { return id_; }
  std::string public_id() const { return std::to_string(id_); }
  std::string nickname() const { return row_["nickname"].asString(); }
  int gender() const { return row_["gender"].asInt(); }
  bool is_resident() const { return row_["account"].isNull(); }
  int level() const { return level_; }
  bool in_tutorial() const { return level_ < kFreePlayLevel; }
  int energy() const { return energy_; }
  int current_pet() const { return row_["current_pet"].asInt(); }
  int skin_pet() const { return row_["skin_pet"].asInt(); }
  bool has_chosen_shown_pet() const { return row_["shown_pet"].asInt() != 0; }
  /// The chosen companion, or else the first; 0 when he has none.
  int shown_pet() const;

  Tallies today() const { return {db(), id_, world_.now.day_key()}; }
  Tallies this_month() const { return {db(), id_, world_.now.month_key()}; }
  Tallies ever() const { return {db(), id_, Tallies::kAllTime}; }
  /// Counts towards today's missions and the achievements.
  void record(const char* deed);

  void pay(Price price);
  void spend_energy(int points);
  void receive(Prize prize);
  /// Also refills the energy.
  void raise_level();

  void gain_charm(int points);
  void set_current_pet(int pet_id);
  void set_shown_pet(int pet_id);
  void set_skin_pet(int pet_id);

  /// The whole own record: the game stores a missing member as 0.
  Json::Value base_info() const;
  /// `members` and "base_info".
  Json::Value reply(std::initializer_list<Member> members = {}) const;

 private:
  void gain_exp(int amount);
  void gain_garment(int item_id);
  void save();

  World& world_;
  int id_;
  Json::Value row_;
  int level_, exp_, coins_, diamonds_, energy_;
  std::int64_t energy_at_;
};

}  // namespace heartroom::server
