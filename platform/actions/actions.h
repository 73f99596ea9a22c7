#pragma once

#include <concepts>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/base/Handler.h"
#include "platform/base/geometry.h"

// Ready-made actions for `Node::run`. Durations are seconds; one of 0 ends on the first frame.
namespace stage {

struct Animation;

/// Ends exactly at `target`. Of two that overlap, the later one wins.
Action move_to(float seconds, Point target);
/// Moves that overlap add up, and follow a position that is set meanwhile.
Action move_by(float seconds, Point offset);
/// Along a cubic curve whose points are in the parent's space.
Action bezier_to(float seconds, Point first_control, Point second_control, Point target);
/// Along a cubic curve whose points are offsets from where the node starts.
Action bezier_by(float seconds, Point first_control, Point second_control, Point offset);
Action scale_to(float seconds, float scale);
Action scale_to(float seconds, float x, float y);
Action scale_by(float seconds, float factor);
Action scale_by(float seconds, float x, float y);
/// Turns the short way round. Angles are degrees, clockwise.
Action rotate_to(float seconds, float degrees);
Action rotate_by(float seconds, float degrees);
/// Starts from clear.
Action fade_in(float seconds);
/// Starts from opaque.
Action fade_out(float seconds);
Action fade_to(float seconds, int opacity);
Action wait(float seconds);

/// Plays frames on a `Sprite`.
Action animate(const Animation& animation);
/// Fills or empties a `ProgressBar`, from the percentage that it has.
Action progress_to(float seconds, float percent);
/// Makes a `Sprite` wobble like a liquid, on a grid of `cells` x `cells`.
Action ripple(float seconds, int cells, int waves, float amplitude);

Action place(Point position);
Action show();
Action hide();
/// Mirrors a `Sprite` left to right, or puts it back.
Action flip_x(bool flipped);
/// The callback takes nothing, or the `Node&` that runs the action.
Action call(Handler<Node&> callback);
Action remove_self();

Action sequence(std::vector<Action> steps);
template <std::same_as<Action>... More>
Action sequence(Action first, More... more) {
  return sequence(std::vector<Action>{first, more...});
}

/// Runs the parts side by side, for as long as the longest.
Action spawn(std::vector<Action> parts);
template <std::same_as<Action>... More>
Action spawn(Action first, More... more) {
  return spawn(std::vector<Action>{first, more...});
}

Action repeat(Action action, int times);
Action forever(Action action);

/// Time raised to the power `rate`.
Action ease_in(Action action, float rate);
Action ease_exponential_in(Action action);
Action ease_exponential_out(Action action);
Action ease_exponential_in_out(Action action);
Action ease_back_in(Action action);
Action ease_back_out(Action action);
Action ease_sine_out(Action action);
Action ease_elastic_out(Action action, float period = 0.3f);

}  // namespace stage
