#pragma once

#include <string>

#include "server/model/Player.h"

namespace heartroom::server {

/// The game offers a reward at exactly these counts, so neither may be passed.
inline constexpr int kFlowersReceivedPerDay = 5;
inline constexpr int kFlowersGivenPerDay = 30;

/// The tally of games played at friends' homes, by friend and game.
inline constexpr char kPlayedAtFriend[] = "played_at_friend";

enum class MessageType {
  kFriendRequest = 1,
  kFlowerAsk,
  kEnergyAsk,
  kFlower,
  kEnergy,
  kPlayedWithCompanion
};

enum class MailType { kMail, kNote };

void send_message(const Player& sender, const Player& receiver, MessageType type);
void send_note(const Player& sender, Player& receiver, int paper, const std::string& content);

bool are_friends(const Player& one, const Player& other);
int friend_count(const Player& player);
/// Refuses when either has too many friends.
void befriend(const Player& player, const Player& other);
void ask_friendship(const Player& sender, const Player& receiver);

/// Why `giver` cannot give `receiver` a flower now, or kOk.
Status flower_obstacle(const Player& giver, const Player& receiver);
void give_flower(Player& giver, Player& receiver);
void give_energy(const Player& giver, const Player& receiver);

/// Another player who has a companion to show; refuses with `if_unknown` for anybody else.
Player other_player(const Player& player, int other_id, Status if_unknown = Status::kNoSuchPlayer);
/// Refuses unless he is a friend.
Player friend_of(const Player& player, int other_id);

/// A player as others see him.
Json::Value public_record(const Player& player);
/// The same with what only he sees: today's gifts, requests and games.
Json::Value own_record(const Player& player);

/// The tallies of the two flower rewards.
inline constexpr char kReceivingReward[] = "flower_recv_reward";
inline constexpr char kGivingReward[] = "flower_send_reward";

}  // namespace heartroom::server
