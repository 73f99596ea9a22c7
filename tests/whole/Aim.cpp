#include "tests/whole/Aim.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/ui/ScrollView.h"
#include "widgets/TKScrollView.h"

namespace heartroom {
namespace {

constexpr float kControlWeight = 8;
constexpr float kDrawingWeight = 1;
/// What a popup covers must stay deaf, so it is tried too.
constexpr float kCoveredShare = 0.02f;
constexpr Size kSurroundings{240, 240};
/// Pictures that differ only in their number, as the garments do, count as one.
constexpr char kDigits[] = "0123456789";

template <class... Classes>
bool is(const Node& node) {
  return (dynamic_cast<const Classes*>(&node) || ...);
}

/// A layer that lets other touches through answers only on its own pictures, as a pull tab does.
bool is_control(const Node& node) {
  return node.is_touch_enabled() &&
         (!is<Layer>(node) || !node.swallows_touches() || is<Menu, ScrollView, TKScrollView>(node));
}

/// The screen or popup that is the first to be offered a touch.
const Node* front_layer(const std::vector<Node*>& shown) {
  const Node* front = nullptr;
  for (const Node* node : shown) {
    if (!node->is_touch_enabled() || !node->swallows_touches() || is_control(*node)) continue;
    if (!front || node->touch_priority() < front->touch_priority()) front = node;
  }
  return front;
}

/// The node itself or the nearest above it that takes touches.
const Node* listener_of(const Node* node) {
  while (node && !node->is_touch_enabled()) node = node->parent();
  return node;
}

/// A button only ever cancels a drag; a list scrolls, and a tab at the window's edge is pulled.
bool takes_drags(const Node& control) {
  return is<ScrollView, TKScrollView>(control) || (is<Layer>(control) && !is<Menu>(control));
}

float weight_of(const Node& node, const Node* front, Aim::Gesture gesture) {
  const Node* listener = listener_of(&node);
  const bool fits = listener && is_control(*listener) &&
                    (gesture == Aim::Gesture::kTap || takes_drags(*listener));
  const float weight = fits ? kControlWeight : kDrawingWeight;
  const bool covered = front && (!listener || listener->touch_priority() > front->touch_priority());
  return covered ? weight * kCoveredShare : weight;
}

std::string look_of(const Node& node) {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (!sprite) return is<Label>(node) ? typeid(*node.parent()).name() : "";
  const std::string& name = sprite->frame().name;
  return name.substr(0, name.find_first_of(kDigits));
}

}  // namespace

std::string class_of(const Node& node) {
  const std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  std::string name = full.get();
  name.resize(std::min(name.size(), name.find('<')));
  return name.substr(name.rfind(':') + 1);
}

Point Aim::choose(const std::vector<Node*>& shown, Gesture gesture) {
  const std::vector<Target> targets = targets_among(shown, gesture);
  if (targets.empty() || dice_.one_in(10)) return anywhere();
  const Target& target = dice_.weighted(targets);
  ++*target.tries;
  // The tutorial's hands only point at where to tap.
  if (dice_.one_in(6)) return inside(Rect::around(target.area.centre(), kSurroundings));
  return dice_.one_in(2) ? target.area.centre() : inside(target.area);
}

Point Aim::anywhere() { return inside({{}, window_size()}); }

std::vector<Aim::Target> Aim::targets_among(const std::vector<Node*>& shown, Gesture gesture) {
  const Node* front = front_layer(shown);
  const std::string place = front ? typeid(*front).name() : "";
  const Rect window{{}, window_size()};
  std::vector<Target> targets;
  for (const Node* node : shown) {
    const std::string look = look_of(*node);
    if (look.empty()) continue;
    const Rect area = node->window_bounds();
    if (!window.contains(area.centre()) || node->is_clipped_at(area.centre())) continue;
    int& tries = tries_[place + look];
    targets.push_back(
        {area, &tries, weight_of(*node, front, gesture) / static_cast<float>(1 + tries)});
  }
  return targets;
}

Point Aim::inside(const Rect& area) {
  const float across = dice_.fraction();
  return area.origin() + area.size().at(across, dice_.fraction());
}

}  // namespace heartroom
