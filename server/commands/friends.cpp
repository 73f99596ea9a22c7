/*
 * Answers the social commands: finding strangers, listing friends, handling messages, sending
 * flowers and energy, and the day's two flower rewards. A request or gift is left as a message,
 * and the other player's answer to it carries out the deed or pays the prize. A message's state
 * only moves forward, which keeps one message from paying twice. Residents have nobody to answer
 * for them, so their side of a friend request or flower is done within the sender's own command.
 */
#include <algorithm>
#include <random>

#include "server/commands/commands.h"
#include "server/model/residents.h"
#include "server/model/social.h"

namespace heartroom::server {
namespace {

// The first two are stored as a message's state and compared by size, so their order must stay.
// kDeleted is an answer but no stored state, since the row itself goes.
enum MessageState { kRead = 1, kAccepted, kDeleted };

constexpr std::size_t kStrangersShown = 10;
constexpr Prize kFlowerPrize{Prize::kCoins, 50};
constexpr Prize kEnergyGift{Prize::kEnergy, 2};
constexpr Prize kReceivingPrize{Prize::kDiamonds, 5};
constexpr Prize kGivingPrize{Prize::kDiamonds, 20};

Json::Value public_records(World& world, const std::vector<int>& ids) {
  // Made an array from the start, so that nobody found is sent as [] and not as null.
  Json::Value records(Json::arrayValue);
  for (const int id : ids) records.append(public_record(Player(world, id)));
  return records;
}

Json::Value show_self(Player& player, const Fields&) {
  receive_residents(player);
  return own_record(player);
}

Json::Value choose_shown_companion(Player& player, const Fields& data) {
  const int pet_id = data.integer("pet_id");
  require(Companion::is_owned(player, pet_id), Status::kCannotShowCompanion);
  player.set_shown_pet(pet_id);
  return own_record(player);
}

/// Every stranger, shuffled: for a world so small that drawing by number would often miss.
std::vector<int> shuffled_strangers(Player& player) {
  // Leaves out the player, his friends and those below kSocialLevel. The numbered parameters let
  // the player's id serve twice.
  std::vector<int> ids = player.db().numbers(
      "SELECT id FROM neighbours JOIN players ON id = player_id WHERE level >= ?1 AND id != ?2 "
      "AND id NOT IN (SELECT friend_id FROM friends WHERE player_id = ?2)",
      kSocialLevel, player.id());
  std::ranges::shuffle(ids, player.world().random);
  // Cuts the list to ten but never lengthens it: three strangers stay three.
  ids.resize(std::min(ids.size(), kStrangersShown));
  return ids;
}

/// Strangers drawn by their numbers among the neighbours, each of them as likely as any other,
/// without reading the others. A number that falls on the player, a friend or one drawn before is
/// drawn again; the friends are so few against the neighbours that this is rare.
std::vector<int> drawn_strangers(Player& player) {
  constexpr int kShuffledUpTo = 256;
  // Two hundred draws at most, so the loop ends even when few numbers lead to somebody new.
  constexpr std::size_t kMostDraws = 20 * kStrangersShown;
  Database& db = player.db();
  // The highest number in use, which equals the count of neighbours only while the numbers have no
  // gaps.
  const int neighbours = db.number("SELECT max(number) FROM neighbours");
  if (neighbours <= kShuffledUpTo) return shuffled_strangers(player);

  std::vector<int> passed_over =
      db.numbers("SELECT friend_id FROM friends WHERE player_id = ?", player.id());
  // The list starts with the friends and the player himself, and grows with each stranger drawn,
  // so one lookup covers all three cases.
  passed_over.push_back(player.id());
  std::vector<int> ids;
  std::uniform_int_distribution<int> number(1, neighbours);
  for (std::size_t draw = 0; draw < kMostDraws && ids.size() < kStrangersShown; ++draw) {
    // Gives 0 when no row fits, because the number is a gap or its neighbour is below
    // kSocialLevel; both use up a draw.
    const int id = db.number(
        "SELECT id FROM neighbours JOIN players ON id = player_id WHERE number = ? AND level >= ?",
        number(player.world().random), kSocialLevel);
    if (id != 0 && std::ranges::find(passed_over, id) == passed_over.end()) {
      ids.push_back(id);
      passed_over.push_back(id);
    }
  }
  // Only gaps in the numbers could leave it short, and a shuffle of all is as fair.
  return ids.size() == kStrangersShown ? ids : shuffled_strangers(player);
}

Json::Value list_strangers(Player& player, const Fields&) {
  return public_records(player.world(), drawn_strangers(player));
}

Json::Value find_by_id(Player& player, const Fields& data) {
  return public_record(other_player(player, data.decimal("other_id"), Status::kNobodyFound));
}

Json::Value list_friends(Player& player, const Fields&) {
  return public_records(
      player.world(),
      player.db().numbers("SELECT friend_id FROM friends WHERE player_id = ?", player.id()));
}

Json::Value list_messages(Player& player, const Fields&) {
  // Newest first and at most 200. The time is written as month, day, hour and minute in the
  // server's own time zone, and title and content are sent empty.
  return player.db().rows(
      "SELECT messages.id AS 'index', CAST(sender_id AS TEXT) AS sender, nickname AS sender_name, "
      "strftime('%m%d%H%M', sent_at, 'unixepoch', 'localtime') AS send_time, '' AS title, "
      "'' AS content, state AS msg_opera, type AS msg_type "
      "FROM messages JOIN players ON players.id = sender_id "
      "WHERE player_id = ? ORDER BY messages.id DESC LIMIT 200",
      player.id());
}

// Accepting an ask makes the player do what was asked of him, while accepting a gift pays him its
// prize. A visit to his companion pays the same two energy as an energy gift.
void accept_message(Player& player, Player sender, MessageType type) {
  switch (type) {
    case MessageType::kFriendRequest:
      return befriend(player, sender);
    case MessageType::kFlowerAsk:
      return give_flower(player, sender);
    case MessageType::kEnergyAsk:
      return give_energy(player, sender);
    case MessageType::kFlower:
      return player.receive(kFlowerPrize);
    case MessageType::kEnergy:
    case MessageType::kPlayedWithCompanion:
      return player.receive(kEnergyGift);
  }
}

Json::Value answer_message(Player& player, const Fields& data) {
  Database& db = player.db();
  const int id = data.integer("msg_id");
  // Anything outside 1 to 3 is turned down here, so the code below needs to tell apart no more
  // than three answers.
  const int answer = data.integer("msg_opera", kRead, kDeleted);
  const Json::Value message = db.row("SELECT * FROM messages WHERE id = ?", id);
  require(!message.isNull(), Status::kNoSuchMessage);
  // Message ids are shared by all players, so the owner must be checked before anything is
  // changed.
  require(message["player_id"].asInt() == player.id(), Status::kNotYourMessage);

  if (answer == kAccepted) {
    // An accepted message cannot be accepted again, though it can still be read or deleted.
    require(message["state"].asInt() < kAccepted, Status::kMessageAlreadyHandled);
    // Runs before the state is written: if the deed is refused, the exception skips the update and
    // the message is not marked as accepted.
    accept_message(player, Player(player.world(), message["sender_id"].asInt()),
                   static_cast<MessageType>(message["type"].asInt()));
  }
  if (answer == kDeleted) {
    // Works in every state; a gift deleted before it was accepted pays nothing.
    db.run("DELETE FROM messages WHERE id = ?", id);
  } else {
    // The larger state wins, so reading an accepted message leaves 2 in place. Setting it back to
    // 1 would let the message be accepted and paid once more.
    db.run("UPDATE messages SET state = max(state, ?) WHERE id = ?", answer, id);
  }
  return list_messages(player, data);
}

Json::Value ask_or_give(Player& player, const Fields& data) {
  Player other = other_player(player, data.decimal("other_id"));
  const auto type = static_cast<MessageType>(data.integer("msg_type"));
  switch (type) {
    case MessageType::kFriendRequest:
      ask_friendship(player, other);
      // The request is made first, so whatever refuses it for a player refuses it for a resident
      // as well.
      if (other.is_resident()) befriend(player, other);
      break;
    case MessageType::kFlower:
      give_flower(player, other);
      // The flower goes the other way here: the resident is the giver and the player receives.
      if (other.is_resident()) offer_flower(other, player);
      break;
    case MessageType::kEnergy:
      give_energy(player, other);
      break;
    // The type is cast from whatever number the game sent. Unknown numbers end here, and so do
    // types that a player cannot send by this command, such as kFlowerAsk.
    default:
      throw Refusal{Status::kCannotSend};
  }
  return object({{"msg_type", type}, {"other_id", other.public_id()}});
}

Json::Value take_receiving_reward(Player& player, const Fields&) {
  // Checked before the claim, so that asking too early does not use up the day's reward.
  require(player.today().count(deed::kFlowerReceived) >= kFlowersReceivedPerDay,
          Status::kTooFewFlowersReceived);
  require(player.today().claim(kReceivingReward), Status::kReceivingRewardTaken);
  player.receive(kReceivingPrize);
  return player.reply();
}

Json::Value take_giving_reward(Player& player, const Fields&) {
  require(player.today().count(deed::kFlowerGiven) >= kFlowersGivenPerDay,
          Status::kTooFewFlowersGiven);
  // The claim succeeds once a day, and a second request is refused before the prize is paid.
  require(player.today().claim(kGivingReward), Status::kGivingRewardTaken);
  player.receive(kGivingPrize);
  return player.reply();
}

}  // namespace

// The two commands with kSocialLevel are held to it by require_reach; the others keep level 0 and
// so are open to newcomers.
std::vector<Command> friend_commands() {
  return {{200, show_self},
          {201, choose_shown_companion},
          {202, list_strangers},
          {203, find_by_id},
          {204, list_friends},
          {206, list_messages},
          {208, answer_message, kSocialLevel},
          {209, ask_or_give, kSocialLevel},
          {210, take_receiving_reward},
          {211, take_giving_reward}};
}

}  // namespace heartroom::server
