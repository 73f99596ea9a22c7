#pragma once

#include "utils/JsonNode.h"

namespace heartroom {

/// Today's offer of energy for diamonds.
class LYEnergyBuy {
 public:
  void init_with_json(const JsonNode& value) {
    energy_id_ = value["energy_id"].as_int();
    expend_ = value["expends"]["gold"].as_int();
    reward_ = value["rewards"]["energy"].as_int();
  }

  /// 0 when no purchase is left today.
  int getEnergy_id() const { return energy_id_; }
  /// The price in diamonds.
  int getExpend() const { return expend_; }
  /// The energy that it gives.
  int getReward() const { return reward_; }

 private:
  int energy_id_ = 0;
  int expend_ = 0;
  int reward_ = 0;
};

}  // namespace heartroom
