#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// A companion's introduction, which scrolls inside his details popup.
class LYChooseTableView : public Layer {
 public:
  static constexpr int kTouchPriority = -280;

  static Ref<LYChooseTableView> creat_with_text(int companion) {
    return make<LYChooseTableView>(companion);
  }
  explicit LYChooseTableView(int companion);
};

}  // namespace heartroom
