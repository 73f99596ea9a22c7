/*
 * Builds scenes, either empty or holding one content node.
 */
#include "platform/scene/Scene.h"

namespace stage {

Ref<Scene> Scene::create() { return make<Scene>(); }

Ref<Scene> Scene::create(const Ref<Node>& content) {
  auto scene = create();
  scene->add(content);
  return scene;
}

}  // namespace stage
