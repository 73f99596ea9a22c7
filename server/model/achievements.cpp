/*
 * Measures a player against the achievement table and pays each prize once. Progress gathers the
 * player's counts into one JSON object, where a goal finds its own by name; the list, the waiting
 * count and the taking all judge by it. That a prize was taken is itself an all-time tally with
 * the achievement's id as subject. The tutorial's lesson bends the rules for the first
 * achievement, which can be taken again there without pay.
 */
#include "server/model/achievements.h"

#include <algorithm>

#include "server/model/social.h"

namespace heartroom::server {
namespace {

// The list sends these numbers to the game: 1, 2 and 3.
enum class State { kWaiting = 1, kNotReached, kTaken };

constexpr char kAchievementTaken[] = "achievement_taken";

/// What the player has and has done, read once for a whole list.
class Progress {
 public:
  explicit Progress(const Player& player)
      : counts_(player.db().row(
            "SELECT (SELECT count(*) FROM garments WHERE player_id = ?1) AS garments, "
            "(SELECT count(*) FROM companions WHERE player_id = ?1) AS companions, "
            "(SELECT count(*) FROM chapters WHERE player_id = ?1 AND picture) AS pictures",
            player.id())) {
    counts_["level"] = player.level();
    counts_["friends"] = friend_count(player);
    for (const auto& tally : player.db().rows(
             "SELECT what, subject, count FROM tallies WHERE player_id = ? AND period = ?",
             player.id(), Tallies::kAllTime)) {
      if (tally["what"] == kAchievementTaken) taken_.push_back(tally["subject"].asInt());
      // Deeds go in under their tally names, beside the columns and the two values above, so a
      // goal can name any of them.
      counts_[tally["what"].asString()] = tally["count"];
    }
  }

  int towards(const Goal& goal) const {
    // Capped, so 12 deeds towards a threshold of 10 read as 10, and equality with the threshold
    // means reached. A deed never done has no member and counts as 0.
    return std::min(counts_[goal.counts].asInt(), goal.threshold);
  }

  State state(int id, const Goal& goal) const {
    // Asked first, because a taken goal has usually still reached its threshold.
    if (std::ranges::count(taken_, id) > 0) return State::kTaken;
    return towards(goal) == goal.threshold ? State::kWaiting : State::kNotReached;
  }

 private:
  Json::Value counts_;
  std::vector<int> taken_;
};

int first_achievement(const Player& player) { return player.tables().achievements.begin()->first; }
bool is_in_lesson(const Player& player) { return player.level() == kFreePlayLevel - 1; }

}  // namespace

Json::Value achievement_list(const Player& player) {
  const Progress progress(player);
  Json::Value list(Json::arrayValue);
  for (const auto& [id, goal] : player.tables().achievements) {
    list.append(object({{"achievement_id", id},
                        {"reward", goal.prize.amount},
                        {"threshold", goal.threshold},
                        {"progress", progress.towards(goal)},
                        {"status", progress.state(id, goal)}}));
  }
  return list;
}

int waiting_achievements(const Player& player) {
  const Progress progress(player);
  int waiting = 0;
  for (const auto& [id, goal] : player.tables().achievements) {
    if (progress.state(id, goal) == State::kWaiting) ++waiting;
  }
  return waiting;
}

void take_achievement(Player& player, int achievement_id) {
  require(player.tables().achievements.contains(achievement_id), Status::kBadRequest);
  const Goal& goal = player.tables().achievements.at(achievement_id);
  require(Progress(player).towards(goal) == goal.threshold, Status::kAchievementNotReached);
  // The claim succeeds once only, so a repeated request never reaches the payment. In the lesson,
  // a repeat for the first achievement passes quietly, which lets the tutorial go on.
  if (player.ever().claim(kAchievementTaken, achievement_id)) {
    player.receive(goal.prize);
  } else {
    require(is_in_lesson(player) && achievement_id == first_achievement(player),
            Status::kRewardTaken);
  }
}

bool took_first_achievement(const Player& player) {
  return player.ever().count(kAchievementTaken, first_achievement(player)) > 0;
}

void reopen_lesson(const Player& player, Json::Value& list) {
  // Entry 0 is the first achievement because achievement_list follows the table's order; the list
  // must come from there.
  if (is_in_lesson(player)) list[0]["status"] = to_json(State::kWaiting);
}

}  // namespace heartroom::server
