#include "core/model/LYAchievement.h"

#include <algorithm>

namespace heartroom {

void LYAchievementItem::config_static_with_json(const JsonNode& row) {
  if (row.is_null()) return;
  achievement_id_ = row["achievement_id"].as_int();
  group_ = static_cast<ACHIEVEMENT_GROUP_KEY>(row["group"].as_int());
  achievement_type_ = row["achievement_type"].as_int();
  title_ = row["title"].as_text();
  description_ = row["description"].as_text();
}

void LYAchievementItem::update_with_json(const JsonNode& value) {
  if (value.is_null()) return;
  reward_ = value["reward"].as_int();
  threshold_ = value["threshold"].as_int();
  progress_ = value["progress"].as_int();
  status_ = static_cast<LYACHIEVE_STATUS>(value["status"].as_int());
}

LYAchievement LYAchievement::create_with_static_data(Table table) {
  LYAchievement achievements;
  achievements.all_achievements_ = std::move(table);
  return achievements;
}

void LYAchievement::update_with_json(const JsonNode& value) {
  if (!value.is_array()) return;
  using enum ACHIEVEMENT_GROUP_KEY;
  achieve_groups_ = {{kCoins, {}}, {kEnergy, {}}, {kDiamonds, {}}};
  for (const JsonNode& element : value.elements()) {
    const auto& item = entry_or_empty(all_achievements_, element["achievement_id"].as_int());
    if (!item) continue;
    item->update_with_json(element);
    const auto listed = achieve_groups_.find(item->getGroup());
    if (listed != achieve_groups_.end()) listed->second.push_back(item);
  }
}

bool LYAchievement::is_untake_achievement(ACHIEVEMENT_GROUP_KEY key) const {
  return std::ranges::any_of(
      group(key), [](const auto& item) { return item->getStatus() == LYACHIEVE_STATUS::kReached; });
}

bool LYAchievement::exist_untake_achievement() const {
  return std::ranges::any_of(
      achieve_groups_, [this](const auto& listed) { return is_untake_achievement(listed.first); });
}

}  // namespace heartroom
