#include "server/model/records.h"

#include "server/model/achievements.h"

namespace heartroom::server {
namespace {

constexpr int kSkinDiamonds = 20;
constexpr int kFirstGameCost = 5;

int rounds_today(const Companion& companion, int game) {
  return companion.owner().today().count(kGameStarted, companion.id(), game);
}

}  // namespace

Json::Value news(const Player& player) {
  return with(
      player.db().row("SELECT (SELECT count(*) FROM mails WHERE player_id = ?1 AND NOT read) AS I, "
                      "(SELECT count(*) FROM messages WHERE player_id = ?1 AND state = 0) AS M",
                      player.id()),
      {{"A", waiting_achievements(player)}});
}

std::optional<int> energy_price(const Player& player) {
  const std::vector<int>& prices = player.tables().energy_prices;
  const int bought = player.today().count(kEnergyBought);
  return bought < std::ssize(prices) ? std::optional(prices[bought]) : std::nullopt;
}

Json::Value energy_offer(const Player& player) {
  const std::optional<int> price = energy_price(player);
  return object({{"energy_id", price ? player.today().count(kEnergyBought) + 1 : 0},
                 {"expends", object({{"gold", price.value_or(0)}})},
                 {"rewards", object({{"energy", price ? kFullEnergy : 0}})}});
}

int skin_price(const Player& player) {
  return player.ever().count(kSkinBought) > 0 ? 0 : kSkinDiamonds;
}

Json::Value skins(const Player& player) {
  return array_of(std::array{
      object({{"skin_id", 0}, {"pet_id", 0}, {"status", 0}}),
      object({{"skin_id", kSkinId}, {"pet_id", player.skin_pet()}, {"status", skin_price(player)}}),
  });
}

int game_cost(const Companion& companion, int game) {
  return is_in_game_lesson(companion.owner()) ? 0 : kFirstGameCost + rounds_today(companion, game);
}

Json::Value lives(const Companion& companion) {
  Json::Value games;
  for (int game = 1; game <= kGames; ++game) {
    games[std::to_string(game)] = object(
        {{"_times", rounds_today(companion, game)}, {"_energy", game_cost(companion, game)}});
  }
  return games;
}

Json::Value pet_info(const Companion& companion) {
  const int refreshes = companion.owner().today().count(kTasksRefreshed, companion.id());
  return object({{"pet_id", companion.id()},
                 {"pet_name", companion.name()},
                 {"mood", companion.mood()},
                 {"task_refresh_times", refreshes}});
}

Json::Value with_prize(Json::Value record, Prize prize) {
  return with(std::move(record), {{"reward_type", prize.kind}, {"reward_num", prize.amount}});
}

}  // namespace heartroom::server
