#pragma once

#include <map>
#include <string>

#include "core/model/Record.h"

namespace heartroom {

inline constexpr int kFirstCompanionId = 101;
inline constexpr int kSecondCompanionId = 102;
inline constexpr int kLastCompanionId = 108;

enum class PET_UNLOCK_TYPE { kLevel = 1, kVipGrade = 4 };
enum class PET_UNLOCK_STATUS { kLocked = 0, kUnlockable = 1, kOwned = 2 };

/// One companion: his name, unlock rule, mood and the comments on his work.
class LYManpetItem : public Record<LYManpetItem> {
 public:
  /// From one entry of a reply's "status".
  void update_status(const JsonNode& value);
  /// From one row of the packaged companion table.
  void config_static_with_json(const JsonNode& value);
  /// From a reply's "pet_info".
  void update_with_json(const JsonNode& value);

  int getPet_id() const { return pet_id_; }
  const std::string& getStory_config() const { return story_config_; }
  /// How often his task list has been refreshed today.
  int getTask_refresh_times() const { return task_refresh_times_; }
  const std::string& getComment_s() const { return comment_s_; }
  const std::string& getComment_a() const { return comment_a_; }
  const std::string& getComment_b() const { return comment_b_; }
  const std::string& getComment_f() const { return comment_f_; }
  const std::string& getPet_name() const { return pet_name_; }
  void setPet_name(std::string name) { pet_name_ = std::move(name); }
  PET_UNLOCK_TYPE getUnlock_type() const { return unlock_type_; }
  int getUnlock_need() const { return unlock_need_; }
  int getUnlock_grade() const { return unlock_grade_; }
  PET_UNLOCK_STATUS getStatus() const { return status_; }
  bool is_owned() const { return status_ == PET_UNLOCK_STATUS::kOwned; }
  int getMood() const { return mood_; }
  void setMood(int mood) { mood_ = mood; }
  int getNeed_coin() const { return need_coin_; }
  int getNeed_gold() const { return need_gold_; }

 private:
  int pet_id_ = 0;
  std::string story_config_;
  int task_refresh_times_ = 0;
  std::string comment_s_;
  std::string comment_a_;
  std::string comment_b_;
  std::string comment_f_;
  std::string pet_name_;
  PET_UNLOCK_TYPE unlock_type_{};
  int unlock_need_ = 0;
  int unlock_grade_ = 0;
  PET_UNLOCK_STATUS status_{};
  int mood_ = 0;
  int need_coin_ = 0;
  int need_gold_ = 0;
};

/// The companions by id, and the one whose room was entered last.
class LYManpet {
 public:
  void update_manpets_status(const JsonNode& value);
  void config_static_with_json(const JsonNode& value);
  void update_pet_info(int id, const JsonNode& value);

  /// Null for a companion that the server has not listed.
  Ref<LYManpetItem> get_pet(int id) const { return entry_or_empty(manpets_, id); }
  /// Never null: a companion that the server has not listed reads as a blank, locked one.
  Ref<LYManpetItem> pet_or_blank(int id) const;
  /// In ascending order.
  std::vector<int> owned_ids() const;
  /// The owned companion with the highest id, or 0.
  int last_owned_id() const;

  const std::map<int, Ref<LYManpetItem>>& getManpets() const { return manpets_; }
  int getCurrent_manpet_id() const { return current_manpet_id_; }
  void setCurrent_manpet_id(int id) { current_manpet_id_ = id; }

 private:
  std::map<int, Ref<LYManpetItem>> manpets_;
  int current_manpet_id_ = 0;
};

}  // namespace heartroom
