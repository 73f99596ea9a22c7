/*
 * Moves a background picture sideways with the device's tilt. on_tilt only records the wanted
 * offset, and drift, run every tenth of a second, glides towards it.
 */
#include "room/ParallaxBackground.h"

#include <algorithm>

#include "entry/layout.h"

namespace heartroom {
namespace {

constexpr float kPointsPerGravity = 50;
constexpr float kDriftSeconds = 0.1f;

}  // namespace

Ref<ParallaxBackground> ParallaxBackground::create(const std::string& picture, Sway sway) {
  return make<ParallaxBackground>(picture, sway);
}

Ref<ParallaxBackground> ParallaxBackground::of_room(int companion, Sway sway) {
  auto room = create(format("pic/house/%d_1.jpg", companion), sway);
  // Only the width is stretched; the height keeps its scale of 1.
  room->set_scale(window_size().width / kDesignWidth, 1);
  return room;
}

ParallaxBackground::ParallaxBackground(const std::string& picture, Sway sway) : sway_(sway) {
  set_picture(picture);
  set_position(centre());
  set_tilt_enabled(true);
  every(kDriftSeconds, &ParallaxBackground::drift);
}

void ParallaxBackground::on_tilt(float x) { offset_ = kPointsPerGravity * x; }

void ParallaxBackground::drift() {
  const float shift = std::clamp(offset_, -sway_.limit, sway_.limit);
  // An offset beyond the limit is used once, clamped, and then dropped. With a limit of 70, a tilt
  // of 1.6 gives 80: the picture heads for 70, then back to the middle unless a new tilt arrives.
  if (shift != offset_) offset_ = 0;
  const float x = centre().x + (sway_.direction == Sway::kWithTilt ? shift : -shift);
  run(move_to(kDriftSeconds, {x, position().y}));
}

}  // namespace heartroom
