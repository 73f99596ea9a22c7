#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "server/model/Player.h"

namespace heartroom::server {

inline constexpr int kStartingMood = 60;
inline constexpr int kSecondsPerMoodDrop = 4 * 60 * 60;
inline constexpr int kPrankKinds = 4;
/// Costumes from this one on are rags.
inline constexpr int kFirstRags = 2;

/// A garment's id is its part (1 hair to 8 suit) times this, plus its number; number 0 is bare.
inline constexpr int kGarmentsPerPart = 10000;

using PrankCounts = std::array<int, kPrankKinds>;

/// A companion whom a player owns. It must not outlive the Player.
class Companion {
 public:
  /// Refuses when the player does not own him.
  Companion(const Player& owner, int pet_id);

  static Companion unlock(const Player& owner, int pet_id);
  static bool is_owned(const Player& owner, int pet_id);

  const Player& owner() const { return owner_; }
  int id() const { return id_; }

  std::string name() const;
  void rename(const std::string& name);

  int mood() const { return mood_; }
  int seconds_to_mood_drop() const;
  void cheer_up(int points);

  /// The ids of what he wears.
  std::vector<int> outfit() const;
  /// Takes the pieces, which must be owned, off whoever wears them.
  void wear(const std::vector<int>& item_ids);

  /// Rows of "task_id", "status" and "counts".
  Json::Value tasks() const;
  void deal_tasks(const std::vector<Task>& deck);

  /// The marks left by one player, or by everybody.
  PrankCounts marks(std::optional<int> author_id = {}) const;
  void add_mark(int author_id, int kind);
  void remove_marks();
  int costume() const { return costume_; }
  bool is_presentable() const { return costume_ < kFirstRags && marks() == PrankCounts{}; }
  void set_costume(int costume);

 private:
  void save();

  const Player& owner_;
  Database& db_;
  int id_;
  std::string name_;
  int mood_;
  std::int64_t mood_at_;
  int costume_;
};

}  // namespace heartroom::server
