/*
 * Loads one player's row, brings the energy up to the present in memory, and applies payments,
 * prizes and level steps to the fields. A prize enters through receive(), which may go on to raise
 * a level or, for a garment already owned, call itself with coins and diamonds. save() writes the
 * fields and the companion choices back in one UPDATE. Level and charm have statements of their
 * own, so a change to either must not count on save().
 */
#include "server/model/Player.h"

#include <algorithm>

#include "server/model/Companion.h"

namespace heartroom::server {
namespace {

constexpr int kSecondsPerEnergy = 360;
constexpr int kLargestAmount = 99'999'999;
/// The game takes this off both countdowns.
constexpr int kCountdownMargin = 15;
/// With a shorter countdown the room would lower the mood at its very next energy point.
constexpr int kShortestMoodCountdown = 2;

// Taking the minimum before adding keeps the sum from overflowing: 95 plus 10 with a limit of 100
// adds 5. A value already above the limit comes down to it.
void add_up_to(int& value, int amount, int most) { value += std::min(amount, most - value); }

}  // namespace

Player::Player(World& world, int id, Status if_unknown)
    : world_(world), id_(id), row_(world.db.row("SELECT * FROM players WHERE id = ?", id)) {
  require(!row_.isNull(), if_unknown);
  level_ = row_["level"].asInt();
  exp_ = row_["exp"].asInt();
  coins_ = row_["coins"].asInt();
  diamonds_ = row_["diamonds"].asInt();
  energy_ = row_["energy"].asInt();
  // A clock that was set back would put this stamp in the future and make the growth negative;
  // capped at the present, it gives none.
  energy_at_ = std::min(row_["energy_at"].asInt64(), world.now.seconds);

  const std::int64_t grown = (world.now.seconds - energy_at_) / kSecondsPerEnergy;
  // With 40 energy and 800 s gone, 2 points are added and the stamp moves on by 720 s, so the
  // other 80 s still count towards the next point. Nothing is saved here, as the next load works
  // out the same from the old row.
  add_up_to(energy_, static_cast<int>(grown), kFullEnergy);
  energy_at_ = energy_ < kFullEnergy ? energy_at_ + grown * kSecondsPerEnergy : world.now.seconds;
}

int Player::shown_pet() const {
  if (has_chosen_shown_pet()) return row_["shown_pet"].asInt();
  return db().number("SELECT min(pet_id) FROM companions WHERE player_id = ?", id_);
}

void Player::record(const char* deed) {
  today().add(deed);
  ever().add(deed);
}

void Player::pay(Price price) {
  // Both checks come before either deduction, so a refused price takes nothing.
  require(coins_ >= price.coins, Status::kTooFewCoins);
  require(diamonds_ >= price.diamonds, Status::kTooFewDiamonds);
  coins_ -= price.coins;
  diamonds_ -= price.diamonds;
  save();
}

void Player::spend_energy(int points) {
  require(energy_ >= points, Status::kTooLittleEnergy);
  energy_ -= points;
  save();
}

void Player::receive(Prize prize) {
  switch (prize.kind) {
    case Prize::kCoins:
    case Prize::kChest:
      add_up_to(coins_, prize.amount, kLargestAmount);
      break;
    case Prize::kDiamonds:
      add_up_to(diamonds_, prize.amount, kLargestAmount);
      break;
    case Prize::kEnergy:
      add_up_to(energy_, prize.amount, kFullEnergy);
      break;
    case Prize::kExp:
      gain_exp(prize.amount);
      break;
    case Prize::kGarment:
      gain_garment(prize.amount);
      break;
  }
  save();
}

void Player::gain_exp(int amount) {
  if (amount == 0) return;
  add_up_to(exp_, amount, kLargestAmount);
  // One level at a time, because some levels open a feature with a popup of their own.
  const bool can_rise = !in_tutorial() && level_ < tables().top_level();
  // Experience is a running total that a level step does not reduce. A gain that reaches two
  // thresholds raises one level now, and the next gain other than 0 raises the second.
  if (can_rise && exp_ >= tables().level_exp.at(level_ + 1)) raise_level();
}

void Player::gain_garment(int item_id) {
  const auto garment = tables().garments.find(item_id);
  if (garment == tables().garments.end()) return;
  // The insert tells whether a row was added; a duplicate is ignored and goes on to the refund
  // below.
  if (db().run("INSERT OR IGNORE INTO garments VALUES (?, ?, 0)", id_, item_id)) return;
  // He has it already, so he gets what it costs.
  receive({Prize::kCoins, garment->second.price.coins});
  receive({Prize::kDiamonds, garment->second.price.diamonds});
}

void Player::raise_level() {
  ++level_;
  energy_ = kFullEnergy;
  // Apart from the rest, so that the ranking's indexes and the neighbours, which follow the level,
  // are touched only when it changes.
  db().run("UPDATE players SET level = ? WHERE id = ?", level_, id_);
  save();
}

void Player::gain_charm(int points) {
  // Added up in the database and read back, so that base_info shows the new total.
  row_["charm"] =
      db().number("UPDATE players SET charm = charm + ? WHERE id = ? RETURNING charm", points, id_);
}

void Player::set_current_pet(int pet_id) {
  row_["current_pet"] = pet_id;
  save();
}

void Player::set_shown_pet(int pet_id) {
  row_["shown_pet"] = pet_id;
  save();
}

void Player::set_skin_pet(int pet_id) {
  row_["skin_pet"] = pet_id;
  save();
}

void Player::save() {
  // At full energy no point is under way, so the countdown starts over from now.
  if (energy_ == kFullEnergy) energy_at_ = world_.now.seconds;
  db().run(
      "UPDATE players SET exp = ?, coins = ?, diamonds = ?, energy = ?, energy_at = ?, "
      "current_pet = ?, shown_pet = ?, skin_pet = ? WHERE id = ?",
      exp_, coins_, diamonds_, energy_, energy_at_, row_["current_pet"], row_["shown_pet"],
      row_["skin_pet"], id_);
}

Json::Value Player::base_info() const {
  // Loading leaves less than 360 s since the stamp, so this is 1 to 360: 80 s into a point it is
  // 280.
  const std::int64_t energy_countdown = energy_at_ + kSecondsPerEnergy - world_.now.seconds;
  // Companion refuses a pet that the player does not own, so without a current one the full period
  // stands in.
  const int mood_countdown =
      current_pet() ? Companion(*this, current_pet()).seconds_to_mood_drop() : kSecondsPerMoodDrop;
  return object({
      {"nickname", nickname()},
      {"shower_id", public_id()},
      {"gender", gender()},
      {"today_first_login", row_["first_login"].asBool()},
      {"level", level_},
      {"next_level", level_ + 1},
      {"exp", exp_},
      {"next_exp", tables().level_exp.at(level_ + 1)},
      {"coin", coins_},
      {"gold", diamonds_},
      {"energy", energy_},
      {"add_energy_seconds", energy_countdown + kCountdownMargin},
      {"mood_change_left_seconds",
       std::max(mood_countdown, kShortestMoodCountdown) + kCountdownMargin},
      {"max_game_fraction", row_["best_score"]},
      {"cur_charm", row_["charm"]},
      {"vip_grade", 0},
      {"vip1", 0},
      {"vip2", 0},
      {"vip2_time", 0},
      {"spare_int", 0},
      {"spare_char", ""},
  });
}

Json::Value Player::reply(std::initializer_list<Member> members) const {
  Json::Value reply = object(members);
  reply["base_info"] = base_info();
  return reply;
}

}  // namespace heartroom::server
