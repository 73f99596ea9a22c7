#pragma once

#include <string>
#include <vector>

#include "server/store/Database.h"

namespace heartroom::server {

/// The deeds that achievements and daily missions count, by their names in those tables.
namespace deed {
inline constexpr char kTaskDone[] = "tasks_done";
inline constexpr char kTopRating[] = "top_ratings";
inline constexpr char kGameWon[] = "games_won";
inline constexpr char kChapterRead[] = "chapters_read";
inline constexpr char kSignIn[] = "sign_ins";
inline constexpr char kQuizPassed[] = "quizzes_passed";
inline constexpr char kFlowerGiven[] = "flowers_given";
inline constexpr char kFlowerReceived[] = "flowers_received";
}  // namespace deed

/// How often one player did things in one period. Every limit and once-only reward is a tally, so
/// a new day needs no reset: it is simply another period.
class Tallies {
 public:
  static constexpr int kAllTime = 0;

  Tallies(Database& db, int player_id, int period)
      : db_(db), player_id_(player_id), period_(period) {}

  int count(const std::string& what, int subject = 0, int detail = 0) const;
  /// Returns the new count.
  int add(const std::string& what, int subject = 0, int detail = 0, int amount = 1);
  /// True only the first time in the period.
  bool claim(const std::string& what, int subject = 0, int detail = 0);
  /// Rows of "subject" and "detail".
  Json::Value entries(const std::string& what) const;

 private:
  Database& db_;
  int player_id_;
  int period_;
};

}  // namespace heartroom::server
