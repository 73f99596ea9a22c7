/*
 * Swallows touches at the given priority and, where a board is given, calls touched_outside for
 * one that misses it.
 */
#include "social/SocialPopup.h"

namespace heartroom {

SocialPopup::SocialPopup(Colour veil, int touch_priority, std::optional<Rect> board)
    : board_(board) {
  set_fill(veil);
  listen_for_touches(touch_priority, Touches::kSwallow);
}

bool SocialPopup::on_touch_began(const Touch& touch) {
  if (board_ && !board_->contains(to_local(touch.location) - size().centre())) touched_outside();
  return true;
}

}  // namespace heartroom
