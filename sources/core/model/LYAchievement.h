#pragma once

#include <map>
#include <string>

#include "core/model/Record.h"

namespace heartroom {

/// Achievements are grouped by what they pay.
enum class ACHIEVEMENT_GROUP_KEY { kCoins = 1, kEnergy = 2, kDiamonds = 3 };
enum class LYACHIEVE_STATUS { kReached = 1, kNotReached = 2, kTaken = 3 };

/// One goal with its reward and the player's progress towards it.
class LYAchievementItem : public Record<LYAchievementItem> {
 public:
  /// From one row of the packaged achievement table.
  void config_static_with_json(const JsonNode& row);
  /// From one element of a reply's list.
  void update_with_json(const JsonNode& value);

  int getAchievement_id() const { return achievement_id_; }
  ACHIEVEMENT_GROUP_KEY getGroup() const { return group_; }
  int getAchievement_type() const { return achievement_type_; }
  const std::string& getTitle() const { return title_; }
  const std::string& getDescription() const { return description_; }
  int getReward() const { return reward_; }
  int getProgress() const { return progress_; }
  int getThreshold() const { return threshold_; }
  LYACHIEVE_STATUS getStatus() const { return status_; }

 private:
  int achievement_id_ = 0;
  ACHIEVEMENT_GROUP_KEY group_{};
  int achievement_type_ = 0;
  std::string title_;
  std::string description_;
  int reward_ = 0;
  int progress_ = 0;
  int threshold_ = 0;
  LYACHIEVE_STATUS status_{};
};

/// Every achievement of the table, and those that the server listed last, by group.
class LYAchievement {
 public:
  using Table = std::map<int, Ref<LYAchievementItem>>;
  using Groups = std::map<ACHIEVEMENT_GROUP_KEY, Records<LYAchievementItem>>;

  static LYAchievement create_with_static_data(Table table);

  /// Rebuilds the groups from a reply's list; anything but an array changes nothing.
  void update_with_json(const JsonNode& value);
  bool is_untake_achievement(ACHIEVEMENT_GROUP_KEY key) const;
  bool exist_untake_achievement() const;

  /// In the order of the reply.
  const Records<LYAchievementItem>& group(ACHIEVEMENT_GROUP_KEY key) const {
    return entry_or_empty(achieve_groups_, key);
  }
  const Table& getAll_achievements() const { return all_achievements_; }
  const Groups& getAchieve_groups() const { return achieve_groups_; }

 private:
  Table all_achievements_;
  Groups achieve_groups_;
};

}  // namespace heartroom
