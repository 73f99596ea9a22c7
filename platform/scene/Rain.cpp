/*
 * Releases drops at a steady rate along the top edge, moves each in a straight line and forgets it
 * below the window.
 */
#include "platform/scene/Rain.h"

#include "platform/base/chance.h"
#include "platform/render/Canvas.h"
#include "platform/render/pictures.h"
#include "platform/scene/Director.h"

namespace stage {
namespace {

constexpr float kDropsPerSecond = 20;
constexpr float kSlant = 0.08f;
constexpr float kSpeedSpread = 0.1f;

float random_spread(float spread) { return (2 * random_unit() - 1) * spread; }

}  // namespace

Ref<Rain> Rain::create(const std::string& drop_picture, float drop_size, float speed) {
  return make<Rain>(picture(drop_picture), drop_size, speed);
}

Rain::Rain(Frame drop, float drop_size, float speed)
    : picture_(std::move(drop)), drop_size_(drop_size), speed_(speed) {
  every_frame(&Rain::fall);
}

void Rain::fall(float seconds) {
  for (Drop& drop : drops_) drop.position += drop.velocity * seconds;
  // Drops are drawn around their position, so by this depth the whole picture is out of sight.
  std::erase_if(drops_, [this](const Drop& drop) { return drop.position.y < -drop_size_; });
  if (!emitting_) return;
  // Carries the fraction over: at 60 frames a second a third of a drop falls due per frame, so one
  // appears about every third frame.
  for (drops_owed_ += kDropsPerSecond * seconds; drops_owed_ >= 1; drops_owed_ -= 1) {
    drops_.push_back({window_size().at(random_unit(), 1),
                      Point{random_spread(kSlant), random_spread(kSpeedSpread) - 1} * speed_});
  }
}

void Rain::draw(Canvas& canvas) {
  for (const Drop& drop : drops_) {
    canvas.draw(picture_, Rect::around(drop.position, {drop_size_, drop_size_}));
  }
}

}  // namespace stage
