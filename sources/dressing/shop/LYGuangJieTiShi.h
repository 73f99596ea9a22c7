#pragma once

#include "widgets/ModalLayer.h"

namespace heartroom {

/// The popup in the shop that repeats what the work task under way asks for.
class LYGuangJieTiShi : public ModalLayer {
 public:
  static Ref<LYGuangJieTiShi> create_with_type(const std::string& text) {
    return make<LYGuangJieTiShi>(text);
  }
  explicit LYGuangJieTiShi(const std::string& text);

 private:
  void on_close_click() { remove_from_parent(); }
};

}  // namespace heartroom
