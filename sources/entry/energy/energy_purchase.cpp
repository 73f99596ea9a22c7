/*
 * Guards a purchase of energy with checks on the stored player data before command 101 goes out.
 * The button turns away full energy, `offer_energy` a spent offer, and the box it opens leads to
 * `buy_energy`, which compares the diamonds.
 */
#include "entry/energy/energy_purchase.h"

#include <utility>

#include "core/LYDataManager.h"
#include "core/net/LYNetManager.h"
#include "widgets/GWLoading.h"
#include "widgets/LYMessageBox.h"

namespace heartroom {
namespace {

constexpr int kOfferDepth = kMessageBoxDepth - 1;
// Above the offer's box, from which the refusal is raised.
constexpr int kRefusalDepth = kMessageBoxDepth + 1;

bool is_offer_left() { return store().getEnergy_buy().getEnergy_id() != 0; }

}  // namespace

void tiliButtonUp() {
  // With no offer left, even a full player passes on to `offer_energy`, which reports the spent
  // offer.
  if (is_offer_left() && player().getEnergy() >= kMaxEnergy) {
    GWMessageBox::show("您的體力是滿的....", {.z = kOfferDepth});
    return;
  }
  offer_energy();
}

void offer_energy() {
  if (!is_offer_left()) {
    GWMessageBox::show("今天可以購買的體力次數用完囉....", {.z = kOfferDepth});
    return;
  }
  const LYEnergyBuy& offer = store().getEnergy_buy();
  LYMessageBox::ask(format("是否花費%d鑽石補滿%d點體力?", offer.getExpend(), offer.getReward()),
                    LY_AVATAR_TYPE::kWinking, LY_BUTTON_TYPE::kBuyEnergy, kOfferDepth, &buy_energy);
}

void buy_energy() {
  if (std::cmp_less(player().getGold(), store().getEnergy_buy().getExpend())) {
    GWMessageBox::show("鑽石不夠了", {.z = kRefusalDepth});
    return;
  }
  GWLoading::showLoading();
  net().http_101_buy_energy(user_id());
}

}  // namespace heartroom
