/*
 * Wraps new textures in frames and tracks, through one stale flag, whether the device's copy must
 * be made again after a repaint.
 */
#include "platform/render/Texture.h"

namespace stage {

Frame Texture::whole(Size size, Source source, std::string name) {
  return {make<Texture>(size, std::move(source)), {{}, size}, std::move(name)};
}

Frame Texture::painting(Size size) {
  Canvas canvas;
  canvas.begin(size);
  return whole(size, std::move(canvas));
}

std::size_t Texture::bytes_when_drawn() const {
  return static_cast<std::size_t>(size_.width * size_.height) * sizeof(Colour);
}

Canvas& Texture::repaint() {
  stale_ = true;
  return std::get<Canvas>(source_);
}

void Texture::mark_uploaded() {
  stale_ = false;
  // A canvas stays, since `repaint()` hands it out again.
  if (!std::holds_alternative<Canvas>(source_)) source_.emplace<Bitmap>();
}

}  // namespace stage
