/*
 * Overwrites the player's record from a reply and then compares it with a copy of the old one to
 * announce rises in coins, diamonds and level. Falls are not announced.
 */
#include "core/model/LYPlayerInfo.h"

#include <algorithm>
#include <limits>

#include "core/notification_names.h"
#include "utils/prelude.h"

namespace heartroom {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kCountdownLead = 15;

// Exactly one day left counts as 0: 86400 gives 86399 / 86400 = 0, and 86401 gives 1. Zero and
// negative times give 0 too.
int days_left(int seconds) { return seconds > 1 ? (seconds - 1) / kSecondsPerDay : 0; }

/// The game's countdowns run a little ahead of the server's, below zero too.
int countdown(const JsonNode& seconds) {
  // Raising the value to the lowest int plus 15 first keeps the subtraction from overflowing.
  // Ordinary values just lose 15: 60 becomes 45 and 10 becomes -5.
  return std::max(seconds.as_int(), std::numeric_limits<int>::min() + kCountdownLead) -
         kCountdownLead;
}

}  // namespace

void LYPlayerInfo::update_with_json(const JsonNode& value) {
  if (!value.is_object()) return;
  // The copy must be taken before read_fields, which overwrites the values compared below.
  const LYPlayerInfo before = *this;
  read_fields(value);
  if (coin_ > before.coin_) post(notification::kCoinChanged);
  if (gold_ > before.gold_) post(notification::kGoldChanged);
  // Set anew on each update, so a later reply without a rise clears it. It is set before the level
  // notification goes out, but after those for coins and diamonds.
  level_up_ = level_ > before.level_;
  if (level_up_) post(notification::kLevelChanged);
}

void LYPlayerInfo::read_fields(const JsonNode& value) {
  shower_id_ = value["shower_id"].as_text();
  nickname_ = value["nickname"].as_text();
  today_first_login_ = value["today_first_login"].as_bool();
  exp_ = value["exp"].as_unsigned();
  next_exp_ = value["next_exp"].as_unsigned();
  level_ = value["level"].as_int();
  next_level_ = value["next_level"].as_int();
  vip_level_ = value["vip_grade"].as_int();
  vip1_delta_ = value["vip1"].as_int();
  vip2_level_ = value["vip2"].as_int();
  vip2_left_time_ = vip2_level_ > 0 ? days_left(value["vip2_time"].as_int()) : 0;
  energy_ = value["energy"].as_int();
  add_energy_seconds_ = countdown(value["add_energy_seconds"]);
  add_mode_seconds_ = countdown(value["mood_change_left_seconds"]);
  coin_ = value["coin"].as_unsigned();
  gold_ = value["gold"].as_unsigned();
  spare_int_ = value["spare_int"].as_int();
  spare_char_ = value["spare_char"].as_text();
  zhili_ = value["max_game_fraction"].as_int();
  meili_ = value["cur_charm"].as_int();
  gender_ = value["gender"].as_int();
}

}  // namespace heartroom
