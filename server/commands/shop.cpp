/*
 * Dresses companions, buying what the player lacks, and sells the skin, energy and coins for
 * diamonds. An outfit is checked as a whole, then its missing garments are paid for one by one,
 * and last the companion puts it on. Purchases take the payment before they hand over the goods.
 * The exchange list and the exchange itself share one numbering, from 1.
 */
#include <array>

#include "server/commands/commands.h"
#include "server/model/records.h"

namespace heartroom::server {
namespace {

// The order matters: a name's position plus 1 is its part number, which an item id yields when
// divided by kGarmentsPerPart.
constexpr std::array kPartNames = {"hair",  "coat",  "tops",      "bottoms",
                                   "socks", "shoes", "adornment", "suit"};
// Sent as the pet id to take the skin off.
constexpr int kSkinOff = -1;

std::vector<int> requested_outfit(const Tables& tables, const Fields& clothes) {
  std::vector<int> outfit;
  for (int part = 1; part <= std::ssize(kPartNames); ++part) {
    const int item_id = clothes.integer(kPartNames.at(part - 1));
    // The bare multiple means that nothing is worn there: for "coat", part 2, that is 2 *
    // kGarmentsPerPart, while 2 * kGarmentsPerPart + 1 would be looked up as a coat.
    if (item_id == part * kGarmentsPerPart) continue;
    require(item_id / kGarmentsPerPart == part && tables.garments.contains(item_id),
            Status::kNoSuchGarment);
    outfit.push_back(item_id);
  }
  return outfit;
}

// Expects an id that requested_outfit has let through, since at() throws on an unknown one. The
// level is asked for only when buying, so a garment already owned passes at any level.
void buy_unless_owned(Player& player, int item_id) {
  if (player.db().number("SELECT 1 FROM garments WHERE player_id = ? AND item_id = ?", player.id(),
                         item_id)) {
    return;
  }
  const Garment& garment = player.tables().garments.at(item_id);
  require(player.level() >= garment.level, Status::kLevelTooLow);
  player.pay(garment.price);
  player.receive({Prize::kGarment, item_id});
}

Json::Value save_outfit(Player& player, const Fields& data) {
  Companion companion(player, data.integer("pet_id"));
  // Checks each part before the first purchase, so a bad id in the last one costs nothing.
  const std::vector<int> outfit = requested_outfit(player.tables(), data.nested("clothes"));
  for (const int item_id : outfit) buy_unless_owned(player, item_id);
  companion.wear(outfit);
  return player.reply();
}

Json::Value saved_outfit(Player& player, const Fields& data) {
  return object({{"clothes", array_of(Companion(player, data.integer("pet_id")).outfit())}});
}

Json::Value change_skin(Player& player, const Fields& data) {
  require(data.integer("skin_id") == kSkinId, Status::kNoSuchSkin);
  if (const int pet_id = data.integer("pet_id"); pet_id != kSkinOff) {
    player.set_skin_pet(Companion(player, pet_id).id());
    // The price is read before the claim below records the purchase.
    player.pay({.diamonds = skin_price(player)});
    player.ever().claim(kSkinBought);
  } else if (player.skin_pet() == player.current_pet()) {
    // "Off" comes with every save, and must not undress a companion in another room.
    player.set_skin_pet(0);
  }
  return player.reply({{"skins", skins(player)}});
}

Json::Value buy_energy(Player& player, const Fields&) {
  // No price means sold out, and that refuses even a player whose energy is full. With a price but
  // full energy, the command succeeds without a charge and without counting towards the day.
  const std::optional<int> price = energy_price(player);
  require(price.has_value(), Status::kEnergySoldOut);
  // The game counts energy only in the hub and the room, so it may offer to fill what is full.
  if (player.energy() < kFullEnergy) {
    player.pay({.diamonds = *price});
    player.receive({Prize::kEnergy, kFullEnergy});
    player.today().add(kEnergyBought);
  }
  return player.reply({{"energy_buy", energy_offer(player)}});
}

Json::Value exchange_offers(Player& player, const Fields&) {
  Json::Value offers(Json::arrayValue);
  for (const Price& offer : player.tables().exchange) {
    // The size is read before the append, so the first offer is numbered "1".
    offers.append(
        array_of(std::array{std::to_string(offers.size() + 1), std::to_string(offer.diamonds),
                            std::to_string(offer.coins)}));
  }
  return offers;
}

Json::Value exchange(Player& player, const Fields& data) {
  const std::vector<Price>& offers = player.tables().exchange;
  // The range check keeps at() within the list: id 3 takes offers[2], the one listed as "3".
  const Price offer = offers.at(data.integer("id", 1, static_cast<int>(offers.size())) - 1);
  player.pay({.diamonds = offer.diamonds});
  player.receive({Prize::kCoins, offer.coins});
  return player.reply();
}

}  // namespace

std::vector<Command> shop_commands() {
  return {{101, buy_energy},  {801, save_outfit},      {802, saved_outfit},
          {804, change_skin}, {1002, exchange_offers}, {1003, exchange}};
}

}  // namespace heartroom::server
