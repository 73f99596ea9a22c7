#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/model/LYMessageItem.h"
#include "core/model/Outfit.h"
#include "core/model/PrankCounts.h"

namespace heartroom {

/// A player as others see him. The player's own record also lists today's asks and gifts.
class LYShower : public Record<LYShower> {
 public:
  using Ids = std::vector<std::string>;

  /// The player's own record.
  void init_shower_with_json(const JsonNode& value);
  /// Another player's record.
  void init_other_with_json(const JsonNode& value);
  /// Notes an ask or a gift that the player has just made.
  void handle_message_operation(LYMESSAGE_TYPE type, const std::string& id);

  bool has_ask_friend(const std::string& id) const;
  bool has_ask_energy(const std::string& id) const;
  bool has_ask_flower(const std::string& id) const;
  bool has_send_energy(const std::string& id) const;
  bool has_send_flower(const std::string& id) const;
  bool has_played_other_live(const std::string& friend_id, int live_id) const;

  const std::string& getShower_id() const { return shower_id_; }
  const std::string& getNickname() const { return nickname_; }
  /// The companion shown to others, 0 for none.
  int getPet_id() const { return pet_id_; }
  int getSkin_id() const { return skin_id_; }
  bool getSet_show_pet() const { return set_show_pet_; }
  const Outfit& getShower_clothes() const { return shower_clothes_; }
  int getFlower_total() const { return flower_total_; }
  bool getHas_flower_rece_reward() const { return has_flower_rece_reward_; }
  void setHas_flower_rece_reward(bool taken) { has_flower_rece_reward_ = taken; }
  bool getHas_flower_send_reward() const { return has_flower_send_reward_; }
  void setHas_flower_send_reward(bool taken) { has_flower_send_reward_ = taken; }
  const Ids& getFlower_send() const { return flower_send_; }
  const Ids& getFlower_recv() const { return flower_recv_; }
  int getVIP() const { return vip_; }
  int getGender() const { return gender_; }
  int getLevel() const { return level_; }
  /// The prank items that the player holds.
  const PrankCounts& pranks_left() const { return pranks_left_; }

 private:
  void read_public_fields(const JsonNode& value);
  Ids* list_for(LYMESSAGE_TYPE type);

  std::string shower_id_;
  std::string nickname_;
  int pet_id_ = 0;
  int skin_id_ = 0;
  bool set_show_pet_ = false;
  Outfit shower_clothes_;
  int flower_total_ = 0;
  bool has_flower_rece_reward_ = false;
  bool has_flower_send_reward_ = false;
  Ids friend_ask_;
  Ids energy_ask_;
  Ids flower_ask_;
  Ids energy_send_;
  Ids flower_send_;
  Ids flower_recv_;
  std::map<std::string, Ids> played_live_;
  int vip_ = 0;
  int gender_ = 0;
  int level_ = 0;
  PrankCounts pranks_left_;
};

}  // namespace heartroom
