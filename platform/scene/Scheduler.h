#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Actor.h"

namespace stage {

/// Sums of frames fall a hair short of round durations; this much counts as having arrived.
inline constexpr double kTimeTolerance = 1e-4;
inline constexpr double kExactFrameSeconds = 1.0 / 60;

/// Gives frames to the actors that have actions or timers.
class Scheduler {
 public:
  void wake(Actor& actor) { awake_.emplace_back(&actor); }
  /// Lets an object outlive the callback that removed it.
  void keep_until_frame_ends(Ref<Object> object) { kept_.push_back(std::move(object)); }

  /// Advances all actions, then all timers. What they set up starts counting at the next frame.
  void advance();
  /// Counts the calls of `advance`, to tell what was set up during the current one.
  std::uint64_t frame() const { return frame_; }

 private:
  void for_each_live_actor(void (Actor::*operation)());
  void drop_idle_actors();

  std::vector<Weak<Actor>> awake_;
  std::vector<Ref<Object>> kept_;
  std::uint64_t frame_ = 0;
};

Scheduler& scheduler();

}  // namespace stage
