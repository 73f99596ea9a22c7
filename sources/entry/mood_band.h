#pragma once

#include <algorithm>
#include <array>

namespace heartroom {

/// One value for each fifth of the mood scale, from the lowest: 0-19, 20-39, ... 80-100.
using MoodBands = std::array<int, 5>;

/// A mood outside 0 to 100 counts as the nearest band.
constexpr int by_mood(const MoodBands& bands, int mood) {
  constexpr int kBandWidth = 20;
  return bands[std::clamp(mood / kBandWidth, 0, static_cast<int>(bands.size()) - 1)];
}

}  // namespace heartroom
