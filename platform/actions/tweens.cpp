/*
 * Defines the basic actions that change a node's place, scale, rotation, opacity or picture. Each
 * one notes the node's state when a run starts, not when the action is made, and then sets the
 * state for a fraction of the duration. The fraction is not clamped, so an ease can carry a change
 * past its ends. Instant actions are tweens of no length that act once.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/actions/actions.h"
#include "platform/ui/ProgressBar.h"

namespace stage {
namespace {

/// `begin` notes the state of a `Target` and returns what to do at each fraction of the duration.
/// On a node of another class the action only takes its time.
template <class Target = Node, class Begin>
Action tween(float seconds, Begin begin) {
  return {seconds, [seconds, begin](Node& node) -> Action::Player {
            auto* target = dynamic_cast<Target*>(&node);
            // The empty player keeps the action's length, so a sequence around it keeps its
            // timing.
            if (!target) return [](double) {};
            return [seconds, apply = begin(*target)](double elapsed) mutable {
              // A tween of no length goes straight to its end, which also avoids dividing by zero.
              apply(seconds > 0 ? static_cast<float>(elapsed / seconds) : 1.0f);
            };
          }};
}

template <class Target = Node, class Effect>
Action instant(Effect effect) {
  return tween<Target>(0, [effect](Target& target) {
    return [effect, &target, done = false](float) mutable {
      // A player can be called again after its end, as when it is the last step of a sequence; the
      // flag keeps a callback from firing twice. It is set before the effect runs.
      if (!std::exchange(done, true)) effect(target);
    };
  });
}

// std::lerp returns `to` exactly at t = 1, so a move ends on its target without rounding error.
Point between(Point from, Point to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// The weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
Point on_curve(Point from, Point first, Point second, Point to, float t) {
  const float u = 1 - t;
  return from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + to * (t * t * t);
}

/// Moves by `offset_at(t)` from the start, shifted by whatever else moves the node meanwhile.
template <class Offset>
Action move_along(float seconds, Offset offset_at) {
  return tween(seconds, [offset_at](Node& node) {
    return [offset_at, &node, from = node.position(), last = node.position()](float t) mutable {
      // Whatever moved the node since the last call is added to the start. If this action left x
      // at 50 and something else set it to 60, the start shifts by 10, and an offset of 60 then
      // gives 70.
      from += node.position() - last;
      last = from + offset_at(t);
      node.set_position(last);
    };
  });
}

// Reads the scale at the start and writes absolute values each time, so of two overlapping
// scalings the one played later wins.
auto scaling(Node& node, Point to) {
  return [&node, from = Point{node.scale_x(), node.scale_y()}, to](float t) {
    const Point scale = between(from, to, t);
    node.set_scale(scale.x, scale.y);
  };
}

auto turning(Node& node, float by) {
  return [&node, from = node.rotation(), by](float t) { node.set_rotation(from + by * t); };
}

auto fading(Node& node, int from, int to) {
  // Applied as the run starts, so the node has its first opacity before any time is played.
  node.set_opacity(from);
  return [&node, from, to](float t) {
    // Rounds to the nearest whole opacity, where a cast would cut off the fraction.
    node.set_opacity(static_cast<int>(std::lround(std::lerp(from, to, t))));
  };
}

}  // namespace

Action move_to(float seconds, Point target) {
  return tween(seconds, [target](Node& node) {
    // The start is read once and never adjusted, unlike in a relative move: a position set
    // meanwhile is overwritten.
    return [&node, from = node.position(), target](float t) {
      node.set_position(between(from, target, t));
    };
  });
}

Action move_by(float seconds, Point offset) {
  return move_along(seconds, [offset](float t) { return offset * t; });
}

Action bezier_to(float seconds, Point first_control, Point second_control, Point target) {
  return tween(seconds, [=](Node& node) {
    return [=, &node, from = node.position()](float t) {
      node.set_position(on_curve(from, first_control, second_control, target, t));
    };
  });
}

Action bezier_by(float seconds, Point first_control, Point second_control, Point offset) {
  // The curve starts at the origin because its points are offsets; the node's own position is
  // added by the shared routine.
  return move_along(
      seconds, [=](float t) { return on_curve({}, first_control, second_control, offset, t); });
}

Action scale_to(float seconds, float scale) { return scale_to(seconds, scale, scale); }

Action scale_to(float seconds, float x, float y) {
  return tween(seconds, [x, y](Node& node) { return scaling(node, {x, y}); });
}

Action scale_by(float seconds, float factor) { return scale_by(seconds, factor, factor); }

Action scale_by(float seconds, float x, float y) {
  return tween(seconds, [x, y](Node& node) {
    // The target is fixed at the start: a scale of 0.5 with a factor of 2 ends at 1.
    return scaling(node, {node.scale_x() * x, node.scale_y() * y});
  });
}

Action rotate_to(float seconds, float degrees) {
  return tween(seconds, [degrees](Node& node) {
    // The remainder lies from -180 to 180. Going from 350 to 10 degrees gives -340, which becomes
    // 20, so the node ends at 370, the same direction as 10.
    return turning(node, std::remainder(degrees - node.rotation(), 360.0f));
  });
}

Action rotate_by(float seconds, float degrees) {
  return tween(seconds, [degrees](Node& node) { return turning(node, degrees); });
}

Action fade_in(float seconds) {
  return tween(seconds, [](Node& node) { return fading(node, 0, kOpaque); });
}

Action fade_out(float seconds) {
  return tween(seconds, [](Node& node) { return fading(node, kOpaque, 0); });
}

Action fade_to(float seconds, int opacity) {
  // Starts from the present opacity, so it joins on without a jump.
  return tween(seconds, [opacity](Node& node) { return fading(node, node.opacity(), opacity); });
}

Action wait(float seconds) {
  return tween(seconds, [](Node&) { return [](float) {}; });
}

Action animate(const Animation& animation) {
  // Without frames there is no first picture to show.
  if (animation.frames.empty()) return wait(0);
  const auto count = static_cast<float>(animation.frames.size());
  // The run keeps its own copy, so the caller's animation need not outlive it.
  const auto kept = std::make_shared<const Animation>(animation);
  return tween<Sprite>(animation.seconds_per_frame * count, [kept, count](Sprite& sprite) {
    // Noted before the first frame replaces it, so that it can be put back at the end.
    Frame original = sprite.frame();
    sprite.set_frame(kept->frames.front());
    return [kept, count, &sprite, original, shown = std::size_t{0}](float t) mutable {
      constexpr float kRoundingSlack = 1e-3f;
      // The slack keeps a time that rounding left just under a frame's start from showing the
      // frame before. Of 4 frames, t = 0.5 gives index 2, and t = 1 is held at the last index, 3.
      // Negative times from an ease give 0.
      const auto index =
          static_cast<std::size_t>(std::clamp(t * count + kRoundingSlack, 0.0f, count - 1));
      // Sets the picture only when the index changes, not on every call.
      if (std::exchange(shown, index) != index) sprite.set_frame(kept->frames[index]);
      if (t >= 1 && kept->restores_picture) sprite.set_frame(original);
    };
  });
}

Action progress_to(float seconds, float percent) {
  return tween<ProgressBar>(seconds, [percent](ProgressBar& bar) {
    return [&bar, from = bar.percent(), percent](float t) {
      bar.set_percent(std::lerp(from, percent, t));
    };
  });
}

Action ripple(float seconds, int cells, int waves, float amplitude) {
  // One full turn of phase for each wave, so 2 waves run from 0 to 4 pi over the duration.
  const float full_phase = 2 * std::numbers::pi_v<float> * static_cast<float>(waves);
  return tween<Sprite>(seconds, [=](Sprite& sprite) {
    return [=, &sprite](float t) { sprite.set_ripple({cells, full_phase * t, amplitude}); };
  });
}

Action place(Point position) {
  return instant([position](Node& node) { node.set_position(position); });
}

Action show() {
  return instant([](Node& node) { node.set_visible(true); });
}

Action hide() {
  return instant([](Node& node) { node.set_visible(false); });
}

Action flip_x(bool flipped) {
  return instant<Sprite>([flipped](Sprite& sprite) { sprite.set_flipped_x(flipped); });
}

// The callback runs when the action is played, not when its run starts, so in a sequence it
// follows the steps before it.
Action call(Handler<Node&> callback) { return instant(std::move(callback)); }

Action remove_self() {
  return instant([](Node& node) { node.remove_from_parent(); });
}

}  // namespace stage
