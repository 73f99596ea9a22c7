#include "widgets/TKScrollView.h"

namespace heartroom {

TKScrollView::TKScrollView(const Ref<Node>& content, Size view)
    : scroll_view_(add(ScrollView::create(view, content))) {
  scroll_view_->scroll_to_start();
  scroll_view_->on_scroll(method(&TKScrollView::scrollViewDidScroll));
}

void TKScrollView::on_exit() { purge_unused_pictures(); }

}  // namespace heartroom
