#pragma once

#include "platform/ui/NineSlice.h"
#include "widgets/TKScrollView.h"

namespace heartroom {

/// A scroll view with a bar whose thumb follows the content and can be dragged.
class TKBarScrollView : public TKScrollView {
 public:
  /// Puts the bar just right of the view. Null without content.
  static Ref<TKBarScrollView> create(const Ref<Node>& content, Size view,
                                     const std::string& track_picture,
                                     const std::string& thumb_picture);
  /// Leaves the track, which may be null, as and where it is.
  TKBarScrollView(const Ref<Node>& content, Size view, const Ref<NineSlice>& track,
                  const Ref<NineSlice>& thumb);

  const Node& thumb() const { return *thumb_; }

  bool on_touch_began(const Touch& touch) override;
  void on_touch_moved(const Touch& touch) override;
  void on_touch_ended(const Touch& touch) override;

 private:
  void on_enter() override;
  void scrollViewDidScroll() override;
  float visible_fraction() const;

  NineSlice* thumb_;
};

}  // namespace heartroom
