/*
 * Two benchmarks time the same load, 2000 half-transparent squares swaying sideways, so the
 * difference between them is what the scene graph costs. The bare one rebuilds its vertices for
 * each frame and hands them to SDL itself; the other gives each square a repeating action and lets
 * the driver step and draw it. Both end a frame by reading a pixel back.
 */
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/frames.h"
#include "platform/render/Texture.h"
#include "tests/support/StageDriver.h"

// The same moving sprites, drawn by one bare SDL call and by the scene graph.
namespace heartroom {
namespace {

constexpr int kSprites = 2000;
constexpr int kSide = 100;
constexpr Colour kInk{232, 87, 143, 128};
constexpr float kSwing = 60;

// The remainders scatter the sprites over x 50 to 529 and y 50 to 1085 without chance: sprite 13
// stands at (51, 327), since 481 % 480 is 1 and 1313 % 1036 is 277.
Point home_of(int sprite) { return {50 + sprite * 37 % 480, 50 + sprite * 101 % 1036}; }

void raw_quads(benchmark::State& state) {
  StageDriver driver;
  // The window must exist by now, since device_of_only_window tries ids upward until it finds one.
  driver.window();
  SDL_Renderer* device = device_of_only_window();
  SDL_Texture* texture =
      SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  SDL_UpdateTexture(texture, nullptr, std::vector(kSide * kSide, kInk).data(), kSide * sizeof kInk);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  std::vector<int> indices;
  for (int sprite = 0; sprite < kSprites; ++sprite) {
    // Two triangles share the diagonal 0-2, so sprite 1 uses vertices 4, 5, 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * sprite + corner);
  }
  std::vector<SDL_Vertex> vertices;
  int frame = 0;
  for ([[maybe_unused]] auto _ : state) {
    // A triangle wave of 120 frames: frame 1 gives 1, frame 60 gives 60, frame 90 gives 30 and
    // frame 120 gives 0.
    const float shift = kSwing - std::abs(static_cast<float>(++frame % 120) - kSwing);
    vertices.clear();
    for (int sprite = 0; sprite < kSprites; ++sprite) {
      for (const Point corner : {kBottomLeft, kBottomRight, kTopRight, kTopLeft}) {
        const Point at = home_of(sprite) + Point{shift, 0} + (corner - kMiddle) * kSide;
        vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {corner.x, corner.y}});
      }
    }
    SDL_RenderClear(device);
    SDL_RenderGeometry(device, texture, vertices.data(), 4 * kSprites, indices.data(),
                       6 * kSprites);
    SDL_RenderPresent(device);
    finish_frame();
  }
  SDL_DestroyTexture(texture);
}

void scene_quads(benchmark::State& state) {
  StageDriver driver;
  const Frame square =
      Texture::whole({kSide, kSide}, Bitmap{kSide, kSide, std::vector(kSide * kSide, kInk)});
  for (int sprite = 0; sprite < kSprites; ++sprite) {
    driver.show(Sprite::create(square), {.at = home_of(sprite)})
        ->run(forever(sequence(move_by(1, {kSwing, 0}), move_by(1, {-kSwing, 0}))));
  }
  Canvas canvas;
  for ([[maybe_unused]] auto _ : state) {
    driver.step();
    show_frame(driver, canvas);
  }
}

BENCHMARK(raw_quads)->UseRealTime()->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);
BENCHMARK(scene_quads)->UseRealTime()->MinWarmUpTime(0.5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace heartroom
