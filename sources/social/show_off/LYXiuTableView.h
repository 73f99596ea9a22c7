#pragma once

#include <optional>
#include <vector>

#include "utils/prelude.h"

namespace stage {
class TableView;
}

namespace heartroom {

/// The player's companions side by side, of whom a touch picks one. The pick is kept in the data
/// store, and starts as the one whom others see now.
class LYXiuTableView : public Layer {
 public:
  static Ref<LYXiuTableView> create() { return make<LYXiuTableView>(); }
  LYXiuTableView();

 private:
  int manPages() const { return static_cast<int>(companions_.size()); }
  void fill_cell(Node& cell, int index);
  void cell_touched(int index);
  void put_frame_on(Node& cell);

  std::vector<int> companions_;
  std::optional<int> selected_;
  TableView* table_ = nullptr;
  // These move from cell to cell.
  Ref<Sprite> frame_;
  Ref<Sprite> back_effect_;
  Ref<Sprite> front_effect_;
};

}  // namespace heartroom
