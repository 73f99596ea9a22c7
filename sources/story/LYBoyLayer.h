#pragma once

#include "utils/prelude.h"

namespace heartroom {

/// A companion's large portrait, put together from a collar, a body and a head.
class LYBoyLayer : public Sprite {
 public:
  struct Look {
    /// The companion whose head it is.
    int figure = 0;
    int pose = 0;
    int head = 0;
  };
  /// The centres of the three pictures.
  struct Layout {
    Point collar;
    Point body;
    Point head;
  };

  /// The current companion as the chapter panel shows him. The argument is a pose, not a story.
  static Ref<LYBoyLayer> create_with_story_id(int pose);

  LYBoyLayer(Look look, const Layout& layout);
};

}  // namespace heartroom
