#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

/// Preloaded into a program, ends it as soon as it has shown the frame numbered EXIT_AT_FRAME.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static int frames_left = std::atoi(std::getenv("EXIT_AT_FRAME"));
  reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  if (--frames_left == 0) _exit(0);
}
