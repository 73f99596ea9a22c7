/*
 * Shades a rectangle and claims touches by testing their window position against it.
 */
#include "widgets/LYShieldLayer.h"

namespace heartroom {
namespace {

constexpr Colour kShade{0, 0, 0, 150};
constexpr int kTouchPriority = -428;

}  // namespace

Ref<LYShieldLayer> LYShieldLayer::create(Rect area) { return make<LYShieldLayer>(area); }

LYShieldLayer::LYShieldLayer(Rect area) : area_(area) {
  set_fill(kShade);
  set_size(area.size());
  set_position(area.origin());
  listen_for_touches(kTouchPriority, Touches::kSwallow);
}

// Tests the stored area, so moving or resizing the layer later does not change which touches it
// takes.
bool LYShieldLayer::on_touch_began(const Touch& touch) { return area_.contains(touch.location); }

}  // namespace heartroom
