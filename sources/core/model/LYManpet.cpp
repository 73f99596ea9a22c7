/*
 * Keeps one item per companion and fills it from three sources: the status list, the packaged
 * table and later replies about a single companion. Only the status list creates items, so it has
 * to be read before the other two can have an effect. The lookups at the end build on the map's
 * ascending order of ids.
 */
#include "core/model/LYManpet.h"

namespace heartroom {

void LYManpetItem::update_status(const JsonNode& value) {
  if (value.is_null()) return;
  pet_id_ = value["pet_id"].as_int();
  unlock_type_ = static_cast<PET_UNLOCK_TYPE>(value["unlock_type"].as_int());
  status_ = static_cast<PET_UNLOCK_STATUS>(value["status"].as_int());
  unlock_need_ = value["unlock_need"].as_int();
  unlock_grade_ = value["unlock_grade"].as_int();
  need_coin_ = value["need_coin"].as_int();
  need_gold_ = value["need_gold"].as_int();
  mood_ = value["mood"].as_int();
  pet_name_ = value["name"].as_text();
}

void LYManpetItem::config_static_with_json(const JsonNode& value) {
  if (value.is_null()) return;
  pet_name_ = value["name"].as_text();
  story_config_ = value["story_cofig"].as_text();
  comment_s_ = value["comment_s"].as_text();
  comment_a_ = value["comment_a"].as_text();
  comment_b_ = value["comment_b"].as_text();
  comment_f_ = value["comment_f"].as_text();
}

void LYManpetItem::update_with_json(const JsonNode& value) {
  mood_ = value["mood"].as_int();
  task_refresh_times_ = value["task_refresh_times"].as_int();
  // An empty name keeps the old one, whereas the other two readers overwrite the name whatever
  // they find.
  if (std::string name = value["pet_name"].as_text(); !name.empty()) pet_name_ = std::move(name);
}

void LYManpet::update_manpets_status(const JsonNode& value) {
  for (const auto& [id, status] : value.members()) {
    // Indexing adds an empty slot for a new id, which is filled at once because other methods use
    // the items without a null check. A known item is updated in place and so keeps its story and
    // comment texts.
    Ref<LYManpetItem>& pet = manpets_[to_int(id)];
    if (!pet) pet = LYManpetItem::create();
    pet->update_status(status);
  }
}

void LYManpet::config_static_with_json(const JsonNode& value) {
  for (const JsonNode& row : value.elements()) {
    if (const auto pet = get_pet(row["pet_id"].as_int())) pet->config_static_with_json(row);
  }
}

void LYManpet::update_pet_info(int id, const JsonNode& value) {
  if (const auto pet = get_pet(id)) pet->update_with_json(value);
}

Ref<LYManpetItem> LYManpet::pet_or_blank(int id) const {
  const Ref<LYManpetItem> pet = get_pet(id);
  // The blank item is new on each call and isn't stored in the map, so changes made to it are
  // lost.
  return pet ? pet : LYManpetItem::create();
}

std::vector<int> LYManpet::owned_ids() const {
  std::vector<int> ids;
  for (const auto& [id, pet] : manpets_) {
    if (pet->is_owned()) ids.push_back(id);
  }
  return ids;
}

int LYManpet::last_owned_id() const {
  const std::vector<int> ids = owned_ids();
  return ids.empty() ? 0 : ids.back();
}

}  // namespace heartroom
