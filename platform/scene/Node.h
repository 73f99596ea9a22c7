#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/base/geometry.h"
#include "platform/input/Touch.h"
#include "platform/scene/Actor.h"

namespace stage {

class Canvas;

inline constexpr int kNoTag = -1;

/// How `Node::add` sets up a child. What is left out stays as the child has it.
/// Name the fields in this order.
struct Placement {
  /// Lets a point be written as `{x, y}`.
  struct OptionalPoint : std::optional<Point> {
    constexpr OptionalPoint() = default;
    constexpr OptionalPoint(Point point) : optional(point) {}
    template <class X, class Y>
    constexpr OptionalPoint(X x, Y y) : optional(Point{x, y}) {}
  };

  OptionalPoint at;
  std::optional<int> z;
  std::optional<int> tag;
  OptionalPoint anchor;
  std::optional<float> scale;
  std::optional<float> rotation;
  std::optional<int> opacity;
  std::optional<bool> visible;
};

/// An element of the scene tree: a box with a place in its parent, children, actions and input.
///
/// A node is *running* while it is part of a scene on stage. Its timers, actions and input may be
/// set up at any time, and work only while it runs. It may remove itself in any of its callbacks:
/// a removed node lives until the frame ends.
class Node : public Actor {
 public:
  static Ref<Node> create();
  Node();
  ~Node() override;

  // The tree. Children are placed from the parent's lower-left corner and drawn by depth (z),
  // ties in order of adding; a negative depth draws behind the parent.

  /// Takes `child` from its old parent, if it has one. The result is valid while it is a child.
  template <class T>
  T* add(const Ref<T>& child, const Placement& placement = {}) {
    return add(child.get(), placement);
  }
  template <class T>
  T* add(T* child, const Placement& placement = {}) {
    adopt(*child, placement);
    return child;
  }
  /// Also ends the actions and timers of this node and of everything below it.
  void remove_from_parent();
  /// Leaves the parent but keeps actions and timers, to be added again.
  void detach();
  /// Removes the first child with the tag, if there is one.
  void remove_child(int tag);
  void remove_children();

  Node* parent() const { return parent_; }
  /// In drawing order. Iterate over a copy if the loop adds or removes children.
  const std::vector<Ref<Node>>& children() const { return children_; }
  /// The first direct child with the tag; null when there is none, or when it is not a `T`.
  template <class T = Node>
  T* child(int tag) const {
    return dynamic_cast<T*>(find_child(tag));
  }
  bool is_running() const { return running_; }

  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }
  int z() const { return z_; }
  void set_z(int z);

  // Geometry.

  Point position() const { return position_; }
  void set_position(Point position) { position_ = position; }
  void set_x(float x) { position_.x = x; }
  void set_y(float y) { position_.y = y; }
  Size size() const { return size_; }
  float width() const { return size_.width; }
  float height() const { return size_.height; }
  void set_size(Size size) { size_ = size; }
  /// The point of the box, in fractions of its size, that it is placed by and turns about.
  Point anchor() const { return anchor_; }
  void set_anchor(Point anchor) { anchor_ = anchor; }
  /// When off, as in layers and menus, the position is that of the lower-left corner.
  void set_placed_by_anchor(bool placed_by_anchor) { placed_by_anchor_ = placed_by_anchor; }
  float scale_x() const { return scale_.x; }
  float scale_y() const { return scale_.y; }
  void set_scale(float scale) { scale_ = {scale, scale}; }
  void set_scale(float x, float y) { scale_ = {x, y}; }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void set_rotation(float degrees) { rotation_ = degrees; }

  /// The box in the parent's space, with scale and rotation.
  Rect bounds() const;
  Rect window_bounds() const;
  /// Between window coordinates and this node's own, whose origin is its lower-left corner.
  Point to_local(Point in_window) const;
  Point to_window(Point local) const;
  /// Like `to_local`, but measured from the anchor.
  Point to_local_from_anchor(Point in_window) const;
  /// Whether a point of the window lies in the box.
  bool contains(Point in_window) const;

  // Looks.

  bool is_visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  /// Whether this node and all its ancestors are visible.
  bool is_shown() const;
  int opacity() const { return colour_.alpha; }
  void set_opacity(int opacity);
  Colour colour() const { return {colour_.red, colour_.green, colour_.blue}; }
  /// Tints the node. The colour's alpha is ignored.
  void set_colour(Colour colour);
  /// Lets colour and opacity reach the direct children.
  void set_cascades(bool cascades) { cascades_ = cascades; }
  /// Draws the node and its children only inside `area`, in its own coordinates. Clips nest.
  void set_clip(std::optional<Rect> area) { clip_ = area; }
  /// Whether this node's clip, or an ancestor's, hides a point of the window.
  bool is_clipped_at(Point in_window) const;

  // Actions.

  void run(const Action& action, int tag = kNoTag);
  void stop_action(int tag);
  void stop_actions();
  bool has_actions() const;

  // Input. Touches go by ascending priority, never by depth or visibility; at equal priority the
  // node that began to listen later is asked first.

  void listen_for_touches(int priority, Touches touches);
  /// Uses the priority and swallowing last set; at first these are 0 and swallowing.
  void set_touch_enabled(bool enabled);
  bool is_touch_enabled() const { return wants_touches_; }
  int touch_priority() const { return touch_priority_; }
  void set_touch_priority(int priority);
  bool swallows_touches() const { return touches_ == Touches::kSwallow; }
  void set_back_enabled(bool enabled);
  void set_tilt_enabled(bool enabled);

  /// Returns whether to claim the touch. Only claimers hear the rest of it.
  virtual bool on_touch_began(const Touch&) { return false; }
  virtual void on_touch_moved(const Touch&) {}
  virtual void on_touch_ended(const Touch&) {}
  /// In place of the end, when a change of scene interrupts the touch.
  virtual void on_touch_cancelled(const Touch&) {}
  virtual void on_back() {}
  /// `x` is in units of gravity; positive is tilted to the right.
  virtual void on_tilt(float /*x*/) {}

  /// Draws this node and everything below it.
  void visit(Canvas& canvas, const Transform& parent_to_window, Colour inherited = kWhite);

 protected:
  /// Called each time the node starts to run, after its children have. Entering also resumes it.
  virtual void on_enter() {}
  /// Called after `on_enter`, once no transition is under way.
  virtual void on_settled() {}
  /// Called each time the node stops running, before its children do.
  virtual void on_exit() {}
  /// Draws the node itself, in its own coordinates.
  virtual void draw(Canvas&) {}

 private:
  friend class Director;
  struct RunningAction;

  void adopt(Node& child, const Placement& placement);
  void apply(const Placement& placement);
  void insert_by_depth(Ref<Node> child);
  Node* find_child(int tag) const;
  void enter();
  void settle();
  void exit();
  void stop_everything();
  void update_listening();
  Transform local_to_parent() const;
  Transform local_to_window() const;

  bool time_passes() const final { return running_ && !is_paused(); }
  bool has_work() const final;
  void advance_actions() final;
  void start_actions() final;

  Point position_;
  Size size_;
  Point anchor_;
  Point scale_{1, 1};
  float rotation_ = 0;
  Colour colour_;
  int z_ = 0;
  int tag_ = kNoTag;
  bool placed_by_anchor_ = true;
  bool visible_ = true;
  bool cascades_ = false;
  bool running_ = false;
  bool settled_ = false;
  bool wants_touches_ = false;
  bool wants_back_ = false;
  bool wants_tilt_ = false;
  Touches touches_ = Touches::kSwallow;
  int touch_priority_ = 0;
  std::optional<Rect> clip_;
  Node* parent_ = nullptr;
  std::vector<Ref<Node>> children_;
  std::vector<std::unique_ptr<RunningAction>> actions_;
};

}  // namespace stage
