/*
 * Keeps a page number within the pages that the row count allows; only an arrow's click calls
 * turned_, so the owner may call set_row_count from its own redraw without setting off another.
 */
#include "social/Pager.h"

#include <algorithm>

#include "widgets/box_parts.h"

namespace heartroom {

Pager::Pager(const Setup& setup) : rows_per_page_(setup.rows_per_page), turned_(setup.turned) {
  set_position({});
  set_touch_priority(setup.touch_priority);
  left_ = add(picture_button("pic/haoyou/hy_zuojiantou", [this] { on_page_button_clicked(-1); }),
              {.at = setup.left_arrow});
  right_ = add(picture_button("pic/haoyou/hy_youjiantou", [this] { on_page_button_clicked(1); }),
               {.at = setup.right_arrow});
  go_to(1);
}

void Pager::set_row_count(std::size_t rows) {
  row_count_ = static_cast<int>(rows);
  go_to(page_);
}

void Pager::go_to(int page) {
  page_ = std::clamp(page, 1, page_count());
  left_->set_enabled(page_ != 1);
  right_->set_enabled(page_ != page_count());
}

int Pager::page_count() const {
  // Rounds up: 17 rows at 8 to a page give 24 / 8 = 3 pages.
  return std::max(1, (row_count_ + rows_per_page_ - 1) / rows_per_page_);
}

std::optional<int> Pager::index_of_row(int row) const {
  // With 8 rows a page, row 3 of page 2 is index 11.
  const int index = (page_ - 1) * rows_per_page_ + row;
  return index < row_count_ ? std::optional(index) : std::nullopt;
}

void Pager::on_page_button_clicked(int step) {
  go_to(page_ + step);
  turned_();
}

}  // namespace heartroom
