/*
 * Makes accelerometer readings from held keys, one every second frame, with a pending shake going
 * before the tilt.
 */
#include "platform/input/TiltKeys.h"

#include <algorithm>

#include "platform/input/Input.h"

namespace stage {
namespace {

constexpr float kTiltPerReading = 0.1f;
constexpr float kShakeForce = 1.5f;
constexpr int kReadingsPerShake = 2;
constexpr int kReadingsBetweenHeldShakes = 8;

}  // namespace

void TiltKeys::set_held(Key key, bool held) {
  // Key repeats while the key is down add no shakes.
  if (key == Key::kShake && held && !shake_) shake_readings_left_ += kReadingsPerShake;
  (key == Key::kLeft ? left_ : key == Key::kRight ? right_ : shake_) = held;
}

void TiltKeys::advance() {
  skip_frame_ = !skip_frame_;
  if (!skip_frame_) input().tilt(next_reading());
}

float TiltKeys::next_reading() {
  if (shake_readings_left_ > 0) {
    readings_since_shake_ = 0;
    // A count of 2 gives +1.5 and then -1.5.
    return --shake_readings_left_ % 2 == 1 ? kShakeForce : -kShakeForce;
  }
  if (shake_ && ++readings_since_shake_ == kReadingsBetweenHeldShakes) {
    // The eighth reading is still a tilt; the shake starts with the next.
    shake_readings_left_ = kReadingsPerShake;
  }
  // Letting go, or turning round, levels the device at once.
  const float direction = static_cast<float>(right_) - static_cast<float>(left_);
  // A product below zero means that the direction has turned round.
  if (direction * tilt_ <= 0) tilt_ = 0;
  // Full tilt takes about ten readings, or twenty frames.
  tilt_ = std::clamp(tilt_ + direction * kTiltPerReading, -1.0f, 1.0f);
  return tilt_;
}

}  // namespace stage
