/*
 * Answers the commands for the sign-in calendar, the daily missions and the quiz. Progress is
 * counted in tallies by day and by month, so a new period starts from nothing without a reset
 * here. Regular and extra sign-ins differ in their limits, then both take the next prize of the
 * month's calendar. A mission's prize is checked against the same claim state that the list shows.
 */
#include <algorithm>

#include "server/commands/commands.h"
#include "server/model/records.h"

namespace heartroom::server {
namespace {

// Sent as "state" and "question_state", so the order is part of the reply's format.
enum class Claim { kNotDue, kDue, kTaken };
enum Draw { kMissionDraw = 1, kQuizDraw };

constexpr int kExtraSignInsPerMonth = 3;
constexpr int kQuestionsPerDay = 10;

constexpr char kSignedIn[] = "signed_in";
constexpr char kExtraSignIn[] = "extra_sign_ins";
constexpr char kMissionTaken[] = "mission_taken";

// One prize for each sign-in of the current month; the length of the list is also the month's
// limit on sign-ins.
const std::vector<Prize>& calendar(const Player& player) {
  return player.tables().calendar.at(player.world().now.month);
}

// Counts sign-ins and ignores the date: somebody who first signs in on the 10th has signed one day
// and gets the first prize.
int days_signed(const Player& player) { return player.this_month().count(deed::kSignIn); }
bool has_days_left(const Player& player) {
  return days_signed(player) < std::ssize(calendar(player));
}

Json::Value sign_next_day(Player& player) {
  require(has_days_left(player), Status::kNoSignInLeft);
  // The new count comes back, so with four days signed this is 5 and the prize is at index 4. The
  // check above keeps the index within the calendar.
  const int day = player.this_month().add(deed::kSignIn);
  player.record(deed::kSignIn);
  player.receive(calendar(player).at(day - 1));
  return player.reply({{"sign_in_count", day}});
}

Json::Value sign_in_state(Player& player, const Fields&) {
  const bool is_open = player.today().count(kSignedIn) == 0 && has_days_left(player);
  return object({{"sign_in_count", days_signed(player)},
                 {"is_can_sign_in", is_open ? 1 : 0},
                 {"month", std::to_string(player.world().now.month)}});
}

Json::Value sign_in(Player& player, const Fields& data) {
  // This mark is apart from deed::kSignIn, so an extra sign-in made earlier today does not use up
  // the regular one.
  require(player.today().claim(kSignedIn), Status::kRewardTaken);
  // An open calendar does not move today's cell on after an extra sign-in.
  const int next_day = days_signed(player) + 1;
  // The number is checked but not used to choose the prize. With five days signed, one of them
  // today, next_day is 6 and the game may send 5 or 6.
  data.integer("day", next_day - player.today().count(deed::kSignIn), next_day);
  return sign_next_day(player);
}

Json::Value sign_in_extra(Player& player, const Fields&) {
  // Counted first and compared after: the third extra sign-in gives 3 and passes, the fourth gives
  // 4 and is refused.
  require(player.this_month().add(kExtraSignIn) <= kExtraSignInsPerMonth, Status::kNoSignInLeft);
  return sign_next_day(player);
}

int mission_progress(const Player& player, const Goal& mission) {
  // Capped, so that 12 wins towards a goal of 10 show as 10. The test for equality in
  // mission_claim depends on this.
  return std::min(player.today().count(mission.counts), mission.threshold);
}

Claim mission_claim(const Player& player, int id, const Goal& mission) {
  // Asked first, because progress stays at the threshold after the prize is taken and the mission
  // would look due again.
  if (player.today().count(kMissionTaken, id) > 0) return Claim::kTaken;
  return mission_progress(player, mission) == mission.threshold ? Claim::kDue : Claim::kNotDue;
}

/// The same all day, since the game keeps only its position in the list.
std::vector<int> questions_today(const Player& player) {
  // Player and day make the seed, so each call on that day shuffles alike, as long as the table's
  // ids and their order stay the same.
  std::seed_seq seed{player.id(), player.world().now.day_key()};
  std::vector<int> ids = player.tables().question_ids;
  std::ranges::shuffle(ids, std::mt19937(seed));
  // The table must hold at least ten questions, as resize would fill a shorter list with zeros.
  ids.resize(kQuestionsPerDay);
  return ids;
}

Prize quiz_prize(const Player& player) {
  const std::vector<Prize>& prizes = player.tables().quiz_prizes;
  // The prizes rotate with the day of the month: of seven, the 8th takes index 1 and the 14th
  // index 0. The list must not be empty.
  return prizes.at(player.world().now.day % prizes.size());
}

Json::Value list_missions(Player& player, const Fields&) {
  Json::Value missions;
  for (const auto& [id, mission] : player.tables().missions) {
    missions[std::to_string(id)] =
        with_prize(object({{"require_num", mission.threshold},
                           {"cur_num", mission_progress(player, mission)},
                           {"state", mission_claim(player, id, mission)}}),
                   mission.prize);
  }
  // The quiz is never shown as due, since the server does not learn whether it was passed.
  const bool is_quiz_taken = player.today().count(deed::kQuizPassed) > 0;
  return object({{"tasks", missions},
                 {"is_new", player.today().claim("missions_listed")},
                 {"question", array_of(questions_today(player))},
                 {"question_state", is_quiz_taken ? Claim::kTaken : Claim::kNotDue},
                 {"question_reward_type", quiz_prize(player).kind},
                 {"question_reward_num", quiz_prize(player).amount}});
}

void take_mission_prize(Player& player, int id) {
  const auto& missions = player.tables().missions;
  // The id comes from the game, so contains must be tested before at() is reached.
  require(missions.contains(id) && mission_claim(player, id, missions.at(id)) == Claim::kDue,
          Status::kMissionNotDue);
  player.today().add(kMissionTaken, id);
  player.receive(missions.at(id).prize);
}

/// The answers never leave the game, so all that can be checked is that it pays once a day.
void take_quiz_prize(Player& player) {
  require(player.today().count(deed::kQuizPassed) == 0, Status::kMissionNotDue);
  // This deed is what the check above counts, and what shows the quiz as taken in the list.
  player.record(deed::kQuizPassed);
  player.receive(quiz_prize(player));
}

Json::Value draw_prize(Player& player, const Fields& data) {
  const int draw = data.integer("type", kMissionDraw, kQuizDraw);
  // Read for a quiz draw too, because the reply carries it back as "task_id".
  const int mission_id = data.integer("mission_id");
  if (draw == kQuizDraw) {
    take_quiz_prize(player);
  } else {
    take_mission_prize(player, mission_id);
  }
  return player.reply({{"type", draw}, {"task_id", mission_id}});
}

}  // namespace

std::vector<Command> daily_commands() {
  return {{104, sign_in},
          {105, sign_in_state},
          {109, sign_in_extra},
          {706, list_missions},
          {707, draw_prize}};
}

}  // namespace heartroom::server
