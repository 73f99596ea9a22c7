#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// Divides a list into pages, and is the menu of the two arrows that turn them.
class Pager : public Menu {
 public:
  /// Name the fields in this order.
  struct Setup {
    int rows_per_page = 1;
    Point left_arrow;
    Point right_arrow;
    int touch_priority = kMenuPriority;
    Callback turned;
  };

  explicit Pager(const Setup& setup);

  /// Keeps the page, or falls back to the last one where the list no longer reaches it.
  void set_row_count(std::size_t rows);
  /// Goes to the nearest page that exists, without reporting a turn.
  void go_to(int page);

  /// From 1.
  int page() const { return page_; }
  /// An empty list has one page.
  int page_count() const;
  /// The index in the whole list of a row of this page; empty for a row beyond the list's end.
  std::optional<int> index_of_row(int row) const;

 private:
  void on_page_button_clicked(int step);

  int rows_per_page_;
  int row_count_ = 0;
  int page_ = 1;
  Callback turned_;
  MenuItem* left_ = nullptr;
  MenuItem* right_ = nullptr;
};

}  // namespace heartroom
