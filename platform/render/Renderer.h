#pragma once

#include <vector>

#include "platform/render/Texture.h"

struct SDL_Renderer;

namespace stage {

/// Rasterises draw lists with SDL. It must outlive every texture that it has drawn.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* device);

  /// Draws into the window, scaled to fit and letterboxed.
  void present(const Canvas& canvas);
  /// Draws at one pixel a point and reads the result back.
  Bitmap capture(const Canvas& canvas);
  float pixels_per_point() const { return pixels_per_point_; }

 private:
  void upload_textures_of(const Canvas& canvas);
  void upload(Texture& texture, const Bitmap& bitmap);
  void paint(Texture& texture, float scale);
  void draw(const Canvas& canvas, Colour background);
  void draw_batch(const Canvas::Batch& batch);
  Bitmap prepared(Bitmap bitmap) const;

  SDL_Renderer* device_;
  /// Colours multiplied by their alpha blend without dark fringes, where the device allows it.
  bool premultiplies_;
  Size design_size_;
  float pixels_per_point_ = 1;
  std::vector<Canvas::Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace stage
