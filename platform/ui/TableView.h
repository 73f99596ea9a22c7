#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/ui/ScrollView.h"

namespace stage {

/// A scrolling list of equal cells, filled from the top down or from left to right. Only the cells
/// in view exist; one that scrolls out is emptied and used again.
class TableView : public ScrollView {
 public:
  /// Where the table gets its rows. Name the fields in this order.
  struct Rows {
    Size cell_size;
    /// Asked at each reload.
    std::function<int()> count;
    /// Adds a row's nodes to an empty cell, whose origin is its lower-left corner.
    std::function<void(Node& cell, int index)> fill;
    /// A cell was touched without a drag.
    std::function<void(int index)> touched;
  };

  /// Empty until the first `reload`.
  static Ref<TableView> create(Size view, Rows rows, Axis axis = Axis::kVertical);
  TableView(Size view, Rows rows, Axis axis);

  /// Fills the cells afresh. The list keeps its place while the number of rows stays the same,
  /// and goes back to its start otherwise.
  void reload();
  int row_count() const { return count_; }
  /// Null while the row is out of view.
  Node* cell(int index) const;

 private:
  void offset_changed() override;
  void tapped(const Touch& touch) override;
  Rect area_of(int index) const;
  int index_at(Point in_content) const;
  void show_cell(int index);
  void retire_cells_outside(int first, int last);

  Rows rows_;
  int count_ = 0;
  std::map<int, Ref<Node>> shown_;
  std::vector<Ref<Node>> spare_;
};

}  // namespace stage
