#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

namespace heartroom::server {

struct Price {
  int coins = 0;
  int diamonds = 0;
};

struct Prize {
  /// Numbered as the game's reward icons are.
  enum Kind { kCoins = 1, kDiamonds, kEnergy, kExp, kGarment, kChest };

  Kind kind;
  /// A garment's id, the coins in a chest, or else the amount.
  int amount;
};

struct Garment {
  int level;
  Price price;
};

/// A companion and what it takes to unlock him.
struct Candidate {
  std::string name;
  int level;
  Price price;
};

struct Task {
  int id;
  int rank;
  std::vector<int> wanted_parts;
  int coins;
  int exp;
};

/// An achievement or a daily mission.
struct Goal {
  std::string counts;
  int threshold;
  Prize prize;
};

struct Series {
  int id;
  int energy;
};

/// The most that one reading of a chapter pays.
struct ChapterLimits {
  int coins;
  int diamonds;
  int exp;
};

struct Paper {
  int diamonds;
  int charm;
};

/// The profile form's choices, which travel as positions from 1.
struct ProfileChoices {
  int areas;
  int star_signs;
  int ideal_types;
  std::vector<int> centimetres;
  std::vector<int> kilograms;
  std::vector<Prize> section_prizes;
};

/// The baked tables. Where the game shows a price or a reward, both read the same file.
struct Tables {
  /// Throws std::runtime_error if a table is missing or unreadable.
  explicit Tables(const std::string& res_dir);

  int top_level() const { return static_cast<int>(level_exp.size()) - 2; }

  /// The total experience at which each level begins, to one past the top level.
  std::vector<int> level_exp;
  std::map<int, Garment> garments;
  std::map<int, Candidate> companions;
  /// By companion, in reading order.
  std::map<int, std::vector<Series>> series;
  std::vector<ChapterLimits> chapters;
  std::vector<Task> tasks;
  std::map<int, Goal> achievements;
  std::map<int, Goal> missions;
  std::vector<int> question_ids;
  std::vector<Prize> quiz_prizes;
  std::vector<Prize> box_prizes;
  /// By month, in day order.
  std::map<int, std::vector<Prize>> calendar;
  std::map<int, Paper> papers;
  /// Diamonds for each of a day's refills.
  std::vector<int> energy_prices;
  /// The diamonds asked and the coins given.
  std::vector<Price> exchange;
  ProfileChoices profile;
  std::vector<std::string> forbidden_names;
  Json::Value announcements;
  Json::Value residents;
};

}  // namespace heartroom::server
