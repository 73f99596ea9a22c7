#include "social/Pager.h"

#include <algorithm>

#include "widgets/box_parts.h"

namespace heartroom {

Pager::Pager(const Setup& setup) : rows_per_page_(setup.rows_per_page), turned_(setup.turned) {
  set_position({});
  set_touch_priority(setup.touch_priority);
  left_ = add(picture_button("pic/haoyou/hy_zuojiantou", [this] { turn(-1); }),
              {.at = setup.left_arrow});
  right_ = add(picture_button("pic/haoyou/hy_youjiantou", [this] { turn(1); }),
               {.at = setup.right_arrow});
  update_arrows();
}

void Pager::set_row_count(std::size_t rows) {
  row_count_ = static_cast<int>(rows);
  update_arrows();
}

void Pager::go_to(int page) {
  page_ = std::clamp(page, 1, page_count());
  update_arrows();
}

int Pager::page_count() const {
  return std::max(1, (row_count_ + rows_per_page_ - 1) / rows_per_page_);
}

std::optional<int> Pager::index_of_row(int row) const {
  const int index = (page_ - 1) * rows_per_page_ + row;
  return index < row_count_ ? std::optional(index) : std::nullopt;
}

void Pager::turn(int pages) {
  go_to(page_ + pages);
  turned_();
}

void Pager::update_arrows() {
  left_->set_enabled(page_ != 1);
  right_->set_enabled(page_ != page_count());
}

}  // namespace heartroom
