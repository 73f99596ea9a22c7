/*
 * Runs a timer down by one second per call and restarts it at 6:00 when it reaches 0:00.
 */
#include "entry/energy/EnergyCountdown.h"

#include <algorithm>

#include "utils/prelude.h"

namespace heartroom {
namespace {

constexpr int kMinutesPerPoint = 6;
constexpr int kLastSecond = 59;

}  // namespace

bool EnergyCountdown::count_down() {
  if (--second < 0) {
    second = kLastSecond;
    // Keeps a start at 0:00 from going negative: it becomes 0:59.
    minute = std::max(minute - 1, 0);
  }
  if (minute != 0 || second != 0) return false;
  minute = kMinutesPerPoint;
  return true;
}

std::string EnergyCountdown::text() const { return format("%d:%02d", minute, second); }

}  // namespace heartroom
