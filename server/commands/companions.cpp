/*
 * Answers the commands by which a player lists the companions, unlocks one, enters its room or
 * renames it. The tables hold each candidate's terms and Companion holds what the player owns; the
 * list joins the two into one record per candidate. Unlocking replies with that same list, read
 * after the payment, so the new companion already stands in it as owned.
 */
#include <algorithm>

#include "server/commands/commands.h"
#include "server/model/accounts.h"
#include "server/model/records.h"

namespace heartroom::server {
namespace {

// These values go out as the record's "status", so their order matters: 0, 1 and 2.
enum class Standing { kLocked, kUnlockable, kOwned };

constexpr int kUnlockByLevel = 1;

/// Whatever the table says, a second companion waits for the end of the tutorial.
int level_needed(const Player& player, const Candidate& terms) {
  // Until a companion is shown, the table's level counts as it stands. After that, a lower level
  // in the table is raised to kFreePlayLevel, and a higher one is kept.
  return player.shown_pet() == 0 ? terms.level : std::max(terms.level, kFreePlayLevel);
}

// Fills in the record as for a companion not yet owned; for an owned one the status, name and mood
// are then replaced by his own. The status weighs the level alone, so kUnlockable does not mean
// that the player can pay the price.
Json::Value standing_record(const Player& player, int pet_id, const Candidate& terms) {
  const int level = level_needed(player, terms);
  Json::Value record =
      object({{"pet_id", pet_id},
              {"name", terms.name},
              {"status", player.level() >= level ? Standing::kUnlockable : Standing::kLocked},
              {"mood", kStartingMood},
              {"unlock_type", kUnlockByLevel},
              {"unlock_need", level},
              {"unlock_grade", level},
              {"need_coin", terms.price.coins},
              {"need_gold", terms.price.diamonds}});
  if (!Companion::is_owned(player, pet_id)) return record;
  const Companion owned(player, pet_id);
  return with(record,
              {{"status", Standing::kOwned}, {"name", owned.name()}, {"mood", owned.mood()}});
}

Json::Value list_companions(Player& player, const Fields&) {
  Json::Value standings;
  for (const auto& [pet_id, terms] : player.tables().companions) {
    standings[std::to_string(pet_id)] = standing_record(player, pet_id, terms);
  }
  return object({{"status", standings}, {"news", news(player)}});
}

Json::Value unlock(Player& player, const Fields& data) {
  const int pet_id = data.integer("pet_id");
  // The lookup with at() further down relies on this check.
  require(player.tables().companions.contains(pet_id), Status::kNoSuchCompanion);
  if (Companion::is_owned(player, pet_id)) {
    // A newcomer who lost the reply can do nothing but ask again.
    require(player.level() == 0, Status::kAlreadyUnlocked);
  } else {
    const Candidate& terms = player.tables().companions.at(pet_id);
    require(player.level() >= level_needed(player, terms), Status::kLevelTooLow);
    // Paid on the first unlock alone: a newcomer's repeated request takes the other branch and
    // gets the list without paying again.
    player.pay(terms.price);
    Companion::unlock(player, pet_id);
  }
  return with(list_companions(player, data), {{"base_info", player.base_info()}});
}

Json::Value enter_room(Player& player, const Fields& data) {
  const Companion companion(player, data.integer("pet_id"));
  // Entering is a write as well as a read, as it makes this companion the player's current one.
  player.set_current_pet(companion.id());
  return object({{"pet_info", pet_info(companion)},
                 {"tasks", companion.tasks()},
                 {"lives", lives(companion)},
                 {"recv_xiuru_time", array_of(companion.marks())},
                 {"clothes_flag", companion.costume()},
                 {"now_time", player.world().now.clock_record()},
                 {"news", news(player)}});
}

Json::Value rename_companion(Player& player, const Fields& data) {
  const std::string name = data.text("pet_name");
  check_name(player.tables(), name);
  Companion(player, data.integer("pet_id")).rename(name);
  return player.reply();
}

}  // namespace

std::vector<Command> companion_commands() {
  return {{103, rename_companion}, {901, list_companions}, {902, unlock}, {903, enter_room}};
}

}  // namespace heartroom::server
