#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// A sprite that starts on the animation's first frame and plays it for ever.
inline Ref<Sprite> looping_sprite(const Animation& animation) {
  auto sprite = Sprite::create(animation.frames.empty() ? Frame{} : animation.frames.front());
  sprite->run(forever(animate(animation)));
  return sprite;
}

/// A sprite that turns clockwise for ever.
inline Ref<Sprite> turning_sprite(const std::string& picture, float seconds_per_turn) {
  auto sprite = Sprite::create(picture);
  sprite->run(forever(rotate_by(seconds_per_turn, 360)));
  return sprite;
}

}  // namespace heartroom
