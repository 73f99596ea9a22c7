#include "core/model/LYClothes.h"

#include <algorithm>

namespace heartroom {

void LYClothesItem::config_static_with_json(const JsonNode& value) {
  if (value.is_null()) return;
  item_id_ = value["item_id"].as_int();
  item_type_ = static_cast<Clothes_Type>(value["item_type"].as_int());
  coin_ = value["coin"].as_int();
  gold_ = value["gold"].as_int();
  for_sale_ = value["for_sale"].as_bool();
  pos_x_ = value["pos_x"].as_float();
  pos_y_ = value["pos_y"].as_float();
  zorder_ = value["z_order"].as_int();
  pet_id_ = kNotOwned;
  level_ = value["level"].as_int();
}

void LYClothes::config_static_with_json(const JsonNode& value) {
  for (const auto& item : LYClothesItem::read_all(value, &LYClothesItem::config_static_with_json)) {
    if (const auto part = clothes_part(static_cast<int>(item->getItem_type()))) {
      parts_[*part].push_back(item);
    }
  }
}

void LYClothes::update_with_json(const JsonNode& value) {
  for (const auto& [id, wearer] : value.members()) mark_piece(to_int(id), wearer.as_int());
}

Ref<LYClothesItem> LYClothes::find(int id) const {
  const Records<LYClothesItem>& items = same_part_as(id);
  const auto found = std::ranges::find(items, id, &LYClothesItem::getItem_id);
  return found == items.end() ? nullptr : *found;
}

Outfit LYClothes::outfit_of(int pet) const {
  Outfit outfit;
  for (const auto& [part, items] : parts_) {
    const auto worn = std::ranges::find(items, pet, &LYClothesItem::getPet_id);
    if (worn != items.end()) outfit.wear((*worn)->getItem_id());
  }
  return outfit;
}

void LYClothes::mark(const Outfit& outfit, int mark) {
  for (const int id : outfit.ids()) mark_piece(id, mark);
}

const Records<LYClothesItem>& LYClothes::same_part_as(int id) const {
  return clothes_by_type(part_of(id).value_or(Clothes_Type{}));
}

void LYClothes::mark_piece(int id, int mark) {
  for (const auto& item : same_part_as(id)) {
    if (item->getItem_id() == id) item->setPet_id(mark);
  }
}

}  // namespace heartroom
