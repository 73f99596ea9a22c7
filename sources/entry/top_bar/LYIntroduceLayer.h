#pragma once

#include "widgets/ModalLayer.h"

namespace heartroom {

/// The player card, shown while the top bar's level button is held.
class LYIntroduceLayer : public ModalLayer {
 public:
  static Ref<LYIntroduceLayer> create() { return make<LYIntroduceLayer>(); }
  LYIntroduceLayer();

 private:
  static void creatIntroduce(Node& frame);
};

}  // namespace heartroom
