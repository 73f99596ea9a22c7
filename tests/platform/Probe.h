/*
 * Supplies the platform tests with a layer that records its events, a fixture that holds the
 * journal and the stage, and readable output for points, rectangles and colours. The probes and
 * callbacks of a test write to one journal, so the order between them can be checked; events()
 * hands it over and empties it.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "tests/support/StageDriver.h"

namespace stage {

inline void PrintTo(Point point, std::ostream* out) { *out << point.x << "," << point.y; }

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

inline void PrintTo(Colour colour, std::ostream* out) {
  *out << format("#%02X%02X%02X", colour.red, colour.green, colour.blue);
}

}  // namespace stage

namespace heartroom {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

MATCHER_P(IsAt, point, "") { return (arg - point).length() < 0.01f; }

/// A layer that notes in a journal what happens to it.
class Probe : public Layer {
 public:
  Probe(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}

  bool on_touch_began(const Touch& touch) override {
    touched_at = touch.location;
    note("began");
    // Runs before claims is read, so the callback can still change whether the touch is taken.
    when_touched();
    return claims;
  }
  void on_touch_moved(const Touch&) override { note("moved"); }
  void on_touch_ended(const Touch&) override { note("ended"); }
  void on_touch_cancelled(const Touch&) override { note("cancelled"); }
  void on_back() override { note("back"); }
  // Readings are kept apart from the journal, so tilting does not disturb a check of the events.
  void on_tilt(float x) override { readings.push_back(x); }
  void on_enter() override { note("enter"); }
  void on_exit() override { note("exit"); }
  void tick() { note("tick"); }

  bool claims = true;
  Point touched_at;
  Callback when_touched;
  std::vector<float> readings;

 private:
  void note(const std::string& event) { journal_.push_back(name_ + " " + event); }

  std::vector<std::string>& journal_;
  std::string name_;
};

class PlatformTest : public ::testing::Test {
 protected:
  Ref<Probe> probe(const std::string& name) { return make<Probe>(journal_, name); }
  Callback noting(const std::string& event) {
    return [this, event] { journal_.push_back(event); };
  }
  /// What has happened since the last call.
  std::vector<std::string> events() { return std::exchange(journal_, {}); }

 private:
  // Declared before the driver and so destroyed after it: probes hold a reference to this list and
  // may still write to it while the stage is taken down.
  std::vector<std::string> journal_;

 protected:
  StageDriver driver;
};

}  // namespace heartroom
