#pragma once

#include "core/model/LYRechargeData.h"

namespace heartroom {

/// The plate of one offer of coins for diamonds.
class ExcharegeCell : public Sprite {
 public:
  static constexpr Size kSize{566, 120};

  static Ref<ExcharegeCell> createWithExchargeItem(const LYExcharegeItem& offer) {
    return make<ExcharegeCell>(offer);
  }
  explicit ExcharegeCell(const LYExcharegeItem& offer);

 private:
  void add_price(int diamonds);
};

}  // namespace heartroom
