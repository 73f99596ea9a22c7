/*
 * Works out what a trial outfit costs, what remains of it without its priced pieces, and how to
 * word the purchase question. The results depend on the arguments alone.
 */
#include "dressing/shop/shop_rules.h"

namespace heartroom {

Money price_of(const TrialOutfit& on_trial, const LYClothes& catalogue) {
  Money price;
  for (const Clothes_Type part : kClothesParts) {
    const auto item = catalogue.find(on_trial[part]);
    // Ids that the catalogue lacks and pieces put back cost nothing, like owned ones.
    if (!item || item->is_owned() || on_trial.is_put_back(part)) continue;
    price.coins += item->getCoin();
    price.diamonds += item->getGold();
  }
  return price;
}

Outfit reverted(const Outfit& on_trial, const Outfit& worn, const LYClothes& catalogue) {
  Outfit outfit = on_trial;
  for (const Clothes_Type part : kClothesParts) {
    const auto item = catalogue.find(on_trial[part]);
    // Free pieces and ids that the catalogue lacks stay as they are on trial.
    if (item && (item->getCoin() > 0 || item->getGold() > 0)) outfit.wear(worn[part]);
  }
  return outfit;
}

std::string purchase_question(const Money& price) {
  const auto coins = static_cast<int>(price.coins);
  const auto diamonds = static_cast<int>(price.diamonds);
  // A price of nothing also ends here and names 0 coins.
  if (diamonds == 0) return format("未購買物品總價為%d金幣,是否購買", coins);
  if (coins == 0) return format("未購買物品總價為%d鑽石,是否購買", diamonds);
  return format("未購買物品總價為%d金幣%d鑽石,是否購買", coins, diamonds);
}

Records<LYClothesItem> owned_clothes(Clothes_Type part, const LYClothes& catalogue) {
  Records<LYClothesItem> owned = catalogue.clothes_by_type(part);
  std::erase_if(owned, [](const auto& item) { return !item->is_owned(); });
  return owned;
}

}  // namespace heartroom
