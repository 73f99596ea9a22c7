/*
 * Draws recorded canvases through SDL and keeps device copies of the textures they use. Stale
 * textures are uploaded first, then the batches are drawn. A texture whose source is itself a
 * canvas is painted into a target texture, which may in turn need textures of its own. This has to
 * be finished before drawing starts, because painting switches the render target and overwrites
 * the shared `vertices_`. Where the device takes the custom blend mode, textures and vertices have
 * their colours multiplied by alpha; otherwise ordinary blending is used.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>

#include "platform/base/Owned.h"
#include "platform/base/log.h"

namespace stage {
namespace {

constexpr int kLargeBlockBytes = 256 << 10;

// `draw_batch` hands these vertices to SDL as they are, so the order of the fields must match too,
// which the size alone does not prove.
static_assert(sizeof(Canvas::Vertex) == sizeof(SDL_Vertex));

struct SdlCopy : Texture::DeviceCopy {
  Owned<SDL_Texture, SDL_DestroyTexture> handle;
  // Stays false for painted targets, so those are always blended.
  bool opaque = false;
};

const SdlCopy* copy_of(const Texture& texture) {
  return static_cast<const SdlCopy*>(texture.device_copy());
}

SdlCopy& make_copy(SDL_Renderer* device, Texture& texture, SDL_TextureAccess access, Size pixels) {
  auto copy = std::make_unique<SdlCopy>();
  // Creation can fail and leave the handle null; `paint` and `draw_batch` check for that.
  copy->handle.reset(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, access,
                                       static_cast<int>(std::ceil(pixels.width)),
                                       static_cast<int>(std::ceil(pixels.height))));
  SDL_SetTextureScaleMode(copy->handle.get(), SDL_ScaleModeLinear);
  SdlCopy& made = *copy;
  texture.set_device_copy(std::move(copy));
  return made;
}

// The source already carries its alpha, so its factor is one. With straight alpha, a canvas
// painted on a clear target would be multiplied by alpha a second time when the target is drawn.
SDL_BlendMode premultiplied_blend(Blend blend) {
  const auto behind =
      blend == Blend::kAdd ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD);
}

// Adding half before dividing rounds to the nearest: red 101 at alpha 128 of 255 becomes 51, not
// 50.
void premultiply(Colour& colour) {
  if (colour.alpha == kOpaque) return;
  for (std::uint8_t* channel : {&colour.red, &colour.green, &colour.blue}) {
    *channel = (*channel * colour.alpha + kOpaque / 2) / kOpaque;
  }
}

int rounded(float number) { return static_cast<int>(std::lround(number)); }

}  // namespace

// Setting the blend mode doubles as the test of whether the device supports it.
Renderer::Renderer(SDL_Renderer* device)
    : device_(device),
      premultiplies_(SDL_SetRenderDrawBlendMode(device, premultiplied_blend(Blend::kNormal)) == 0) {
  // Large blocks of pixels go straight back to the system, instead of fragmenting the heap.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void Renderer::present(const Canvas& canvas) {
  if (std::exchange(design_size_, canvas.size()) != canvas.size()) {
    SDL_RenderSetLogicalSize(device_, rounded(design_size_.width), rounded(design_size_.height));
  }
  // Read after the logical size is set, since that changes the scale.
  SDL_RenderGetScale(device_, &pixels_per_point_, nullptr);
  upload_textures_of(canvas);
  draw(canvas, kBlack);
  SDL_RenderPresent(device_);
}

Bitmap Renderer::capture(const Canvas& canvas) {
  Texture target(canvas.size(), canvas);
  // At scale 1 the picture has one pixel per point, whatever the size of the window.
  paint(target, 1);
  Bitmap bitmap{rounded(canvas.size().width), rounded(canvas.size().height)};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  // `paint` has switched back to the window, so the target is set again for reading.
  SDL_SetRenderTarget(device_, copy_of(target)->handle.get());
  SDL_RenderReadPixels(device_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                       bitmap.width * static_cast<int>(sizeof(Colour)));
  SDL_SetRenderTarget(device_, nullptr);
  // The target started out clear; with full alpha the picture looks as it does over black.
  for (Colour& pixel : bitmap.pixels) pixel.alpha = kOpaque;
  return bitmap;
}

void Renderer::upload_textures_of(const Canvas& canvas) {
  // A new screen brings many pictures at once; they are decoded side by side.
  std::map<Texture*, std::future<Bitmap>> decoding;
  for (const Canvas::Batch& batch : canvas.batches()) {
    Texture* texture = batch.texture;
    // A texture shared by several batches is decoded once.
    if (!texture || !texture->is_stale() || decoding.contains(texture)) continue;
    if (const auto* file = std::get_if<Texture::Encoded>(&texture->source())) {
      // Only decoding leaves this thread; the calls to the device stay on it. `file` points into
      // the texture's source, which must stay unchanged until the result is fetched.
      decoding[texture] =
          std::async([this, file] { return prepared(Bitmap::decode(file->bytes)); });
    } else if (auto* bitmap = std::get_if<Bitmap>(&texture->source())) {
      // The pixels are moved out, so the texture does not keep them in memory after the upload.
      upload(*texture, prepared(std::move(*bitmap)));
    } else {
      paint(*texture, pixels_per_point_);
    }
  }
  for (auto& [texture, decoded] : decoding) {
    const Bitmap bitmap = decoded.get();
    const auto* file = std::get_if<Texture::Encoded>(&texture->source());
    if (file && bitmap.pixels.empty())
      log_line("The picture \"%s\" is damaged.", file->path.c_str());
    // A damaged picture goes through as well, so that it is marked as uploaded and not decoded
    // again at each frame. It has no pixels and draws nothing.
    upload(*texture, bitmap);
  }
}

// Runs on several threads at once for files, and changes nothing but its own copy.
Bitmap Renderer::prepared(Bitmap bitmap) const {
  if (premultiplies_) std::ranges::for_each(bitmap.pixels, premultiply);
  return bitmap;
}

void Renderer::upload(Texture& texture, const Bitmap& bitmap) {
  SdlCopy& copy =
      make_copy(device_, texture, SDL_TEXTUREACCESS_STATIC, {bitmap.width, bitmap.height});
  copy.opaque = std::ranges::all_of(bitmap.pixels, [](Colour it) { return it.alpha == kOpaque; });
  SDL_UpdateTexture(copy.handle.get(), nullptr, bitmap.pixels.data(),
                    bitmap.width * static_cast<int>(sizeof(Colour)));
  texture.mark_uploaded();
}

void Renderer::paint(Texture& texture, float scale) {
  const Canvas& canvas = std::get<Canvas>(texture.source());
  // Marked before its contents are prepared, so a canvas that draws its own texture does not
  // recurse without end.
  texture.mark_uploaded();
  // Must come before the target is set, because painting a nested canvas resets the target to the
  // window.
  upload_textures_of(canvas);
  if (!copy_of(texture))
    make_copy(device_, texture, SDL_TEXTUREACCESS_TARGET, texture.size() * scale);
  SDL_Texture* target = copy_of(texture)->handle.get();
  int width = 0;
  int height = 0;
  if (SDL_QueryTexture(target, nullptr, nullptr, &width, &height) != 0) return;
  SDL_SetRenderTarget(device_, target);
  // The scale comes from the real size in pixels, as an older copy may be reused and sizes are
  // rounded up: 100.5 points in 101 pixels give 1.005.
  SDL_RenderSetScale(device_, static_cast<float>(width) / texture.size().width,
                     static_cast<float>(height) / texture.size().height);
  draw(canvas, kClear);
  SDL_SetRenderTarget(device_, nullptr);
}

void Renderer::draw(const Canvas& canvas, Colour background) {
  // A copy, because premultiplying must leave the canvas as it was recorded.
  vertices_ = canvas.vertices();
  if (premultiplies_) {
    for (Canvas::Vertex& vertex : vertices_) premultiply(vertex.colour);
  }
  // The list only grows and serves every batch. The second shape adds 4, 5, 6, 4, 6, 7.
  while (indices_.size() / 6 < vertices_.size() / 4) {
    const int first = static_cast<int>(indices_.size() / 6 * 4);
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
  SDL_SetRenderDrawColor(device_, background.red, background.green, background.blue,
                         background.alpha);
  SDL_RenderClear(device_);
  for (const Canvas::Batch& batch : canvas.batches()) draw_batch(batch);
  SDL_RenderSetClipRect(device_, nullptr);
}

void Renderer::draw_batch(const Canvas::Batch& batch) {
  const auto* first = &vertices_[batch.first_vertex];
  const SdlCopy* copy = batch.texture ? copy_of(*batch.texture) : nullptr;
  // Without its texture the shape would come out as a plain filled one, so it is skipped.
  if (batch.texture && !(copy && copy->handle)) return;

  const SDL_BlendMode straight =
      batch.blend == Blend::kAdd ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_BlendMode blend = premultiplies_ ? premultiplied_blend(batch.blend) : straight;
  // Not blending a full-screen background saves much of a frame where there is no graphics card.
  const auto is_solid = [](const Canvas::Vertex& vertex) { return vertex.colour.alpha == kOpaque; };
  if (copy && copy->opaque && batch.blend == Blend::kNormal &&
      std::all_of(first, first + batch.vertex_count, is_solid)) {
    blend = SDL_BLENDMODE_NONE;
  }
  SDL_Texture* texture = copy ? copy->handle.get() : nullptr;
  // Plain shapes take their blend mode from the device, textured ones from the texture.
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(device_, blend);

  const Rect area = batch.clip.value_or(Rect{});
  // A clip 0.3 points wide would round to nothing, so it keeps a width of one.
  const SDL_Rect clip{rounded(area.x), rounded(area.y), std::max(1, rounded(area.width)),
                      std::max(1, rounded(area.height))};
  SDL_RenderSetClipRect(device_, batch.clip ? &clip : nullptr);
  const int count = static_cast<int>(batch.vertex_count);
  // Indices count from the batch's own first vertex: 8 vertices are two shapes and use the first
  // 12 indices.
  SDL_RenderGeometry(device_, texture, reinterpret_cast<const SDL_Vertex*>(first), count,
                     indices_.data(), count / 4 * 6);
}

}  // namespace stage
