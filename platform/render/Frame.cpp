/*
 * Copies an animation with its frames in the opposite order.
 */
#include "platform/render/Frame.h"

namespace stage {

Animation Animation::reversed() const {
  return {{frames.rbegin(), frames.rend()}, seconds_per_frame, restores_picture};
}

}  // namespace stage
