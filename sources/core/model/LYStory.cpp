/*
 * Keeps each companion's stories with their price, status, unlocked pictures and passed chapters.
 * A reply replaces a companion's whole list, while buy_story and unlock_cg change single stories
 * in between through find.
 */
#include "core/model/LYStory.h"

#include <algorithm>

namespace heartroom {

void LYStoryItem::update_with_dynamic(const JsonNode& value) {
  story_id_ = value["story_id"].as_int();
  coin_ = value["price"]["coin"].as_int();
  gold_ = value["price"]["gold"].as_int();
  start_cost_ = value["start_cost"].as_int();
  log_line("status:%d", value["status"].as_int());
  status_ = static_cast<STORY_STATUS>(value["status"].as_int());
  // Pictures missing from the reply must not survive from an earlier one, as the loop only adds or
  // overwrites keys.
  cgs_.clear();
  for (const auto& [key, unlocked] : value["cg"].members()) cgs_[key] = unlocked.as_int();
  sections_ = value["sections"].as_ints();
}

void LYStoryItem::unlock_cg(const std::string& key) {
  if (!key.empty() && key != kNoCgKey) cgs_[key] = 1;
}

int LYStoryItem::get_cg_count() const {
  // A key "0" names no picture, whoever stored it.
  return std::ranges::count_if(
      cgs_, [](const auto& cg) { return cg.first != kNoCgKey && cg.second != 0; });
}

bool LYStoryItem::is_section_passed(int chapter) const {
  // Chapters count from 1 and the list from 0: with sections 1, 0, 1, chapter 3 reads index 2 and
  // is passed, while chapters 0 and 4 are refused before the list is touched.
  return chapter >= 1 && chapter <= std::ssize(sections_) && sections_[chapter - 1] != 0;
}

void LYStory::update_pet_stories(int pet, const JsonNode& value) {
  all_stories_[pet] = LYStoryItem::read_all(value, &LYStoryItem::update_with_dynamic);
}

void LYStory::buy_story(int story_id) {
  // The caller gives no companion, so each one's list is tried, and every companion with a story
  // of this id gets it marked.
  for (const auto& [pet, stories] : all_stories_) {
    if (const auto story = find(pet, story_id)) story->setStatus(STORY_STATUS::kBought);
  }
}

void LYStory::unlock_cg(int pet, int story_id, const std::string& key) {
  if (const auto story = find(pet, story_id)) story->unlock_cg(key);
}

Ref<LYStoryItem> LYStory::find(int pet, int story_id) const {
  const Records<LYStoryItem>& stories = stories_with_pet_id(pet);
  const auto found = std::ranges::find(stories, story_id, &LYStoryItem::getStory_id);
  // Null when the companion has no such story; buy_story and unlock_cg then do nothing.
  return found == stories.end() ? nullptr : *found;
}

}  // namespace heartroom
