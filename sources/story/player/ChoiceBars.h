#pragma once

#include <vector>

#include "story/script/LYDialogItem.h"

namespace heartroom {

/// The answers of a line, which slide in as bars and wait until one is tapped.
class ChoiceBars : public Node {
 public:
  struct Listener {
    /// At the tap.
    Callback tapped;
    /// Once the effect has played, with the position that the answer leads to.
    Handler<int> chosen;
  };

  /// The bar of the answer in that row, counted from the top, with its text.
  static Ref<MenuItem> make_bar(std::size_t row, const std::string& text);

  ChoiceBars(const std::vector<StoryChoice>& choices, Listener listener);

 private:
  void choose(MenuItem& bar, int target);
  void play_effect(Point where);

  Listener listener_;
  Menu* menu_;
};

}  // namespace heartroom
