/*
 * Holds the player's view of others, with each part replaced as a whole by its own reply.
 * Strangers and search results share one list, so whichever arrives last is what getStrangers
 * returns.
 */
#include "core/model/LYSocial.h"

#include <algorithm>

namespace heartroom {

void LYSocial::init_shower_with_json(const JsonNode& value) {
  shower_ = LYShower::read(value, &LYShower::init_shower_with_json);
}

void LYSocial::init_friends_with_json(const JsonNode& value) {
  friends_ = LYShower::read_all(value, &LYShower::init_other_with_json);
}

void LYSocial::init_strangers_with_json(const JsonNode& value) {
  strangers_ = LYShower::read_all(value, &LYShower::init_other_with_json);
  // Level 7 is dropped and level 8 stays.
  std::erase_if(strangers_, [](const auto& player) { return player->getLevel() < kMinimumLevel; });
}

void LYSocial::init_finder_with_json(const JsonNode& value) {
  finder_ = LYShower::read(value, &LYShower::init_other_with_json);
}

void LYSocial::srearch_result_with_json(const JsonNode& value) {
  strangers_.clear();
  // A search reply is an object with one member per player, not a list, so it is read member by
  // member. The minimum level is not applied here.
  for (const auto& [key, player] : value.members()) {
    strangers_.push_back(LYShower::read(player, &LYShower::init_other_with_json));
  }
}

void LYSocial::init_msgs_with_json(const JsonNode& value) {
  msgs_ = LYMessageItem::read_all(value, &LYMessageItem::init_data_with_json);
  std::erase_if(msgs_, [](const auto& message) {
    return message->getOpera() == LYMESSAGE_OPERATION::kDeleted;
  });
}

int LYSocial::msg_unread_count() const {
  return std::ranges::count(msgs_, LYMESSAGE_OPERATION::kNew, &LYMessageItem::getOpera);
}

// Compares public ids, the ones in shower_id_, not the numeric user id.
bool LYSocial::is_friend_already(const std::string& id) const {
  return std::ranges::find(friends_, id, &LYShower::getShower_id) != friends_.end();
}

}  // namespace heartroom
