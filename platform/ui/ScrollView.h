#pragma once

#include "platform/scene/Layer.h"

namespace stage {

enum class Axis { kVertical, kHorizontal };

/// A clipped window onto a larger node that follows the finger, glides and bounces. Its own size
/// is the window's. It listens at priority 0 unless set, and does not swallow.
///
/// The offset is the content's position. Vertically it runs from the view's height less the
/// content's (the top shown) to 0; horizontally from 0 (the left shown) downwards. Content shorter
/// than the view rests against the top or the left.
class ScrollView : public Layer {
 public:
  /// The content's size is the area to scroll over. It stays where it is until it is scrolled.
  static Ref<ScrollView> create(Size view, const Ref<Node>& content, Axis axis = Axis::kVertical);
  ScrollView(Size view, const Ref<Node>& content, Axis axis);

  Node& content() const { return *content_; }
  Axis axis() const { return axis_; }
  void set_bounces(bool bounces) { bounces_ = bounces; }

  Point offset() const { return content_->position(); }
  /// Reports a scroll. It may be called from that report, which then does not repeat.
  void set_offset(Point offset);
  Point min_offset() const;
  Point max_offset() const;
  /// Shows the top or the left end.
  void scroll_to_start();
  void on_scroll(Callback callback) { scrolled_ = std::move(callback); }

  bool on_touch_began(const Touch& touch) override;
  void on_touch_moved(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;
  void on_touch_cancelled(const Touch& touch) override;

 protected:
  virtual void offset_changed() {}
  /// A touch ended inside the view without having dragged it.
  virtual void tapped(const Touch&) {}
  Point held_to_range(Point offset) const;

 private:
  void glide();
  void note_speed();

  Ref<Node> content_;
  Axis axis_;
  Callback scrolled_;
  Point velocity_;
  Point moved_this_frame_;
  bool bounces_ = true;
  bool dragging_ = false;
  bool reporting_ = false;
};

}  // namespace stage
