#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// Something that falls in the housework game: a thing to tidy away, or a bomb.
class LYGarbage : public Sprite {
 public:
  /// Types run from 0; the last one is the bomb.
  static constexpr int kTypes = 10;

  static Ref<LYGarbage> create(int type) { return make<LYGarbage>(type); }
  explicit LYGarbage(int type);

  bool is_bomb() const { return is_bomb_; }
  /// What catching it adds to the score.
  int getResult() const { return is_bomb_ ? -3 : 1; }

 private:
  bool is_bomb_;
};

}  // namespace heartroom
