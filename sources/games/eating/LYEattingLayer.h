#pragma once

#include "games/base/LYGameBaseScene.h"
#include "games/eating/Dish.h"
#include "platform/ui/ProgressBar.h"

namespace heartroom {

/// The eating game: tap four dishes away, bite by bite, before the time runs out.
class LYEattingLayer : public LYGameBaseScene {
 public:
  /// How a dish falls, and how fast the pointing hand bobs.
  struct Pace {
    float fall_seconds;
    float fall_easing;
    float bob_seconds;
  };
  static constexpr Pace kHomePace{.fall_seconds = 0.5f, .fall_easing = 1, .bob_seconds = 0.3f};

  explicit LYEattingLayer(Pace pace = kHomePace);

  bool on_touch_began(const Touch& touch) override;

 private:
  void lay_table();
  void count_down();
  /// Drops the current dish.
  void funCallback1();
  /// The current dish has landed.
  void funCallback2();
  void finish_dish();
  void update();
  void gameOver(bool won);

  Pace pace_;
  std::vector<Ref<Dish>> dishes_ = Dish::menu();
  std::size_t dish_number_ = 0;
  ProgressBar* time_bar_ = nullptr;
  Sprite* hand_ = nullptr;
  bool counting_down_ = true;
  bool dish_ready_ = false;
};

}  // namespace heartroom
