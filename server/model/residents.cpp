#include "server/model/residents.h"

#include <algorithm>

#include "server/model/social.h"

namespace heartroom::server {
namespace {

/// Residents are numbered from here in table order, and real players after them.
constexpr int kFirstResidentId = 100001;
constexpr int kFirstFriends = 3;
constexpr int kDrawnParts = 7;
constexpr int kFreePaper = 1;
/// Of every three visits, the second brings a parcel and the third a prank.
constexpr int kVisitsPerRound = 3;
constexpr int kParcelCoins = 200;

const Json::Value& table_row(const Player& resident) {
  return resident.tables().residents[resident.id() - kFirstResidentId];
}

/// Another piece of each part for each resident, among those that his level allows.
std::vector<int> choose_outfit(const Player& resident) {
  std::vector<int> outfit;
  for (int part = 1; part <= kDrawnParts; ++part) {
    std::vector<int> choices;
    for (const auto& [id, garment] : resident.tables().garments) {
      if (id / kGarmentsPerPart == part && garment.level <= resident.level()) choices.push_back(id);
    }
    if (!choices.empty()) outfit.push_back(choices[(resident.id() + part * part) % choices.size()]);
  }
  return outfit;
}

void settle(World& world, int id, const Json::Value& row) {
  world.db.run(
      "INSERT INTO players (id, nickname, gender, level, best_score, charm, shown_pet, energy_at) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
      id, row["nickname"], row["gender"], row["level"], row["best_score"], row["charm"],
      row["pet_id"]);
  world.db.run(
      "INSERT INTO profiles (player_id, area, height, weight, age, constellation, marriage, "
      "ideal_type) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      id, row["area"], row["height"], row["weight"], row["age"], row["constellation"],
      row["marriage"], json_text(row["ideal_type"]));

  Player resident(world, id);
  const std::vector<int> outfit = choose_outfit(resident);
  for (const int item_id : outfit) resident.receive({Prize::kGarment, item_id});
  Companion companion = Companion::unlock(resident, resident.shown_pet());
  companion.wear(outfit);
  tidy_resident_home(companion);
}

/// The residents in random order, split by whether they are the player's friends.
struct Callers {
  explicit Callers(const Player& player) {
    std::vector<int> ids = player.db().numbers("SELECT id FROM players WHERE account IS NULL");
    std::ranges::shuffle(ids, player.world().random);
    for (const int id : ids) {
      Player resident(player.world(), id);
      (are_friends(player, resident) ? friends : strangers).push_back(resident);
    }
  }

  std::vector<Player> friends;
  std::vector<Player> strangers;
};

void send_parcel(const Player& resident, const Player& player) {
  player.db().run("INSERT INTO mails (player_id, sender_id, content, coins) VALUES (?, ?, ?, ?)",
                  player.id(), resident.id(), resident.nickname() + "寄來了一份小禮物。",
                  kParcelCoins);
}

void leave_mark(const Player& resident, const Player& player) {
  Companion victim(player, player.shown_pet());
  const int kind = std::uniform_int_distribution(1, kPrankKinds)(player.world().random);
  if (victim.is_presentable()) victim.add_mark(resident.id(), kind);
}

}  // namespace

void settle_residents(World& world) {
  int id = kFirstResidentId;
  for (const auto& row : world.tables.residents) settle(world, id++, row);
}

void meet_first_friends(const Player& player) {
  for (int id = kFirstResidentId; id < kFirstResidentId + kFirstFriends; ++id) {
    befriend(player, Player(player.world(), id));
  }
}

void receive_residents(Player& player) {
  constexpr char kVisit[] = "resident_visits";
  if (player.level() < kSocialLevel || !player.today().claim(kVisit)) return;

  Callers callers(player);
  if (!callers.strangers.empty()) {
    send_message(callers.strangers.front(), player, MessageType::kFriendRequest);
    offer_flower(callers.strangers.back(), player);
  }
  if (callers.friends.empty()) return;
  Player& giver = callers.friends.front();
  const Player& asker = callers.friends.back();
  offer_flower(giver, player);
  send_message(giver, player, MessageType::kEnergy);
  send_message(asker, player, MessageType::kFlowerAsk);
  send_message(asker, player, MessageType::kEnergyAsk);
  offer_note(giver, player, kFreePaper);
  const int visit = player.ever().add(kVisit);
  if (visit % kVisitsPerRound == kVisitsPerRound - 1) send_parcel(giver, player);
  if (visit % kVisitsPerRound == 0) leave_mark(asker, player);
}

void tidy_resident_home(Companion& companion) {
  const Player& owner = companion.owner();
  if (!owner.is_resident() || !owner.today().claim("home_tidied")) return;
  const Json::Value& row = table_row(owner);
  companion.remove_marks();
  for (const auto& kind : row["marks"]) companion.add_mark(kFirstResidentId, kind.asInt());
  companion.set_costume(row["costume"].asInt());
}

void offer_flower(Player& resident, Player& player) {
  if (flower_obstacle(resident, player) == Status::kOk) give_flower(resident, player);
}

void offer_note(const Player& resident, Player& player, int paper) {
  if (!player.today().claim("note_from", resident.id(), paper)) return;
  send_note(resident, player, paper, table_row(resident)["note"].asString());
}

}  // namespace heartroom::server
