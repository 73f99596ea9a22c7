#pragma once

#include <deque>

#include "utils/prelude.h"

namespace heartroom {

/// The one-line announcement ticker: each text scrolls past once, from right to left.
class LYNotice : public Layer {
 public:
  static Ref<LYNotice> create() { return make<LYNotice>(); }
  LYNotice();

  /// Starts the text, or queues it behind the one that is scrolling.
  void addNotice(const std::string& text);

 private:
  void showOtherNotice();
  void scroll();
  void place_label(float x);

  Label* label_ = nullptr;
  std::deque<std::string> waiting_;
};

}  // namespace heartroom
