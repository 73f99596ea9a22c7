#include "server/model/social.h"

#include "server/model/Companion.h"
#include "server/model/pranks.h"

namespace heartroom::server {
namespace {

constexpr int kMostFriends = 50;
constexpr int kRequestsPerDay = 20;
/// The messages list shows the newest 200, so the friend requests that one player receives are
/// counted, and strangers cannot push out an acquaintance's request or his friends' gifts.
constexpr int kRequestsReceivedPerDay = 50;

// Daily tallies whose subject is the other player.
constexpr char kFriendshipAsked[] = "friendship_asked";
constexpr char kFlowerTo[] = "flower_to";
constexpr char kFlowerFrom[] = "flower_from";
constexpr char kEnergyTo[] = "energy_to";

/// A daily tally of the receiver's.
constexpr char kFriendRequestsReceived[] = "friend_requests_received";

Json::Value ids_today(const Player& player, const char* what) {
  Json::Value ids(Json::arrayValue);
  for (const auto& entry : player.today().entries(what)) ids.append(entry["subject"].asString());
  return ids;
}

Json::Value games_played_today(const Player& player) {
  Json::Value games = object();
  for (const auto& entry : player.today().entries(kPlayedAtFriend)) {
    games[entry["subject"].asString()][entry["detail"].asString()] = 1;
  }
  return games;
}

void require_room_for_friendship(const Player& player, const Player& other) {
  require(friend_count(player) < kMostFriends, Status::kTooManyFriends);
  require(other.is_resident() || friend_count(other) < kMostFriends,
          Status::kOtherHasTooManyFriends);
}

}  // namespace

void send_message(const Player& sender, const Player& receiver, MessageType type) {
  if (receiver.is_resident()) return;
  sender.db().run("INSERT INTO messages (player_id, sender_id, type, sent_at) VALUES (?, ?, ?, ?)",
                  receiver.id(), sender.id(), type, sender.world().now.seconds);
}

void send_note(const Player& sender, Player& receiver, int paper, const std::string& content) {
  sender.db().run(
      "INSERT INTO mails (player_id, type, sender_id, paper, content) VALUES (?, ?, ?, ?, ?)",
      receiver.id(), MailType::kNote, sender.id(), paper, content);
  receiver.gain_charm(sender.tables().papers.at(paper).charm);
}

bool are_friends(const Player& one, const Player& other) {
  return one.db().number("SELECT 1 FROM friends WHERE player_id = ? AND friend_id = ?", one.id(),
                         other.id());
}

int friend_count(const Player& player) {
  return player.db().number("SELECT count(*) FROM friends WHERE player_id = ?", player.id());
}

void befriend(const Player& player, const Player& other) {
  if (are_friends(player, other)) return;
  require_room_for_friendship(player, other);
  player.db().run("INSERT OR IGNORE INTO friends VALUES (?1, ?2), (?2, ?1)", player.id(),
                  other.id());
}

void ask_friendship(const Player& sender, const Player& receiver) {
  require(!are_friends(sender, receiver), Status::kAlreadyFriends);
  require_room_for_friendship(sender, receiver);
  require(sender.today().claim(kFriendshipAsked, receiver.id()), Status::kAlreadyAsked);
  require(sender.today().entries(kFriendshipAsked).size() <= kRequestsPerDay, Status::kAskedEnough);
  // A resident befriends at once and keeps no messages.
  if (!receiver.is_resident()) {
    require(receiver.today().add(kFriendRequestsReceived) <= kRequestsReceivedPerDay,
            Status::kCannotSend);
  }
  send_message(sender, receiver, MessageType::kFriendRequest);
}

Status flower_obstacle(const Player& giver, const Player& receiver) {
  if (giver.today().count(kFlowerTo, receiver.id()) > 0) return Status::kFlowerAlreadyGiven;
  if (giver.today().count(deed::kFlowerGiven) >= kFlowersGivenPerDay) {
    return Status::kGaveEnoughFlowers;
  }
  if (receiver.today().count(deed::kFlowerReceived) >= kFlowersReceivedPerDay) {
    return Status::kReceivedEnoughFlowers;
  }
  return Status::kOk;
}

void give_flower(Player& giver, Player& receiver) {
  const Status obstacle = flower_obstacle(giver, receiver);
  require(obstacle == Status::kOk, obstacle);
  giver.today().add(kFlowerTo, receiver.id());
  giver.record(deed::kFlowerGiven);
  receiver.today().add(kFlowerFrom, giver.id());
  receiver.record(deed::kFlowerReceived);
  send_message(giver, receiver, MessageType::kFlower);
}

void give_energy(const Player& giver, const Player& receiver) {
  require(are_friends(giver, receiver), Status::kNotFriends);
  require(giver.today().claim(kEnergyTo, receiver.id()), Status::kEnergyAlreadyGiven);
  send_message(giver, receiver, MessageType::kEnergy);
}

Player other_player(const Player& player, int other_id, Status if_unknown) {
  Player other(player.world(), other_id, if_unknown);
  require(other.id() != player.id() && other.shown_pet() != 0, if_unknown);
  return other;
}

Player friend_of(const Player& player, int other_id) {
  Player other = other_player(player, other_id);
  require(are_friends(player, other), Status::kNotFriends);
  return other;
}

Json::Value public_record(const Player& player) {
  const Companion shown(player, player.shown_pet());
  return object({{"other_id", player.public_id()},
                 {"nickname", player.nickname()},
                 {"gender", player.gender()},
                 {"level", player.level()},
                 {"vip", 0},
                 {"pet_id", shown.id()},
                 {"skin_id", player.skin_pet() == shown.id() ? 1 : 0},
                 {"item_list", array_of(shown.outfit())},
                 {"flower_recv", ids_today(player, kFlowerFrom)}});
}

Json::Value own_record(const Player& player) {
  return with(public_record(player),
              {{"set_show_pet", player.has_chosen_shown_pet()},
               {"flower_total", player.ever().count(deed::kFlowerReceived)},
               {"flower_recv_reward", player.today().count(kReceivingReward) > 0},
               {"flower_send_reward", player.today().count(kGivingReward) > 0},
               {"friend_ask", ids_today(player, kFriendshipAsked)},
               {"flower_send", ids_today(player, kFlowerTo)},
               {"energy_send", ids_today(player, kEnergyTo)},
               {"flower_ask", Json::Value(Json::arrayValue)},
               {"energy_ask", Json::Value(Json::arrayValue)},
               {"live_played", games_played_today(player)},
               {"left_xiuru_times", array_of(pranks_left(player))}});
}

}  // namespace heartroom::server
