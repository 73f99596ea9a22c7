/*
 * Paints nodes into the sprite's own texture, starting from an identity transform, so a node's
 * parent has no influence.
 */
#include "platform/scene/RenderTexture.h"

#include "platform/render/Texture.h"

namespace stage {

Ref<RenderTexture> RenderTexture::create(Size size) {
  auto sprite = make<RenderTexture>();
  sprite->set_frame(Texture::painting(size));
  return sprite;
}

void RenderTexture::paint(Node& node) { node.visit(frame().texture->repaint(), {}); }

}  // namespace stage
