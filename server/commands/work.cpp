/*
 * Runs the tasks that companions are sent out on: taking one, submitting it for a rating and pay,
 * and dealing a new list for a price that climbs with each refresh. A task's state lives in its
 * database row, which take_task marks as under way and submit_task replaces with a rating. The
 * outfit's style picks the rating, and the rating and the companion's mood together scale the pay.
 */
#include <algorithm>
#include <array>

#include "server/commands/commands.h"
#include "server/model/records.h"

namespace heartroom::server {
namespace {

// These numbers are stored in the tasks table and sent to the game, so they must not be
// renumbered.
enum TaskStatus { kUnderWay = -1, kRatedS = 1, kRatedA, kRatedB, kRatedF };

struct Rating {
  int least_style;
  TaskStatus status;
  int percent;
};

// Searched from the top for the first row that the style reaches, so the rows must stay in falling
// order: 7 misses 8 and is rated A. The last row asks for 0, which style never goes below, so a
// match is certain.
constexpr std::array<Rating, 4> kRatings = {
    {{8, kRatedS, 120}, {6, kRatedA, 100}, {3, kRatedB, 80}, {0, kRatedF, 60}}};

/// The score screen prints these percentages beside the pay.
struct MoodEffect {
  int least_mood;
  int code;
  int percent;
};

// Read in the same way as the ratings, and it too relies on a last row of 0: a mood of 79 earns
// 100 percent, and 80 earns 110.
constexpr std::array<MoodEffect, 3> kMoodEffects = {{{80, 2, 110}, {40, 1, 100}, {0, 0, 95}}};

constexpr int kTaskEnergy = 10;
constexpr int kFewestPieces = 3;
constexpr int kMostFinePieces = 2;
constexpr int kSecondRefreshCoins = 500;
/// Beyond this many doublings no purse could pay, and the price would overflow.
constexpr int kMostDoublings = 20;

/// A point for each piece, another if the task asks for its part, and up to two for pieces from
/// beyond the tutorial's levels. Higher ranks expect more.
int style(const Tables& tables, const std::vector<int>& outfit, const Task& task) {
  int points = 0;
  int fine_pieces = 0;
  for (const int item_id : outfit) {
    const bool is_wanted = std::ranges::count(task.wanted_parts, item_id / kGarmentsPerPart) > 0;
    points += is_wanted ? 2 : 1;
    if (tables.garments.at(item_id).level >= kFreePlayLevel) ++fine_pieces;
  }
  // Four pieces, two of them wanted and three fine, make 6 points and 2 more for the capped fine
  // ones; rank 1 leaves 7.
  return std::max(0, points + std::min(fine_pieces, kMostFinePieces) - task.rank);
}

/// 0 when he is not at work.
int task_under_way(const Companion& companion) {
  for (const auto& task : companion.tasks()) {
    if (task["status"].asInt() == kUnderWay) return task["task_id"].asInt();
  }
  return 0;
}

/// Refuses a task that is not on his list.
void set_status(const Companion& companion, int task_id, TaskStatus status) {
  const Player& player = companion.owner();
  // The comparison adds 0 when a task is taken and 1 when it is rated, so counts holds the times
  // it was finished.
  require(player.db().run("UPDATE tasks SET status = ?, counts = counts + ? "
                          "WHERE player_id = ? AND pet_id = ? AND task_id = ?",
                          status, status != kUnderWay, player.id(), companion.id(), task_id),
          Status::kNoSuchTask);
}

Json::Value take_task(Player& player, const Fields& data) {
  const Companion companion(player, data.integer("pet_id"));
  require(task_under_way(companion) == 0, Status::kTaskUnderWay);
  // Comes before the energy is spent, so a task that is not on the list costs nothing.
  set_status(companion, data.integer("task_id"), kUnderWay);
  player.spend_energy(kTaskEnergy);
  return player.reply({{"tasks", companion.tasks()}});
}

Json::Value pay_for(Player& player, const Task& task, Rating rating, int mood) {
  const MoodEffect effect = *std::ranges::find_if(
      kMoodEffects, [&](const MoodEffect& row) { return mood >= row.least_mood; });
  // Multiplies before the single division, so that rounding down happens once: 200 coins at 120
  // and 110 percent give 264. The product is an int, which at those percentages holds for pay up
  // to 162,688.
  const auto scaled = [&](int pay) { return pay * rating.percent * effect.percent / (100 * 100); };
  player.receive({Prize::kCoins, scaled(task.coins)});
  player.receive({Prize::kExp, scaled(task.exp)});
  return object({{"status", rating.status},
                 {"coin", scaled(task.coins)},
                 {"exp", scaled(task.exp)},
                 {"mood", effect.code}});
}

Json::Value submit_task(Player& player, const Fields& data) {
  const Companion companion(player, data.integer("pet_id"));
  const auto task = std::ranges::find(player.tables().tasks, data.integer("task_id"), &Task::id);
  require(task != player.tables().tasks.end(), Status::kNoSuchTask);
  require(task_under_way(companion) == task->id, Status::kTaskNotTaken);
  const std::vector<int> outfit = companion.outfit();
  require(outfit.size() >= kFewestPieces, Status::kUnderdressed);

  const int points = style(player.tables(), outfit, *task);
  const Rating rating =
      *std::ranges::find_if(kRatings, [&](const Rating& row) { return points >= row.least_style; });
  // The rating ends the task's time under way, so submitting it again is refused above and cannot
  // pay twice.
  set_status(companion, task->id, rating.status);
  player.record(deed::kTaskDone);
  if (rating.status == kRatedS) player.record(deed::kTopRating);
  const Json::Value rewards = pay_for(player, *task, rating, companion.mood());
  return player.reply({{"tasks", companion.tasks()}, {"task_rewards", rewards}});
}

int refresh_price(int refreshes_made) {
  // The first refresh is free, then the price doubles: 500, 1000, 2000 and so on.
  if (refreshes_made == 0) return 0;
  return kSecondRefreshCoins << std::min(refreshes_made - 1, kMostDoublings);
}

Json::Value refresh_tasks(Player& player, const Fields& data) {
  Companion companion(player, data.integer("pet_id"));
  // The count is read before this refresh is added to it, or the first of the day would not be
  // free.
  player.pay({.coins = refresh_price(player.today().count(kTasksRefreshed, companion.id()))});
  player.today().add(kTasksRefreshed, companion.id());
  // A copy, so that shuffling leaves the shared table in order. Only its first five tasks are
  // dealt.
  std::vector<Task> deck = player.tables().tasks;
  // The tutorial's lessons look for the first tasks of the table.
  if (!player.in_tutorial()) std::ranges::shuffle(deck, player.world().random);
  companion.deal_tasks(deck);
  return player.reply({{"tasks", companion.tasks()}, {"pet_info", pet_info(companion)}});
}

}  // namespace

std::vector<Command> work_commands() {
  return {{701, take_task}, {702, submit_task}, {705, refresh_tasks}};
}

}  // namespace heartroom::server
