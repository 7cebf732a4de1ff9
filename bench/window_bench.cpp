// The window's presentation of one page: one pixel changed, then the page
// shown without waiting (a frame at 0 frames a second): the 640x350 colour
// indices turned into RGB, the texture updated, stretched to the 4:3 area
// and presented. Under a real display (DISPLAY set) it includes sending the
// picture to the X server; otherwise SDL's dummy driver presents nowhere.
// Its floor: turning the page's indices into RGB, the least any
// presentation must do.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "bench/bench.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/window.h"

namespace {

void window_present(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 0);
  keyboard::reset();
  window::install();
  initgraph(9, 1, " ");
  const char* driver = SDL_GetCurrentVideoDriver();
  state.SetLabel(driver ? driver : "no video driver");
  int n = 0;
  for (auto _ : state) {
    putpixel(n % gfx::kWidth, 100, 1 + n % 15);
    ++n;
    window::frame(0);
  }
}

void window_present_floor(benchmark::State& state) {
  const gfx::Page& page = gfx::screen().page(0);
  std::array<std::uint32_t, 16> colours;
  for (int c = 0; c < 16; ++c) colours[c] = gfx::rgb(c, 0);
  static std::array<std::uint32_t, gfx::kWidth * gfx::kHeight> pixels;
  for (auto _ : state) {
    for (std::size_t k = 0; k < page.size(); ++k) pixels[k] = colours[page[k] & 15];
    benchmark::DoNotOptimize(pixels.data());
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
