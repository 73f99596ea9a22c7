/*
 * Keeps a list of listening nodes for each kind of input and passes the player's actions on to
 * them. A press is offered to the touch listeners in turn, and those that accept it become
 * claimers, which then get its moves and its end. Handlers may change the lists during a walk, so
 * the walks go over copies and check each node against the live list.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/base/shared.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"

namespace stage {
namespace {

bool holds(const std::vector<Node*>& nodes, const Node* node) {
  return std::ranges::find(nodes, node) != nodes.end();
}

/// Calls `tell` for the nodes that are in the list now and are still in it at their turn.
template <class Tell>
void for_each_remaining(const std::vector<Node*>& nodes, Tell tell) {
  // The copy holds references, so a node that a handler removes stays alive until the walk is
  // over.
  for (const auto& node : std::vector<Ref<Node>>(nodes.begin(), nodes.end())) {
    if (holds(nodes, node)) tell(*node);
  }
}

}  // namespace

void Input::press(Point at) {
  // A press without a release in between ends the earlier touch first.
  release();
  if (is_blocked()) return;
  const Touch touch{at, at, at};
  touch_ = touch;
  const Nodes& listening = listeners(Kind::kTouch);
  std::vector<Ref<Node>> in_turn(listening.rbegin(), listening.rend());
  // Lower numbers come first, and among equals the newest. Listeners A (-1), B (0) and C (0),
  // added in that order, are asked as A, C, B.
  std::ranges::stable_sort(in_turn, {}, [](const auto& node) { return node->touch_priority(); });
  for (const auto& node : in_turn) {
    if (!holds(listening, node) || !node->on_touch_began(touch)) continue;
    // The node may have stopped listening inside its own hook, and must not be left among the
    // claimers.
    if (holds(listening, node)) claimers_.push_back(node);
    if (node->swallows_touches()) break;
  }
}

void Input::move(Point to) {
  if (!touch_ || touch_->location == to) return;
  // The old location becomes `previous`, so `delta` covers just this move.
  touch_->previous = std::exchange(touch_->location, to);
  tell_claimers(&Node::on_touch_moved);
}

void Input::release() {
  if (!touch_) return;
  touch_->previous = touch_->location;
  tell_claimers(is_blocked() ? &Node::on_touch_cancelled : &Node::on_touch_ended);
  claimers_.clear();
  touch_.reset();
}

void Input::set_blocked(bool blocked) {
  blocked_ = blocked;
  if (!blocked || !touch_) return;
  tell_claimers(&Node::on_touch_cancelled);
  claimers_.clear();
  touch_.reset();
}

// A scene that has asked to be left still runs until the next frame, and must start nothing new.
bool Input::is_blocked() const { return blocked_ || director().is_changing_scene(); }

void Input::tell_claimers(void (Node::*hook)(const Touch&)) {
  // The touch is copied because a handler may block input, which resets `touch_` and drops the
  // remaining claimers.
  for_each_remaining(claimers_, [hook, touch = *touch_](Node& node) { (node.*hook)(touch); });
}

void Input::back() {
  if (is_blocked()) return;
  for_each_remaining(listeners(Kind::kBack), [](Node& node) { node.on_back(); });
}

void Input::tilt(float x) {
  for_each_remaining(listeners(Kind::kTilt), [x](Node& node) { node.on_tilt(x); });
}

void Input::set_listening(Node& node, Kind kind, bool listening) {
  Nodes& nodes = listeners(kind);
  if (listening == holds(nodes, &node)) return;
  if (listening) {
    nodes.push_back(&node);
    return;
  }
  std::erase(nodes, &node);
  // A node that stops listening in mid-touch hears neither its end nor a cancellation.
  if (kind == Kind::kTouch) std::erase(claimers_, &node);
}

void Input::renew_touch_listener(Node& node) {
  if (std::erase(listeners(Kind::kTouch), &node) > 0) listeners(Kind::kTouch).push_back(&node);
}

Input& input() { return shared<Input>(); }

}  // namespace stage
