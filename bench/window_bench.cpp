// The window's presentation of one page: one pixel changed, then the page
// shown without waiting (a frame at 0 frames a second): the 640x350 colour
// indices turned into the RGB of the 640x480 picture in the texture, copied
// 1:1 and presented, to the X server when DISPLAY is set. On SDL's dummy
// driver, which nobody sees, frames are not presented at all. Its floor:
// copying the 640x480 picture once, the least any presentation must move.
// Then a key's work on the envelope in the window, presented the same way.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bench.h"
#include "graphics.h"
#include "keyboard.h"
#include "misura.h"
#include "piano.h"
#include "screen.h"
#include "display.h"
#include "window.h"

namespace {

// The window installed and open, its driver the benchmark's label.
void open_window(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 0);
  keyboard::reset();
  window::install();
  initgraph(9, 1, " ");
  const char* driver = SDL_GetCurrentVideoDriver();
  state.SetLabel(driver ? driver : "no video driver");
}

void window_present(benchmark::State& state) {
  open_window(state);
  int n = 0;
  for ([[maybe_unused]] auto _ : state) {
    putpixel(n % gfx::kWidth, 100, 1 + n % 15);
    ++n;
    display::frame(0);
  }
}

// A key changing a value in the panel over the envelope (value_change),
// and the picture that follows presented: from the key's action to the
// window's surface handed to the X server. Setting up draws the envelope
// first, paced as the window paces it: about a second a run.
void window_value_change(benchmark::State& state) {
  open_window(state);
  const auto piano = bench::envelope_shown(true);
  int verso = 1;
  for ([[maybe_unused]] auto _ : state) {
    piano->ritocca(verso);
    verso = -verso;
    display::frame(0);
  }
}

// The probe's step on the envelope (probe_step), presented.
void window_probe_step(benchmark::State& state) {
  open_window(state);
  const auto piano = bench::envelope_shown(false);
  piano->spostasonda(-misura::kPassi);
  int passi = misura::kPassi / 200;
  for ([[maybe_unused]] auto _ : state) {
    piano->spostasonda(passi);
    passi = -passi;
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
  benchmark::RegisterBenchmark("window_value_change", window_value_change)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("window_probe_step", window_probe_step)->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
