#pragma once

namespace stage {

/// Stands in for an accelerometer: turns held keys into 30 readings a second.
class TiltKeys {
 public:
  enum class Key { kLeft, kRight, kShake };

  void set_held(Key key, bool held);
  void release_all() { left_ = right_ = shake_ = false; }
  /// Called once a frame.
  void advance();

 private:
  float next_reading();

  bool left_ = false;
  bool right_ = false;
  bool shake_ = false;
  bool skip_frame_ = false;
  float tilt_ = 0;
  int shake_readings_left_ = 0;
  int readings_since_shake_ = 0;
};

}  // namespace stage
