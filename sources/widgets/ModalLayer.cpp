/*
 * Fills the layer with the veil colour, swallows touches, and purges unused pictures when it
 * leaves the stage.
 */
#include "widgets/ModalLayer.h"

namespace heartroom {

ModalLayer::ModalLayer(Colour veil, int touch_priority) {
  set_fill(veil);
  listen_for_touches(touch_priority, Touches::kSwallow);
}

bool ModalLayer::on_touch_began(const Touch&) { return true; }

void ModalLayer::on_exit() { purge_unused_pictures(); }

}  // namespace heartroom
