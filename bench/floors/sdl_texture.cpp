// The least an SDL program animating a 640x480 window pays: each frame, a
// 640x480 streaming texture filled anew (one copy of a picture), copied onto
// the window's software renderer and presented, 25 frames a second, events
// handled while it waits. bench/measure.sh measures its processor time
// beside the program's animation. Runs until killed, or for the seconds of
// its argument.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  const Uint32 seconds = argc > 1 ? static_cast<Uint32>(std::atoi(argv[1])) : 0;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 640, 480, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 640, 480) : nullptr;
  if (!texture) return 1;
  // Two pictures, shown in turn, so that every frame changes.
  std::vector<std::uint32_t> pictures[2] = {std::vector<std::uint32_t>(640 * 480, 0x000000u),
                                            std::vector<std::uint32_t>(640 * 480, 0x55FFFFu)};
  const Uint32 start = SDL_GetTicks();
  Uint32 due = start;
  for (unsigned frame = 0;; ++frame) {
    void* pixels;
    int pitch;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return 1;
    const std::vector<std::uint32_t>& picture = pictures[frame % 2];
    for (int y = 0; y < 480; ++y) {
      std::memcpy(static_cast<std::uint8_t*>(pixels) + y * pitch, picture.data() + y * 640, 640 * 4);
    }
    SDL_UnlockTexture(texture);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    due += 40;
    for (;;) {
      const Uint32 now = SDL_GetTicks();
      if (static_cast<Sint32>(due - now) <= 0) break;
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, static_cast<int>(due - now)) && e.type == SDL_QUIT) return 0;
    }
    if (seconds > 0 && SDL_GetTicks() - start >= seconds * 1000) break;
  }
  SDL_Quit();
  return 0;
}
