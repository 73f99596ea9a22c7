#pragma once

#include "games/base/LYGameBaseScene.h"
#include "platform/ui/ProgressBar.h"

namespace heartroom {

/// The shake game: he dances livelier with every fifth shake, and twenty win. It cannot be lost.
class LYOOXXLayer : public LYGameBaseScene {
 public:
  LYOOXXLayer();

  bool on_touch_began(const Touch& touch) override;
  void on_tilt(float x) override;

 private:
  void addShiJianTiao();
  void gameProgress(float percent);
  /// Stages count from 0. Each dancer covers the one before.
  void start_stage(int stage);
  /// Counts a shake once the device has swung to both sides.
  void judge();
  void TheEnd() { show_success(); }

  ProgressBar* progress_ = nullptr;
  bool right_seen_ = false;
  bool left_seen_ = false;
  int shakes_ = 0;
};

}  // namespace heartroom
