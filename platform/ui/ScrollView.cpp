/*
 * Moves a content node behind a clip, by touch and then by its own speed. A touch that begins
 * stops glide and starts note_speed on each frame; its end stops note_speed and, after a drag,
 * starts glide. Both dragging and gliding move the content through set_offset, which calls
 * offset_changed before the scroll callback.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace stage {
namespace {

/// A touch that strays less than this is still a tap.
constexpr float kDragThreshold = 10;
constexpr float kPullBeyondEnd = 0.4f;
// For each frame.
constexpr float kFriction = 0.94f;
constexpr float kFrictionBeyondEnd = 0.5f;
constexpr float kSpringBack = 0.25f;
constexpr float kRestingSpeed = 0.5f;

}  // namespace

Ref<ScrollView> ScrollView::create(Size view, const Ref<Node>& content, Axis axis) {
  return make<ScrollView>(view, content, axis);
}

ScrollView::ScrollView(Size view, const Ref<Node>& content, Axis axis)
    : content_(content), axis_(axis) {
  set_size(view);
  set_clip(Rect{{}, view});
  add(content, {.anchor = kBottomLeft});
  listen_for_touches(0, Touches::kPassOn);
}

void ScrollView::set_offset(Point offset) {
  content_->set_position(offset);
  offset_changed();
  // A call made from inside the callback still moves the content but returns here, so the callback
  // does not recurse.
  if (std::exchange(reporting_, true)) return;
  scrolled_();
  reporting_ = false;
}

Point ScrollView::min_offset() const {
  // In a view 300 high, content of 1000 gives a y from -700 to 0. Content of 200 gives 100 at both
  // ends, which holds it to the top.
  return {std::min(0.0f, width() - content_->width()), height() - content_->height()};
}

Point ScrollView::max_offset() const { return {0, std::max(0.0f, min_offset().y)}; }

void ScrollView::scroll_to_start() {
  cancel(&ScrollView::glide);
  set_offset(axis_ == Axis::kVertical ? Point{offset().x, min_offset().y} : Point{0, offset().y});
}

Point ScrollView::held_to_range(Point offset) const {
  return axis_ == Axis::kVertical
             ? Point{offset.x, std::clamp(offset.y, min_offset().y, max_offset().y)}
             : Point{std::clamp(offset.x, min_offset().x, max_offset().x), offset.y};
}

bool ScrollView::on_touch_began(const Touch& touch) {
  if (!is_shown() || !contains(touch.location) || is_clipped_at(touch.location)) return false;
  dragging_ = false;
  velocity_ = moved_this_frame_ = {};
  cancel(&ScrollView::glide);
  every_frame(&ScrollView::note_speed);
  return true;
}

void ScrollView::on_touch_moved(const Touch& touch) {
  dragging_ |= (touch.location - touch.start).length() > kDragThreshold;
  if (!dragging_) return;
  Point step = to_local(touch.location) - to_local(touch.previous);
  (axis_ == Axis::kVertical ? step.x : step.y) = 0;
  moved_this_frame_ += step;
  const Point wanted = offset() + step;
  const Point held = held_to_range(wanted);
  const bool beyond_end = held_to_range(offset()) != offset();
  if (!bounces_) return set_offset(held);
  // Only the part past the end is slowed, so a step that overshoots by 10 goes 4 beyond. Once the
  // content is beyond, the whole step is slowed, even on the way back.
  set_offset(beyond_end ? offset() + step * kPullBeyondEnd
                        : held + (wanted - held) * kPullBeyondEnd);
}

void ScrollView::on_touch_ended(const Touch& touch) {
  on_touch_cancelled(touch);
  if (!dragging_) tapped(touch);
}

void ScrollView::on_touch_cancelled(const Touch&) {
  cancel(&ScrollView::note_speed);
  // A touch may have stopped a glide beyond the end, so even without a drag the content needs
  // glide to bring it back.
  if (dragging_ || held_to_range(offset()) != offset()) every_frame(&ScrollView::glide);
}

void ScrollView::note_speed() {
  // A steady 8 a frame gives 4, 6, 7 and so on, and a finger that rests before it lifts lets the
  // speed die away.
  velocity_ = (velocity_ + std::exchange(moved_this_frame_, {})) * 0.5f;
}

void ScrollView::glide() {
  Point next = offset() + velocity_;
  const Point excess = next - held_to_range(next);
  velocity_ = velocity_ * (excess == Point{} ? kFriction : kFrictionBeyondEnd);
  next = bounces_ ? next - excess * kSpringBack : held_to_range(next);
  // A slow glide still beyond the end must go on until the spring has closed the gap, so that the
  // last snap into range is too small to notice.
  if (velocity_.length() < kRestingSpeed && excess.length() < kRestingSpeed) {
    cancel(&ScrollView::glide);
    next = held_to_range(next);
  }
  set_offset(next);
}

}  // namespace stage
