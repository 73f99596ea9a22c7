/*
 * Builds larger actions out of smaller ones: in sequence, side by side, repeated or with their
 * time bent by a curve. Each wrapper starts its inner actions on the node and passes them a
 * converted time. Sequences and repeats share one stepping routine, and eases share one that maps
 * the fraction of the duration.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/actions/actions.h"
#include "platform/scene/Scheduler.h"

namespace stage {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;

/// Plays `count` steps one after another. It never returns to a finished step, so an ease that
/// swings back and forth neither skips nor repeats one; the last step takes any overshoot.
template <class StepAt>
Action::Player play_in_turn(Node& node, double count, StepAt step_at) {
  // The position in the sequence lives in the player, so each run has its own. A step is started
  // only when its turn comes, and so notes the node's state as the earlier steps left it.
  return [&node, count, step_at, index = std::size_t{0}, began = 0.0,
          player = step_at(0).start(node)](double elapsed) mutable {
    while (static_cast<double>(index + 1) < count) {
      const double duration = step_at(index).duration();
      if (elapsed - began + kTimeTolerance < duration) break;
      // A finished step gets its exact duration, even when the frame overran it. With steps of 0.5
      // and 1 second, a first call at 0.75 plays the first to 0.5, then the second to 0.25.
      player(duration);
      began += duration;
      player = step_at(++index).start(node);
    }
    const double into = elapsed - began;
    const double duration = step_at(index).duration();
    // Snaps to the end when within the tolerance, so rounding leaves no step just short.
    player(std::abs(into - duration) < kTimeTolerance ? duration : into);
  };
}

Action repeated(const Action& action, double times) {
  return {action.duration() * times, [action, times](Node& node) {
            return play_in_turn(node, times,
                                [action](std::size_t) -> const Action& { return action; });
          }};
}

template <class Curve>
Action eased(const Action& action, Curve curve) {
  const double duration = action.duration();
  // A fraction of the duration needs one that is neither zero nor infinite.
  if (duration == 0 || std::isinf(duration)) return action;
  return {duration, [=](Node& node) -> Action::Player {
            return [=, player = action.start(node)](double elapsed) {
              const double t = std::max(elapsed / duration, 0.0);
              // From the end on, the curve is skipped and the exact duration used, since a curve
              // such as the elastic one is not exactly 1 there.
              player(t >= 1 ? duration : curve(t) * duration);
            };
          }};
}

// The formula alone would give about 0.001 at 0, a small jump at the start.
double exponential_in(double t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }

// Dips to about -0.1 near t = 0.42, which pulls back before moving on.
double back_in(double t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

}  // namespace

Action sequence(std::vector<Action> steps) {
  // The stepping routine starts step 0 at once, so there must be one.
  if (steps.empty()) return wait(0);
  double duration = 0;
  for (const Action& step : steps) duration += step.duration();
  const auto kept = std::make_shared<const std::vector<Action>>(std::move(steps));
  return {duration, [kept](Node& node) {
            return play_in_turn(node, static_cast<double>(kept->size()),
                                [kept](std::size_t i) -> const Action& { return (*kept)[i]; });
          }};
}

Action spawn(std::vector<Action> parts) {
  double duration = 0;
  for (const Action& part : parts) duration = std::max(duration, part.duration());
  for (Action& part : parts) {
    // A part that ends early then waits, so that it is left alone once it is over.
    if (part.duration() < duration) {
      part = sequence(part, wait(static_cast<float>(duration - part.duration())));
    }
  }
  return {duration, [parts = std::move(parts)](Node& node) -> Action::Player {
            std::vector<Action::Player> players;
            players.reserve(parts.size());
            // Every part is started before the first one plays.
            for (const Action& part : parts) players.push_back(part.start(node));
            return [players = std::move(players)](double elapsed) {
              for (const auto& player : players) player(elapsed);
            };
          }};
}

Action repeat(Action action, int times) { return times > 0 ? repeated(action, times) : wait(0); }

// Without the added wait, a step of zero length would keep the stepping loop from ever ending.
Action forever(Action action) {
  // Something that takes no time is done once a frame.
  if (action.duration() < kTimeTolerance) action = sequence(wait(kFrameSeconds), action);
  return repeated(action, std::numeric_limits<double>::infinity());
}

Action ease_in(Action action, float rate) {
  return eased(action, [rate](double t) { return std::pow(t, rate); });
}

Action ease_exponential_in(Action action) { return eased(action, exponential_in); }

Action ease_exponential_out(Action action) {
  // An ease out is the ease in, turned round in both time and value.
  return eased(action, [](double t) { return 1 - exponential_in(1 - t); });
}

Action ease_exponential_in_out(Action action) {
  return eased(action, [](double t) {
    return t < 0.5 ? exponential_in(2 * t) / 2 : 1 - exponential_in(2 - 2 * t) / 2;
  });
}

Action ease_back_in(Action action) { return eased(action, back_in); }

Action ease_back_out(Action action) {
  return eased(action, [](double t) { return 1 - back_in(1 - t); });
}

Action ease_sine_out(Action action) {
  return eased(action, [](double t) { return std::sin(t * kPi / 2); });
}

Action ease_elastic_out(Action action, float period) {
  return eased(action, [period](double t) {
    // `period` is a fraction of the duration: at 0.3 the first peak comes at t = 0.15, at about
    // 1.35.
    return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period);
  });
}

}  // namespace stage
