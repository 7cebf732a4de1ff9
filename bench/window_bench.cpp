// The window's presentation of one page: one pixel changed, then the page
// shown without waiting (a frame at 0 frames a second): the 640x350 colour
// indices turned into the RGB of the 640x480 picture in the texture, copied
// 1:1 and presented, to the X server when DISPLAY is set. On SDL's dummy
// driver, which nobody sees, frames are not presented at all. Its floor:
// copying the 640x480 picture once, the least any presentation must move.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bench.h"
#include "graphics.h"
#include "keyboard.h"
#include "screen.h"
#include "display.h"
#include "window.h"

namespace {

void window_present(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 0);
  keyboard::reset();
  window::install();
  initgraph(9, 1, " ");
  const char* driver = SDL_GetCurrentVideoDriver();
  state.SetLabel(driver ? driver : "no video driver");
  int n = 0;
  for ([[maybe_unused]] auto _ : state) {
    putpixel(n % gfx::kWidth, 100, 1 + n % 15);
    ++n;
    display::frame(0);
  }
}

void window_present_floor(benchmark::State& state) {
  static std::array<std::uint32_t, 640 * 480> picture, copy;
  picture.fill(0x55FFFF);
  for ([[maybe_unused]] auto _ : state) {
    std::memcpy(copy.data(), picture.data(), sizeof copy);
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

namespace bench {

void register_window() {
  benchmark::RegisterBenchmark("window_present_floor", window_present_floor)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("window_present", window_present)->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
