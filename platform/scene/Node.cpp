/*
 * Keeps the scene tree in drawing order and carries running state, transforms, tint and clipping
 * through it. Joining a running parent enters the child and its subtree, and settles it if the
 * parent has settled; detaching exits it before the link is cut. Input listening follows the
 * running state, so wishes set earlier take effect on entering. Actions that end or are stopped
 * are only marked, and are erased when the node next finishes advancing.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Scheduler.h"

namespace stage {
namespace {

// The product is formed as an `int`, so it does not wrap at eight bits. A factor of `kOpaque`
// leaves the other as it is.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) { return a * b / kOpaque; }

Colour multiply(Colour a, Colour b) {
  return {multiply(a.red, b.red), multiply(a.green, b.green), multiply(a.blue, b.blue),
          multiply(a.alpha, b.alpha)};
}

}  // namespace

struct Node::RunningAction {
  Action action;
  int tag = kNoTag;
  std::uint64_t set_in_frame = 0;
  Action::Player player;
  double elapsed = 0;
  /// An action may be stopped from inside its own player, so it is freed only afterwards.
  bool over = false;
};

Ref<Node> Node::create() { return make<Node>(); }

Node::Node() = default;

Node::~Node() {
  // Others may still hold a child, and its `parent_` is a plain pointer that would dangle.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Node& child, const Placement& placement) {
  const Ref<Node> held = &child;
  child.detach();
  // `apply` writes `z_` without sorting, so it has to come before the insertion.
  child.apply(placement);
  child.parent_ = this;
  insert_by_depth(held);
  if (running_) child.enter();
  if (settled_) child.settle();
}

void Node::apply(const Placement& placement) {
  position_ = placement.at.value_or(position_);
  z_ = placement.z.value_or(z_);
  tag_ = placement.tag.value_or(tag_);
  anchor_ = placement.anchor.value_or(anchor_);
  rotation_ = placement.rotation.value_or(rotation_);
  visible_ = placement.visible.value_or(visible_);
  if (placement.scale) set_scale(*placement.scale);
  if (placement.opacity) set_opacity(*placement.opacity);
}

void Node::insert_by_depth(Ref<Node> child) {
  // Lands after siblings of equal depth: among depths -1, 0, 0, 5 a new 0 goes to index 3.
  const auto place = std::ranges::upper_bound(children_, child->z_, {},
                                              [](const Ref<Node>& sibling) { return sibling->z_; });
  children_.insert(place, std::move(child));
}

void Node::remove_from_parent() {
  if (!parent_) return;
  detach();
  // Comes after the detaching, so that what an exit hook has set up ends too.
  stop_everything();
}

void Node::detach() {
  if (!parent_) return;
  // Erasing from the parent may drop the last reference while a callback of this node is still
  // running.
  scheduler().keep_until_frame_ends(this);
  exit();
  // An exit hook may already have taken the node out.
  if (Node* parent = std::exchange(parent_, nullptr)) {
    std::erase_if(parent->children_,
                  [this](const Ref<Node>& child) { return child.get() == this; });
  }
}

void Node::remove_child(int tag) {
  if (Node* found = find_child(tag)) found->remove_from_parent();
}

void Node::remove_children() {
  for (const auto& child : std::vector(children_)) child->remove_from_parent();
}

Node* Node::find_child(int tag) const {
  // Untagged nodes all carry `kNoTag`, so it cannot single one out.
  if (tag == kNoTag) return nullptr;
  const auto found =
      std::ranges::find(children_, tag, [](const auto& child) { return child->tag_; });
  return found == children_.end() ? nullptr : found->get();
}

void Node::set_z(int z) {
  z_ = z;
  if (!parent_) return;
  // Keeps the node alive while it is out of the list. It goes back after its equals, even when the
  // depth is unchanged.
  const Ref<Node> held = this;
  std::erase_if(parent_->children_, [this](const Ref<Node>& child) { return child.get() == this; });
  parent_->insert_by_depth(held);
}

void Node::enter() {
  if (running_) return;
  running_ = true;
  resume();
  update_listening();
  for (const auto& child : std::vector(children_)) {
    // An enter hook below may take out a sibling, or this very node, so both are checked again for
    // each child.
    if (running_ && child->parent_ == this) child->enter();
  }
  if (running_) on_enter();
}

void Node::settle() {
  if (!running_ || settled_) return;
  settled_ = true;
  for (const auto& child : std::vector(children_)) child->settle();
  if (running_) on_settled();
}

void Node::exit() {
  if (!running_) return;
  // Cleared before the hook, so that a node detached inside its own `on_exit` is not exited twice.
  running_ = settled_ = false;
  update_listening();
  on_exit();
  for (const auto& child : std::vector(children_)) {
    if (child->parent_ == this) child->exit();
  }
}

void Node::stop_everything() {
  stop_actions();
  cancel_timers();
  for (const auto& child : children_) child->stop_everything();
}

// Scales, then rotates, then shifts the box so that its pivot lands on the position. With size 100
// by 50, a middle anchor, scale 2 and position (200, 100), the pivot (50, 25) scales to (100, 50),
// so the offset is (100, 50) and the box covers x 100 to 300 and y 50 to 150.
Transform Node::local_to_parent() const {
  Transform transform = Transform::scaling(scale_.x, scale_.y);
  if (rotation_ != 0) {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    transform = Transform{{cosine, -sine}, {sine, cosine}} * transform;
  }
  const Point pivot = size_.at(anchor_.x, anchor_.y);
  transform.offset = position_ + (placed_by_anchor_ ? Point{} : pivot) - transform(pivot);
  return transform;
}

Transform Node::local_to_window() const {
  return parent_ ? parent_->local_to_window() * local_to_parent() : local_to_parent();
}

Rect Node::bounds() const { return local_to_parent()(Rect{{}, size_}); }

Rect Node::window_bounds() const { return local_to_window()(Rect{{}, size_}); }

Point Node::to_local(Point in_window) const { return local_to_window().inverse()(in_window); }

Point Node::to_window(Point local) const { return local_to_window()(local); }

Point Node::to_local_from_anchor(Point in_window) const {
  return to_local(in_window) - size_.at(anchor_.x, anchor_.y);
}

bool Node::contains(Point in_window) const { return Rect{{}, size_}.contains(to_local(in_window)); }

bool Node::is_shown() const { return visible_ && (!parent_ || parent_->is_shown()); }

void Node::set_opacity(int opacity) { colour_.alpha = std::clamp(opacity, 0, kOpaque); }

void Node::set_colour(Colour colour) {
  colour_ = {colour.red, colour.green, colour.blue, colour_.alpha};
}

bool Node::is_clipped_at(Point in_window) const {
  if (clip_ && !clip_->contains(to_local(in_window))) return true;
  return parent_ && parent_->is_clipped_at(in_window);
}

void Node::visit(Canvas& canvas, const Transform& parent_to_window, Colour inherited) {
  if (!visible_) return;
  const Transform to_window = parent_to_window * local_to_parent();
  const Colour tint = multiply(colour_, inherited);
  // White leaves the children's own colours alone.
  const Colour passed_on = cascades_ ? tint : kWhite;
  if (clip_) {
    // The clip is in this node's coordinates, so the pen takes its transform first.
    canvas.set_pen(to_window, tint);
    canvas.push_clip(*clip_);
  }
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) {
    (*child)->visit(canvas, to_window, passed_on);
  }
  // Children behind the node have moved the pen.
  canvas.set_pen(to_window, tint);
  draw(canvas);
  for (; child != children_.end(); ++child) (*child)->visit(canvas, to_window, passed_on);
  if (clip_) canvas.pop_clip();
}

// The player is made later, in `start_actions`, so an action given to a node off stage starts once
// the node runs.
void Node::run(const Action& action, int tag) {
  actions_.push_back(
      std::make_unique<RunningAction>(RunningAction{action, tag, scheduler().frame()}));
  wake();
}

void Node::stop_action(int tag) {
  // Passing `kNoTag` stops the untagged actions.
  for (const auto& running : actions_) running->over |= running->tag == tag;
}

void Node::stop_actions() {
  for (const auto& running : actions_) running->over = true;
}

bool Node::has_actions() const {
  return std::ranges::any_of(actions_, [](const auto& running) { return !running->over; });
}

bool Node::has_work() const { return Actor::has_work() || has_actions(); }

void Node::start_actions() {
  for (const auto& running : actions_) {
    if (!running->over && !running->player) running->player = running->action.start(*this);
  }
}

void Node::advance_actions() {
  start_actions();
  // By index, since a callback may run more actions on this node.
  for (std::size_t i = 0; i < actions_.size() && time_passes(); ++i) {
    // The entries are held by pointer, so this reference survives growth of the list.
    RunningAction& running = *actions_[i];
    if (running.over || running.set_in_frame == scheduler().frame()) continue;
    running.elapsed += kExactFrameSeconds;
    // Decided before the player is called, so that a stop from inside it is not overwritten. The
    // last call gets the exact duration: an action of 0.1 seconds ends on its sixth step, even if
    // the sum falls slightly short.
    running.over = running.elapsed + kTimeTolerance >= running.action.duration();
    running.player(running.over ? running.action.duration() : running.elapsed);
  }
  std::erase_if(actions_, [](const auto& running) { return running->over; });
}

void Node::listen_for_touches(int priority, Touches touches) {
  touches_ = touches;
  set_touch_priority(priority);
  set_touch_enabled(true);
}

void Node::set_touch_enabled(bool enabled) {
  wants_touches_ = enabled;
  update_listening();
}

void Node::set_touch_priority(int priority) {
  if (std::exchange(touch_priority_, priority) != priority) input().renew_touch_listener(*this);
}

void Node::set_back_enabled(bool enabled) {
  wants_back_ = enabled;
  update_listening();
}

void Node::set_tilt_enabled(bool enabled) {
  wants_tilt_ = enabled;
  update_listening();
}

void Node::update_listening() {
  input().set_listening(*this, Input::Kind::kTouch, running_ && wants_touches_);
  input().set_listening(*this, Input::Kind::kBack, running_ && wants_back_);
  input().set_listening(*this, Input::Kind::kTilt, running_ && wants_tilt_);
}

}  // namespace stage
