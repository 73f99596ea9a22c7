#pragma once

#include "core/model/Outfit.h"
#include "core/model/Record.h"

namespace heartroom {

/// One piece of the clothes catalogue.
class LYClothesItem : public Record<LYClothesItem> {
 public:
  /// The marks that `getPet_id()` gives besides the id of the companion who wears the piece.
  static constexpr int kNotOwned = -1;
  static constexpr int kNotWorn = 0;

  void config_static_with_json(const JsonNode& value);

  int getItem_id() const { return item_id_; }
  Clothes_Type getItem_type() const { return item_type_; }
  int getCoin() const { return coin_; }
  int getGold() const { return gold_; }
  bool getFor_sale() const { return for_sale_; }
  float getPos_x() const { return pos_x_; }
  float getPos_y() const { return pos_y_; }
  int getZorder() const { return zorder_; }
  int getPet_id() const { return pet_id_; }
  void setPet_id(int mark) { pet_id_ = mark; }
  bool is_owned() const { return pet_id_ >= kNotWorn; }
  /// The player level that the piece requires.
  int getLevel() const { return level_; }

 private:
  int item_id_ = 0;
  Clothes_Type item_type_{};
  int coin_ = 0;
  int gold_ = 0;
  bool for_sale_ = false;
  float pos_x_ = 0;
  float pos_y_ = 0;
  int zorder_ = 0;
  int pet_id_ = 0;
  int level_ = 0;
};

/// Every piece of clothing, by part and in table order, with who owns and wears it.
class LYClothes {
 public:
  /// Adds the rows of the packaged table, none of them owned.
  void config_static_with_json(const JsonNode& value);
  /// Applies a reply's marks by clothing id; a piece that it does not name keeps its mark.
  void update_with_json(const JsonNode& value);

  /// Empty for a value that is no part.
  const Records<LYClothesItem>& clothes_by_type(Clothes_Type part) const {
    return entry_or_empty(parts_, part);
  }
  /// Null for a bare or unknown id.
  Ref<LYClothesItem> find(int id) const;
  /// Per part, the first piece that is marked as worn by the companion.
  Outfit outfit_of(int pet) const;
  /// Gives every piece of the outfit the mark.
  void mark(const Outfit& outfit, int mark);

  const Records<LYClothesItem>& getHaires() const { return clothes_by_type(Clothes_Type::kHair); }
  const Records<LYClothesItem>& getCoats() const { return clothes_by_type(Clothes_Type::kCoat); }
  const Records<LYClothesItem>& getTops() const { return clothes_by_type(Clothes_Type::kTop); }
  const Records<LYClothesItem>& getBottoms() const {
    return clothes_by_type(Clothes_Type::kBottoms);
  }
  const Records<LYClothesItem>& getSocks() const { return clothes_by_type(Clothes_Type::kSocks); }
  const Records<LYClothesItem>& getShoes() const { return clothes_by_type(Clothes_Type::kShoes); }
  const Records<LYClothesItem>& getAdornments() const {
    return clothes_by_type(Clothes_Type::kAdornment);
  }
  const Records<LYClothesItem>& getSuits() const { return clothes_by_type(Clothes_Type::kSuit); }

 private:
  const Records<LYClothesItem>& same_part_as(int id) const;
  void mark_piece(int id, int mark);

  std::map<Clothes_Type, Records<LYClothesItem>> parts_;
};

}  // namespace heartroom
