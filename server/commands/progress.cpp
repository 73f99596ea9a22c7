#include <array>

#include "server/commands/commands.h"
#include "server/model/accounts.h"
#include "server/model/achievements.h"

namespace heartroom::server {
namespace {

/// The way from one tutorial level to the next. The game's screens show these very amounts.
struct TutorialStep {
  /// What the game sends as "cur_level", which is neither the old nor the new level throughout.
  int signal;
  int coins = 0;
  int diamonds = 0;
};

constexpr std::array<TutorialStep, kFreePlayLevel> kTutorialSteps = {{
    {.signal = 1},
    {.signal = 1, .coins = 3000 + 4000, .diamonds = 100},
    {.signal = 2, .coins = 450},
    {.signal = 4},
    {.signal = 4},
}};

bool is_step_due(const Player& player, int signal) {
  if (!player.in_tutorial() || player.shown_pet() == 0) return false;
  const bool is_last = player.level() == kFreePlayLevel - 1;
  return signal == kTutorialSteps.at(player.level()).signal &&
         (!is_last || took_first_achievement(player));
}

/// A step that is not due succeeds without effect, so the game may safely repeat one.
Json::Value take_tutorial_step(Player& player, const Fields& data) {
  if (is_step_due(player, data.integer("cur_level"))) {
    const int level = player.level();
    const std::vector<int>& level_exp = player.tables().level_exp;
    player.receive({Prize::kCoins, kTutorialSteps.at(level).coins});
    player.receive({Prize::kDiamonds, kTutorialSteps.at(level).diamonds});
    player.receive({Prize::kExp, level_exp.at(level + 1) - level_exp.at(level)});
    player.raise_level();
    if (!player.in_tutorial()) finish_tutorial(player);
  }
  return player.reply();
}

Json::Value list_achievements(Player& player, const Fields&) {
  Json::Value list = achievement_list(player);
  reopen_lesson(player, list);
  return list;
}

Json::Value claim_achievement(Player& player, const Fields& data) {
  take_achievement(player, data.integer("achievement_id"));
  return player.reply({{"achievement", achievement_list(player)}});
}

Json::Value report_colour_score(Player& player, const Fields& data) {
  constexpr int kHighestScore = 999'999;
  player.db().run("UPDATE players SET best_score = max(best_score, ?) WHERE id = ?",
                  data.integer("max_game_fraction", 0, kHighestScore), player.id());
  return {};
}

// Each walks an index of its own from the top, whose condition must be the query's word for word:
// 5 is kFreePlayLevel, as the index has it.
static_assert(kFreePlayLevel == 5);
constexpr Sql kByBestScore =
    "SELECT CAST(id AS TEXT) AS user_id, nickname, best_score AS game_fraction, "
    "charm AS paper_fraction FROM players WHERE nickname NOT NULL AND level >= 5 "
    "ORDER BY best_score DESC, id LIMIT 100";
constexpr Sql kByCharm =
    "SELECT CAST(id AS TEXT) AS user_id, nickname, best_score AS game_fraction, "
    "charm AS paper_fraction FROM players WHERE nickname NOT NULL AND level >= 5 "
    "ORDER BY charm DESC, id LIMIT 100";

Json::Value ranking(Player& player, const Fields& data) {
  const bool by_best_score = data.integer("ranklist_type", 1, 2) == 1;
  Json::Value rows = player.db().rows(by_best_score ? kByBestScore : kByCharm);
  int rank = 0;
  for (auto& row : rows) row["rank_id"] = ++rank;
  return player.reply({{"ranklist", rows}});
}

}  // namespace

std::vector<Command> progress_commands() {
  return {{230, ranking},
          {231, report_colour_score},
          {600, list_achievements},
          {601, claim_achievement},
          {912, take_tutorial_step}};
}

}  // namespace heartroom::server
