#pragma once

#include "core/model/Record.h"

namespace heartroom {

/// One skin that changes a companion's look.
class LYSkinItem : public Record<LYSkinItem> {
 public:
  void init_with_json(const JsonNode& value) {
    skin_id_ = value["skin_id"].as_int();
    pet_ = value["pet_id"].as_int();
    status_ = value["status"].as_int();
  }

  int getSkin_id() const { return skin_id_; }
  /// The companion who wears it.
  int getPet() const { return pet_; }
  /// Its price in diamonds; 0 shows no price.
  int getStatus() const { return status_; }

 private:
  int skin_id_ = 0;
  int pet_ = 0;
  int status_ = 0;
};

/// The skins, in the order the server sent them.
class LYSkin {
 public:
  /// Anything but an array leaves the old list.
  void update_skins(const JsonNode& value) {
    if (value.is_array()) skins_ = LYSkinItem::read_all(value, &LYSkinItem::init_with_json);
  }

  const Records<LYSkinItem>& getSkins() const { return skins_; }

 private:
  Records<LYSkinItem> skins_;
};

}  // namespace heartroom
