#pragma once

#include "platform/ui/ScrollView.h"
#include "utils/prelude.h"

namespace heartroom {

/// A layer that scrolls `content` vertically through a window at its origin, from the top.
class TKScrollView : public Layer {
 public:
  TKScrollView(const Ref<Node>& content, Size view);

  ScrollView* getScrollView() const { return scroll_view_; }

 protected:
  virtual void scrollViewDidScroll() {}

 private:
  void on_exit() override;

  ScrollView* scroll_view_;
};

}  // namespace heartroom
