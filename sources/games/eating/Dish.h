#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// One course of the eating game, which is gone after ten bites.
class Dish : public Sprite {
 public:
  /// The four courses, in the order in which they are served.
  static std::vector<Ref<Dish>> menu();

  /// `bites` holds the whole dish and then what each bite leaves.
  Dish(std::vector<Frame> bites, Animation landing);

  /// The wobble with which it lands. It leaves the dish whole.
  Action landing() const { return animate(landing_); }
  void bite();
  bool is_eaten() const { return bites_taken_ + 1 == bites_.size(); }

 private:
  std::vector<Frame> bites_;
  Animation landing_;
  std::size_t bites_taken_ = 0;
};

}  // namespace heartroom
