#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// The panel that explains how charm is counted.
class LYRenqiIntroduce : public Layer {
 public:
  static Ref<LYRenqiIntroduce> create() { return make<LYRenqiIntroduce>(); }
  LYRenqiIntroduce();
};

}  // namespace heartroom
