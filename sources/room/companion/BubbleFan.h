#pragma once

#include <functional>

#include "core/model/LYLives.h"
#include "utils/prelude.h"

namespace heartroom {

/// Whether the night game is open at that hour of the server's clock.
constexpr bool is_night(int hour) { return hour == 22 || hour == 23 || hour == 0; }

/// The five mini-game bubbles that fan out from behind a companion's head.
class BubbleFan : public Menu {
 public:
  /// Name the fields in this order.
  struct Setup {
    /// A game that cannot be played shows a greyed bubble.
    std::function<bool(LiveId)> is_playable;
    /// Taps come in any state of the fan.
    Handler<LiveId> playable_tapped;
    Handler<LiveId> greyed_tapped;
    /// From the start of the last bubble's way back until the fan is idle.
    float closing_seconds = 0.2f;
  };

  static Ref<BubbleFan> create(const Setup& setup) { return make<BubbleFan>(setup); }
  explicit BubbleFan(const Setup& setup);

  /// True once every bubble has come to rest in its place.
  bool is_open() const { return state_ == State::kOpen; }
  /// True while every bubble rests, shrunk, behind his head.
  bool is_gathered() const { return state_ == State::kClosed; }

  /// These open, close and toggle the fan. They do nothing while the bubbles are moving.
  void qipao1GoAction();
  void qipao1ByAction();
  void toggle();
  /// Closes after `seconds`, and looks once more for a fan that was still opening then.
  void close_after(float seconds);

 private:
  enum class State { kClosed, kMoving, kOpen };

  void settle_after(float seconds, State state);

  std::vector<MenuItem*> bubbles_;
  float closing_seconds_;
  State state_ = State::kClosed;
};

}  // namespace heartroom
