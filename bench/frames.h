#pragma once

#include <SDL.h>

#include "platform/desktop/Window.h"
#include "platform/render/Canvas.h"
#include "tests/support/StageDriver.h"

namespace heartroom {

inline SDL_Renderer* device_of_only_window() {
  Uint32 id = 1;
  while (!SDL_GetWindowFromID(id)) ++id;
  return SDL_GetRenderer(SDL_GetWindowFromID(id));
}

/// Reading a pixel back makes the frame's drawing happen inside the measured time.
inline void finish_frame() {
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(device_of_only_window(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                       sizeof pixel);
}

inline void show_frame(StageDriver& driver, Canvas& canvas) {
  driver.runtime().draw(canvas);
  driver.window().present(canvas);
  finish_frame();
}

}  // namespace heartroom
