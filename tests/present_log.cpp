// What the window presents, written down where SDL is called: a library the
// window tests have the program load in place of SDL (SIMLINEA_SDL_LIBRARY).
// It links SDL, so every function the program looks up in it is SDL's own,
// except the presentation of a window's surface, which it forwards to SDL
// after writing one line to the file SIMLINEA_PRESENT_LOG names: the time
// in milliseconds, a checksum of the surface's pixels, how many of them are
// light cyan (0x55FFFF), and the colour (RRGGBB) of the pixel at (77, 180),
// on the voltage zero line of the plots between two grid columns: light cyan
// only with the envelope's grid.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void write_down(SDL_Window* window) {
  static std::FILE* log = [] {
    const char* name = std::getenv("SIMLINEA_PRESENT_LOG");
    return name ? std::fopen(name, "w") : nullptr;
  }();
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!log || !surface || surface->format->BytesPerPixel != 4) return;
  std::uint64_t sum = 1469598103934665603u;  // FNV-1a over the pixels
  long cyan = 0;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const std::uint32_t p = row[x] & 0xFFFFFFu;
      sum = (sum ^ p) * 1099511628211u;
      cyan += p == 0x55FFFFu;
    }
  }
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch()).count();
  const std::uint32_t watched =
      surface->w > 77 && surface->h > 180
          ? reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                   180 * surface->pitch)[77] & 0xFFFFFFu
          : 0;
  std::fprintf(log, "%lld %016llx %ld %06X\n", static_cast<long long>(ms), static_cast<unsigned long long>(sum), cyan,
               watched);
  std::fflush(log);
}

// SDL's own function of that name.
template <typename Function>
Function sdls(const char* name) {
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  return sdl ? reinterpret_cast<Function>(dlsym(sdl, name)) : nullptr;
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto real = sdls<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  write_down(window);
  return real ? real(window) : -1;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto real = sdls<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  write_down(window);
  return real ? real(window, rects, count) : -1;
}
