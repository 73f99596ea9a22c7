#pragma once

#include <string>

#include "utils/JsonNode.h"

namespace heartroom {

inline constexpr int kMaxEnergy = 100;

/// The player's own record: name, level, purse, energy and scores. "Gold" means diamonds.
class LYPlayerInfo {
 public:
  /// Overwrites every field from a reply's "base_info", then announces what went up.
  /// Anything but an object changes nothing.
  void update_with_json(const JsonNode& value);

  /// True when the last update raised the level.
  bool is_level_up() const { return level_up_; }
  void clean_level_up() { level_up_ = false; }

  const std::string& getNickname() const { return nickname_; }
  bool getToday_First_login() const { return today_first_login_; }
  void setToday_First_login(bool first) { today_first_login_ = first; }
  /// The public id by which other players know this one.
  const std::string& getShower_id() const { return shower_id_; }
  int getGender() const { return gender_; }
  int getVipLevel() const { return vip_level_; }
  /// What is still missing to the next VIP grade.
  int getVip1Delta() const { return vip1_delta_; }
  /// The monthly membership's grade, 0 for none.
  int getVip2Level() const { return vip2_level_; }
  /// Whole days of membership left.
  int getVip2LeftTime() const { return vip2_left_time_; }
  unsigned getExp() const { return exp_; }
  unsigned getNext_exp() const { return next_exp_; }
  int getLevel() const { return level_; }
  int getNext_level() const { return next_level_; }
  int getEnergy() const { return energy_; }
  void setEnergy(int energy) { energy_ = energy; }
  /// Seconds until the next energy point; may be negative.
  int getAdd_Energy_Seconds() const { return add_energy_seconds_; }
  /// Seconds until the current companion's mood next changes; may be negative.
  int getAdd_Mode_Seconds() const { return add_mode_seconds_; }
  unsigned getCoin() const { return coin_; }
  unsigned getGold() const { return gold_; }
  void setGold(unsigned gold) { gold_ = gold; }
  int getSpare_int() const { return spare_int_; }
  const std::string& getSpare_char() const { return spare_char_; }
  /// Intellect: the best result in the colour game.
  int getZhili() const { return zhili_; }
  void setZhili(int score) { zhili_ = score; }
  /// Charm.
  int getMeili() const { return meili_; }

 private:
  void read_fields(const JsonNode& value);

  std::string nickname_;
  bool today_first_login_ = false;
  std::string shower_id_;
  int gender_ = 0;
  int vip_level_ = 0;
  int vip1_delta_ = 0;
  int vip2_level_ = 0;
  int vip2_left_time_ = 0;
  unsigned exp_ = 0;
  unsigned next_exp_ = 0;
  int level_ = 0;
  int next_level_ = 0;
  int energy_ = 0;
  int add_energy_seconds_ = 0;
  int add_mode_seconds_ = 0;
  unsigned coin_ = 0;
  unsigned gold_ = 0;
  int spare_int_ = 0;
  std::string spare_char_;
  int zhili_ = 0;
  int meili_ = 0;
  bool level_up_ = false;
};

}  // namespace heartroom
