#pragma once

#include <string>

#include "core/model/LYClothes.h"

namespace heartroom {

/// A price, or what is in the purse.
struct Money {
  bool is_nothing() const { return coins == 0 && diamonds == 0; }
  bool covers(const Money& price) const {
    return coins >= price.coins && diamonds >= price.diamonds;
  }

  long coins = 0;
  long diamonds = 0;
};

/// What the pieces of `on_trial` that are not owned yet cost together.
Money price_of(const TrialOutfit& on_trial, const LYClothes& catalogue);

/// `on_trial` with every piece that has a price, bought or not, put back to what was worn.
Outfit reverted(const Outfit& on_trial, const Outfit& worn, const LYClothes& catalogue);

/// Asks whether to buy what is still being tried on, naming only the currencies that it costs.
std::string purchase_question(const Money& price);

/// The pieces of a part that the player owns.
Records<LYClothesItem> owned_clothes(Clothes_Type part, const LYClothes& catalogue);

}  // namespace heartroom
