#pragma once

#include <map>
#include <string>

#include "core/model/Record.h"

namespace heartroom {

/// The story series that every companion starts with.
inline constexpr int kFirstStorySeries = 80100;

/// The picture key of an ending that unlocks no picture.
inline constexpr char kNoCgKey[] = "0";

enum class STORY_STATUS { kNotBought = 0, kBought = 1 };

/// One story series of a companion: its price, the chapters passed and the pictures unlocked.
class LYStoryItem : public Record<LYStoryItem> {
 public:
  void update_with_dynamic(const JsonNode& value);
  void unlock_cg(const std::string& key);
  int get_cg_count() const;

  /// Chapters count from 1; one that the server did not list is neither passed nor pictured.
  bool is_section_passed(int chapter) const;
  bool has_cg(int chapter) const { return entry_or_empty(cgs_, std::to_string(chapter)) != 0; }

  int getStory_id() const { return story_id_; }
  STORY_STATUS getStatus() const { return status_; }
  void setStatus(STORY_STATUS status) { status_ = status; }
  int getCoin() const { return coin_; }
  int getGold() const { return gold_; }
  const std::map<std::string, int>& getCgs() const { return cgs_; }
  const std::vector<int>& getSections() const { return sections_; }
  /// The energy that starting a chapter costs.
  int getStart_cost() const { return start_cost_; }

 private:
  int story_id_ = 0;
  STORY_STATUS status_{};
  int coin_ = 0;
  int gold_ = 0;
  std::map<std::string, int> cgs_;
  std::vector<int> sections_;
  int start_cost_ = 0;
};

/// The story series of every companion.
class LYStory {
 public:
  void update_pet_stories(int pet, const JsonNode& value);
  /// Marks the series as bought in every companion's list.
  void buy_story(int story_id);
  void unlock_cg(int pet, int story_id, const std::string& key);

  /// Empty until the companion's list has been loaded.
  const Records<LYStoryItem>& stories_with_pet_id(int pet) const {
    return entry_or_empty(all_stories_, pet);
  }
  /// Null when the companion's list lacks the series.
  Ref<LYStoryItem> find(int pet, int story_id) const;
  const std::map<int, Records<LYStoryItem>>& getAll_stories() const { return all_stories_; }

 private:
  std::map<int, Records<LYStoryItem>> all_stories_;
};

}  // namespace heartroom
