#include "widgets/TKBarScrollView.h"

#include <algorithm>

namespace heartroom {
namespace {

constexpr int kThumbPriority = -1;

}  // namespace

Ref<TKBarScrollView> TKBarScrollView::create(const Ref<Node>& content, Size view,
                                             const std::string& track_picture,
                                             const std::string& thumb_picture) {
  if (!content) return nullptr;
  const auto track = NineSlice::create(track_picture);
  track->set_size({track->width(), view.height});
  track->set_position({view.width + track->width() / 2, view.height / 2});
  return make<TKBarScrollView>(content, view, track, NineSlice::create(thumb_picture));
}

TKBarScrollView::TKBarScrollView(const Ref<Node>& content, Size view, const Ref<NineSlice>& track,
                                 const Ref<NineSlice>& thumb)
    : TKScrollView(content, view), thumb_(thumb) {
  if (track) thumb->set_x(add(track)->position().x);
  add(thumb);
  listen_for_touches(kThumbPriority, Touches::kSwallow);
}

float TKBarScrollView::visible_fraction() const {
  const ScrollView& view = *getScrollView();
  return view.height() / std::max(view.content().height(), view.height());
}

void TKBarScrollView::on_enter() {
  const float view_height = getScrollView()->height();
  thumb_->set_size({thumb_->width(), view_height * visible_fraction()});
  thumb_->set_y(view_height - thumb_->height() / 2);
  scrollViewDidScroll();
}

void TKBarScrollView::scrollViewDidScroll() {
  const ScrollView& view = *getScrollView();
  const float below_top = view.offset().y - view.min_offset().y;
  const bool bouncing = below_top < 0 || view.offset().y > view.max_offset().y;
  if (bouncing) return;
  thumb_->set_y(view.height() - thumb_->height() / 2 - below_top * visible_fraction());
}

bool TKBarScrollView::on_touch_began(const Touch& touch) {
  return is_shown() && thumb_->contains(touch.location);
}

void TKBarScrollView::on_touch_moved(const Touch& touch) {
  ScrollView& view = *getScrollView();
  const float wanted = view.offset().y - touch.delta().y / visible_fraction();
  view.set_offset({view.offset().x, std::clamp(wanted, view.min_offset().y, view.max_offset().y)});
}

void TKBarScrollView::on_touch_ended(const Touch& touch) { on_touch_moved(touch); }

}  // namespace heartroom
