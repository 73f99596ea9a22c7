#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// The current companion in his worn outfit, standing mid-window when added at the origin.
class TKToWearClothes : public Node {
 public:
  static Ref<TKToWearClothes> create() { return make<TKToWearClothes>(); }
  TKToWearClothes();
};

}  // namespace heartroom
