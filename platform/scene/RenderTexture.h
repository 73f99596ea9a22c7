#pragma once

#include "platform/scene/Sprite.h"

namespace stage {

/// A sprite whose picture is painted with other nodes. It starts clear and is the right way up.
class RenderTexture : public Sprite {
 public:
  static Ref<RenderTexture> create(Size size);

  /// Paints `node` as it looks now, at its position from this picture's lower-left corner.
  void paint(Node& node);
};

}  // namespace stage
