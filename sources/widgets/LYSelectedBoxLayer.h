#pragma once

#include "platform/ui/TableView.h"
#include "utils/prelude.h"

namespace heartroom {

/// The scrolling list of choices that hangs below a drop-down. It starts hidden.
class LYSelectedBoxLayer : public Layer {
 public:
  /// Gets the touched choice and its number, counted from 1.
  using Chosen = Handler<const std::string&, int>;

  static Ref<LYSelectedBoxLayer> create(Size view, Size cell, std::vector<std::string> choices,
                                        Chosen chosen);
  LYSelectedBoxLayer(Size view, Size cell, std::vector<std::string> choices, Chosen chosen);

  void open();
  /// Hides the list.
  void completeCallBack();

  bool on_touch_began(const Touch& touch) override;

 private:
  void fill_row(Node& cell, int index);
  void choose(int index);

  Size cell_size_;
  std::vector<std::string> choices_;
  Chosen chosen_;
  TableView* table_ = nullptr;
};

}  // namespace heartroom
