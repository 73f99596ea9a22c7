#pragma once

#include "core/model/PrankCounts.h"

namespace heartroom {

/// The friend whose home is being visited.
class LYFriend {
 public:
  void init_with_json(const JsonNode& result);
  void description() const;

  int get_friend_level() const { return level_; }
  int get_friend_mood() const { return mood_; }
  int get_friend_energy() const { return energy_; }
  /// 2 to 4 while his companion wears a prank costume.
  int getClothes_flag() const { return clothes_flag_; }
  void setClothes_flag(int flag) { clothes_flag_ = flag; }
  /// All the prank marks on his companion.
  PrankCounts& marks() { return marks_; }
  /// Those of the marks that this player left.
  PrankCounts& own_marks() { return own_marks_; }

 private:
  void read_own_marks(const JsonNode& by_visitor);

  PrankCounts marks_;
  PrankCounts own_marks_;
  int clothes_flag_ = 0;
  int level_ = 0;
  int vip_ = 0;
  int mood_ = 1;
  int energy_ = 0;
};

/// The prank items that the player holds.
class LYTrickyItem {
 public:
  void config_static_index_with_json(const JsonNode& result) {
    if (!result.is_null()) pranks_left_ = PrankCounts(result["times"]);
  }

  const PrankCounts& pranks_left() const { return pranks_left_; }

 private:
  PrankCounts pranks_left_;
};

}  // namespace heartroom
