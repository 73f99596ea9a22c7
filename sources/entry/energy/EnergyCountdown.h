#pragma once

#include <string>

namespace heartroom {

/// The time left until the next point of energy.
struct EnergyCountdown {
  /// Counts one second. On reaching 0:00 it starts over and returns true: a point is due.
  bool count_down();
  /// Such as "5:09".
  std::string text() const;

  int minute = 0;
  int second = 0;
};

}  // namespace heartroom
