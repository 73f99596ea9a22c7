#pragma once

#include <vector>

#include "utils/JsonNode.h"
#include "utils/prelude.h"

namespace heartroom {

/// One offer of coins for diamonds.
struct LYExcharegeItem {
  int id = 0;
  int diamonds = 0;
  int coins = 0;
};

/// The offers of the diamond-to-coin exchange.
class LYRechargeData {
 public:
  /// Each offer is a list of three numbers written as texts.
  void configWithJson(const JsonNode& value) {
    if (!value.is_array()) return;
    excharge_data_.clear();
    for (const JsonNode& offer : value.elements()) {
      const auto number = [&](std::size_t at) { return to_int(offer.at(at).as_text()); };
      excharge_data_.push_back({number(0), number(1), number(2)});
    }
  }

  const std::vector<LYExcharegeItem>& getExchargeData() const { return excharge_data_; }

 private:
  std::vector<LYExcharegeItem> excharge_data_;
};

}  // namespace heartroom
