#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace heartroom {

/// A random source apart from the game's, which gives the same rolls with every standard library.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  /// Both ends are included.
  int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
  bool one_in(int times) { return between(1, times) == 1; }
  /// From 0 up to 1.
  float fraction() { return static_cast<float>(between(0, kSteps - 1)) / kSteps; }

  const auto& any_of(const auto& choices) {
    return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
  }

  /// Each choice comes up in proportion to its `weight`.
  const auto& weighted(const auto& choices) {
    float left = 0;
    for (const auto& choice : choices) left += choice.weight;
    left *= fraction();
    for (const auto& choice : choices) {
      if ((left -= choice.weight) < 0) return choice;
    }
    return choices[0];
  }

 private:
  static constexpr int kSteps = 1 << 20;

  std::mt19937 engine_;
};

}  // namespace heartroom
