/*
 * Reads the player's own record or another player's through a shared reader for the public fields,
 * then adds what is particular to each. The own record also carries lists of ids for asks and
 * gifts, which handle_message_operation extends between replies and the has_ methods search. A new
 * reply replaces these lists, local additions included.
 */
#include "core/model/LYShower.h"

#include <algorithm>

namespace heartroom {
namespace {

bool contains(const LYShower::Ids& ids, const std::string& id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// Both init methods start here, so a field added here has to be present in both kinds of reply.
void LYShower::read_public_fields(const JsonNode& value) {
  shower_id_ = value["other_id"].as_text();
  nickname_ = value["nickname"].as_text();
  pet_id_ = value["pet_id"].as_int();
  skin_id_ = value["skin_id"].as_int();
  flower_recv_ = value["flower_recv"].as_texts();
  shower_clothes_ = Outfit(value["item_list"].as_ints());
}

void LYShower::init_shower_with_json(const JsonNode& value) {
  read_public_fields(value);
  set_show_pet_ = value["set_show_pet"].as_bool();
  flower_total_ = value["flower_total"].as_int();
  has_flower_rece_reward_ = value["flower_recv_reward"].as_bool();
  has_flower_send_reward_ = value["flower_send_reward"].as_bool();
  pranks_left_ = PrankCounts(value["left_xiuru_times"]);
  friend_ask_ = value["friend_ask"].as_texts();
  energy_ask_ = value["energy_ask"].as_texts();
  flower_ask_ = value["flower_ask"].as_texts();
  energy_send_ = value["energy_send"].as_texts();
  flower_send_ = value["flower_send"].as_texts();
  // The loop below appends, so without this a second reply would list the games twice.
  played_live_.clear();
  for (const auto& [friend_id, games] : value["live_played"].members()) {
    // Just the key of each game is kept, as text; its value is ignored. Being listed at all is
    // what counts as played.
    for (const auto& game : games.members()) played_live_[friend_id].push_back(game.first);
  }
}

void LYShower::init_other_with_json(const JsonNode& value) {
  read_public_fields(value);
  vip_ = value["vip"].as_int();
  gender_ = value["gender"].as_int();
  level_ = value["level"].as_int();
}

// An empty id or a type without a list is ignored. The same id may be added twice, which doesn't
// change the answers of the has_ methods.
void LYShower::handle_message_operation(LYMESSAGE_TYPE type, const std::string& id) {
  if (Ids* list = list_for(type); list && !id.empty()) list->push_back(id);
}

// Points into this object, so the result must not outlive it. Null for kPlayedWithCompanion and
// for numbers outside the enum, which a cast from a reply can produce.
LYShower::Ids* LYShower::list_for(LYMESSAGE_TYPE type) {
  switch (type) {
    case LYMESSAGE_TYPE::kFriendRequest:
      return &friend_ask_;
    case LYMESSAGE_TYPE::kAskFlower:
      return &flower_ask_;
    case LYMESSAGE_TYPE::kAskEnergy:
      return &energy_ask_;
    case LYMESSAGE_TYPE::kSendFlower:
      return &flower_send_;
    case LYMESSAGE_TYPE::kSendEnergy:
      return &energy_send_;
    default:
      return nullptr;
  }
}

bool LYShower::has_ask_friend(const std::string& id) const { return contains(friend_ask_, id); }
bool LYShower::has_ask_energy(const std::string& id) const { return contains(energy_ask_, id); }
bool LYShower::has_ask_flower(const std::string& id) const { return contains(flower_ask_, id); }
bool LYShower::has_send_energy(const std::string& id) const { return contains(energy_send_, id); }
bool LYShower::has_send_flower(const std::string& id) const { return contains(flower_send_, id); }

bool LYShower::has_played_other_live(const std::string& friend_id, int live_id) const {
  // The ids were stored as texts, so live id 3 is looked up as "3". An unknown friend gives an
  // empty list and therefore false.
  return contains(entry_or_empty(played_live_, friend_id), std::to_string(live_id));
}

}  // namespace heartroom
