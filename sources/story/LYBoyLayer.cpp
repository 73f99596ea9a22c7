/*
 * Stacks a collar, a body and a head picture into one portrait, with heights that follow the
 * window. The body depends on the pose, the collar on the store's current companion, and the head
 * on both figure and head number.
 */
#include "story/LYBoyLayer.h"

#include "core/LYDataManager.h"
#include "story/script/story_files.h"

namespace heartroom {

Ref<LYBoyLayer> LYBoyLayer::create_with_story_id(int pose) {
  const float height = window_size().height;
  return make<LYBoyLayer>(
      Look{.figure = store().get_current_manpet_id(), .pose = pose, .head = pose},
      Layout{.collar{155, 0.567 * height}, .body{160, 0.3 * height}, .head{156, 0.688 * height}});
}

LYBoyLayer::LYBoyLayer(Look look, const Layout& layout) {
  add(Sprite::create(story_collar_picture(store().get_current_manpet_id())), {.at = layout.collar});
  add(Sprite::create(story_body_picture(look.pose)), {.at = layout.body});
  add(Sprite::create(story_head_picture(look.figure, look.head)), {.at = layout.head});
}

}  // namespace heartroom
