/*
 * Sets a layer up as a window-sized box and fills it with the pen that `Node::visit` sets from its
 * colour and opacity.
 */
#include "platform/scene/Layer.h"

#include "platform/render/Canvas.h"
#include "platform/scene/Director.h"

namespace stage {

Ref<Layer> Layer::create() { return make<Layer>(); }

Ref<Layer> Layer::create(Colour fill) { return create(fill, window_size()); }

Ref<Layer> Layer::create(Colour fill, Size size) {
  auto layer = create();
  layer->set_fill(fill);
  layer->set_size(size);
  return layer;
}

Layer::Layer() {
  set_size(window_size());
  set_anchor(kMiddle);
  set_placed_by_anchor(false);
}

void Layer::set_fill(Colour fill) {
  filled_ = true;
  set_colour(fill);
  // `set_colour` keeps the old alpha, so the opacity is set separately.
  set_opacity(fill.alpha);
}

void Layer::draw(Canvas& canvas) {
  if (filled_) canvas.fill({{}, size()});
}

}  // namespace stage
