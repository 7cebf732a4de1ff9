// The page's canvas as the display: the visible page turned into RGBA and
// handed to the page, paced frames waited out in the page (the program
// sleeps through Asyncify, the page stays live), the window's own keys from
// the canvas and its buttons, and the files of F12 and S offered as
// downloads under the names the desktop gives them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display.h"
#include "framewait.h"
#include "graphics.h"
#include "boxes.h"
#include "keyboard.h"
#include "newfile.h"
#include "page.h"
#include "page_window.h"
#include "pageinput.h"
#include "pacing.h"
#include "screen.h"
#include "windowkeys.h"

namespace page_window {
namespace {

using Clock = pacing::Clock;

using Rgba = std::array<std::uint32_t, gfx::kWidth * gfx::kHeight>;

struct State {
  bool shown = false;
  bool paced = false;  // the canvas shows paced frames only
  boxes::Over over;     // F1's box (the picture frozen meanwhile) and the notice
  bool acting = false;  // a window key's action runs: its drawing handles no keys
  framewait::Live live;  // refreshes while drawing unpaced
  pacing::Pacer pacer;
  // What the canvas shows: the page, its version and background colour.
  int up_page = -1;
  std::uint64_t up_version = 0;
  int up_background = -1;
  gfx::Page page{};
  Rgba rgba{};
};

// Made when the canvas is first asked for, not at start: a run that stays
// in the terminal never zeroes its page and its picture (over a megabyte).
std::unique_ptr<State>& made() {
  static std::unique_ptr<State> s;
  return s;
}

State& state() {
  std::unique_ptr<State>& s = made();
  if (!s) s = std::make_unique<State>();
  return *s;
}

// The page's indices as the canvas's RGBA bytes: red first in memory, wasm
// being little-endian.
void to_rgba(const gfx::Page& page, int background, Rgba& out) {
  std::array<std::uint32_t, 16> palette{};
  for (int k = 0; k < 16; ++k) {
    const std::uint32_t c = gfx::rgb(k, background);
    palette[static_cast<std::size_t>(k)] =
        0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
  }
  for (std::size_t k = 0; k < page.size(); ++k) out[k] = palette[page[k] & 15u];
}

const std::uint8_t* bytes(const Rgba& rgba) { return reinterpret_cast<const std::uint8_t*>(rgba.data()); }

bool stale() {
  const State& s = state();
  const gfx::Screen& g = gfx::screen();
  const int p = g.visual_page();
  return p != s.up_page || g.version(p) != s.up_version || g.background() != s.up_background;
}

// The picture on the canvas: the page kept, with F1's box and the notice
// over it while they are shown.
void render() {
  State& s = state();
  static gfx::Page copy;
  to_rgba(s.over.picture(s.page, copy), s.up_background, s.rgba);
  simlinea_page_present(bytes(s.rgba));
}

// The notice's time is over: the picture without it.
void expire_notice() {
  if (state().over.expire(Clock::now())) render();
}

void show_notice(const std::string& text) {
  State& s = state();
  if (!s.shown) return;
  s.over.notice(text, Clock::now());
  render();
}

// How long a wait may sleep: `ms` (-1: no end in time), cut short when the
// notice's time is over.
int wake_ms(int ms) {
  const Clock::duration notice = state().over.notice_left(Clock::now());
  if (notice == Clock::duration::max()) return ms;
  const int left = framewait::sleep_ms(notice);
  return ms < 0 ? left : std::min(ms, left);
}

// The visible page becomes the one the canvas shows, if it changed.
void refresh() {
  State& s = state();
  if (!stale()) return;
  const gfx::Screen& g = gfx::screen();
  const int p = g.visual_page();
  s.page = g.page(p);
  s.up_page = p;
  s.up_version = g.version(p);
  s.up_background = g.background();
  render();
}

// ---- The services of the window's own keys (Display) ----

// The first of stem, stem-2, stem-3... that no download of this page took.
std::string free_stem(const char* const* suffixes, int count) {
  const std::string stem = platform::dated_stem();
  for (int n = 1;; ++n) {
    std::string s = platform::numbered(stem, n);
    bool free = true;
    for (int k = 0; k < count && free; ++k) free = simlinea_page_taken((s + suffixes[k]).c_str()) == 0;
    if (free || n == platform::kMaxNumber) return s;
  }
}

Saved screenshot() {
  State& s = state();
  if (!s.paced) refresh();
  static const char* const kPng[] = {".png"};
  const std::string name = free_stem(kPng, 1) + ".png";
  static Rgba picture;
  to_rgba(s.page, s.up_background, picture);
  simlinea_page_png(name.c_str(), bytes(picture));
  Saved saved;
  saved.paths.push_back(name);
  return saved;
}

const char* type_of(const std::string& suffix) {
  if (suffix.ends_with(".svg")) return "image/svg+xml";
  if (suffix.ends_with(".csv")) return "text/csv";
  return "application/octet-stream";
}

Saved save_files(const SaveFile* files, int count) {
  std::vector<const char*> suffixes;
  suffixes.reserve(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) suffixes.push_back(files[k].suffix);
  const std::string stem = free_stem(suffixes.data(), count);
  Saved saved;
  for (int k = 0; k < count; ++k) {
    const std::string name = stem + files[k].suffix;
    const std::string content = files[k].content();
    simlinea_page_download(name.c_str(), content.data(), static_cast<int>(content.size()),
                           type_of(files[k].suffix));
    saved.paths.push_back(name);
  }
  return saved;
}

void open_help(const std::string* lines, int count) {
  state().over.open_help(lines, count);
  render();
}

void close_help() {
  state().over.close_help();
  render();
}

void apply_fullscreen() { simlinea_page_fullscreen(display::fullscreen() ? 1 : 0); }

bool release_pause() { return state().pacer.release(); }

void pause_frames() {
  if (!release_pause()) state().pacer.ask_pause();
}

// ---- Keys from the canvas and its buttons ----

void on_own(int code) {
  State& s = state();
  if (!s.shown) return;
  if (s.over.help()) return close_help();
  s.acting = true;  // what it draws is shown once it is done
  windowkeys::press(static_cast<WindowKey>(code));
  s.acting = false;
}

// While the picture is held, its keys go to whoever holds it, as getch gives
// them.
void on_key(int code) {
  if (!state().shown) return;
  if (state().over.help()) return close_help();
  if (const display::HeldKey held = display::held()) return held(code >= 0x100 ? 0 : code);
  if (!release_pause()) keyboard::push(code);
}

// A key typed in the terminal while the canvas is frozen only unfreezes it.
bool claims() {
  if (!made()) return false;  // no canvas yet
  State& s = state();
  if (!s.shown) return false;
  if (s.over.help()) {
    close_help();
    return true;
  }
  return release_pause();
}

const page_input::Window kCanvas{&on_own, &on_key, &claims};

// A key wait: the canvas shows the live page, then the page is waited for.
void wait_keys() {
  State& s = state();
  s.paced = false;
  s.pacer.unpaced();
  expire_notice();
  refresh();
  page_input::pump(wake_ms(-1));
}

void wake() {}

const keyboard::Waiter kCanvasWaiter{&wait_keys, &wake, true};

// ---- Paced frames ----

bool help_shown() { return state().over.help() || display::held(); }

// One sleep of a paced frame's wait: the page runs for `ms` at most (-1: no
// limit), or until the notice's time is over.
void sleep_frame(int ms) {
  page_input::pump(wake_ms(ms));
  expire_notice();
}

// ---- The display's operations (display.h) ----

bool show() {
  State& s = state();
  s.paced = false;
  s.over.close_help();
  s.pacer.reset();
  if (!s.shown) {
    s.shown = true;
    s.up_page = -1;
    simlinea_page_canvas(1);
    keyboard::set_waiter(&kCanvasWaiter);
  }
  refresh();
  return true;
}

void hide() {
  if (!made()) return;  // the canvas was never shown
  State& s = state();
  if (!s.shown) return;
  page_input::drain();  // keys typed ahead on the canvas still count
  keyboard::set_waiter(page_input::waiter());
  simlinea_page_canvas(0);
  s.shown = s.paced = false;
  s.over.clear();
  s.pacer.reset();
}

void shutdown() {
  if (!made()) return;  // the canvas was never shown
  State& s = state();
  if (s.shown) keyboard::set_waiter(page_input::waiter());
  s.shown = false;
}

void drawn() {
  State& s = state();
  if (!s.shown || s.paced || s.acting || !s.live.due()) return;
  refresh();
  page_input::pump(0);
}

void follow() {
  State& s = state();
  if (!s.shown) return;
  s.paced = false;
  refresh();
}

void frame(int per_second) {
  State& s = state();
  if (!s.shown) return;
  s.paced = true;
  refresh();
  page_input::drain();
  if (s.pacer.begin(Clock::now(), per_second, keyboard::waiting())) {
    framewait::wait_out(s.pacer, &help_shown, &sleep_frame);
  }
}

}  // namespace

void install() {
  static const display::Display kPage{&show,        &hide,       &shutdown,     &drawn,      &follow,
                                      &frame,       &apply_fullscreen, &open_help, &screenshot,
                                      &pause_frames, &save_files, nullptr,    &show_notice};
  display::install(&kPage);
  page_input::set_window(&kCanvas);
}

}  // namespace page_window
