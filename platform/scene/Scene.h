#pragma once

#include "platform/scene/Layer.h"

namespace stage {

/// The root of one screen's tree.
class Scene : public Layer {
 public:
  static Ref<Scene> create();
  /// A scene with `content` as its only child.
  static Ref<Scene> create(const Ref<Node>& content);
};

}  // namespace stage
