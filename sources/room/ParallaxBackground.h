#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// How a background answers a tilt of the device.
struct Sway {
  enum Direction { kWithTilt, kAgainstTilt };

  Direction direction = kWithTilt;
  /// How far it may stray from the window's middle.
  float limit = 70;
};

/// A centred picture that drifts sideways as the device is tilted.
class ParallaxBackground : public Sprite {
 public:
  static Ref<ParallaxBackground> create(const std::string& picture, Sway sway = {});
  /// A companion's room, stretched with the width of the window.
  static Ref<ParallaxBackground> of_room(int companion, Sway sway = {});

  ParallaxBackground(const std::string& picture, Sway sway);

  void on_tilt(float x) override;

 private:
  void drift();

  Sway sway_;
  float offset_ = 0;
};

}  // namespace heartroom
