#pragma once

#include "platform/base/geometry.h"

namespace stage {

/// How one scene gives way to the next. The default is an instant cut.
struct Transition {
  enum class Kind { kCut, kFade, kCrossFade, kSplitRows, kFlip, kSlideFromLeft };

  static constexpr Transition fade(float seconds, Colour through = kBlack) {
    return {Kind::kFade, seconds, through};
  }
  static constexpr Transition cross_fade(float seconds) { return {Kind::kCrossFade, seconds}; }
  static constexpr Transition split_rows(float seconds) { return {Kind::kSplitRows, seconds}; }
  static constexpr Transition flip(float seconds) { return {Kind::kFlip, seconds}; }
  static constexpr Transition slide_from_left(float seconds) {
    return {Kind::kSlideFromLeft, seconds};
  }

  Kind kind = Kind::kCut;
  float seconds = 0;
  Colour colour = kBlack;
};

}  // namespace stage
