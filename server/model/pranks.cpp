/*
 * Counts each player's pranks, free and bought, and turns the marks on a companion into rags. Free
 * ones are tallied by day and bought ones for all time, so only the bought ones outlast the day.
 */
#include "server/model/pranks.h"

#include <algorithm>
#include <numeric>

namespace heartroom::server {
namespace {

constexpr int kFreePranksPerDay = 1;
constexpr int kPranksPerPack = 5;
constexpr Price kPackPrice{.diamonds = 20};

/// 10, 15 and 20 marks give the costumes 2, 3 and 4.
constexpr int kMarksPerCostume = 5;

constexpr char kFreePranksUsed[] = "free_pranks_used";
constexpr char kBoughtPranks[] = "bought_pranks";

int free_pranks_left(const Player& player, int kind) {
  return kFreePranksPerDay - player.today().count(kFreePranksUsed, kind);
}

}  // namespace

PrankCounts pranks_left(const Player& player) {
  PrankCounts left{};
  for (int kind = 1; kind <= kPrankKinds; ++kind) {
    // Kinds run from 1, the array from 0.
    left.at(kind - 1) = free_pranks_left(player, kind) + player.ever().count(kBoughtPranks, kind);
  }
  return left;
}

void buy_pranks(Player& player, int kind) {
  player.pay(kPackPrice);
  player.ever().add(kBoughtPranks, kind, 0, kPranksPerPack);
}

void play_prank(const Player& player, Companion& victim, int kind) {
  require(pranks_left(player).at(kind - 1) > 0, Status::kBadRequest);
  victim.add_mark(player.id(), kind);
  // The free prank goes first, since it would lapse with the day.
  if (free_pranks_left(player, kind) > 0) {
    player.today().add(kFreePranksUsed, kind);
  } else {
    player.ever().add(kBoughtPranks, kind, 0, -1);
  }

  const PrankCounts marks = victim.marks();
  // Everybody's marks count: 17 give costume 3, while 9 give 1, which is below the rags and
  // changes nothing.
  const int costume = std::reduce(marks.begin(), marks.end()) / kMarksPerCostume;
  // The maximum keeps a prank from putting him in a lower costume than he wears.
  if (costume >= kFirstRags) victim.set_costume(std::max(costume, victim.costume()));
}

}  // namespace heartroom::server
