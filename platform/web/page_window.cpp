// The page's canvas as the display: the visible page turned into RGBA and
// handed to the page, paced frames waited out in the page (the program
// sleeps through Asyncify, the page stays live), the window's own keys from
// the canvas and its buttons, and the files of F12 and S offered as
// downloads under the names the desktop gives them. What every window
// shares is the host core (host.h).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display.h"
#include "framewait.h"
#include "graphics.h"
#include "host.h"
#include "keyboard.h"
#include "newfile.h"
#include "page.h"
#include "page_window.h"
#include "pageinput.h"
#include "pacing.h"
#include "screen.h"

namespace page_window {
namespace {

using Clock = pacing::Clock;

using Rgba = std::array<std::uint32_t, gfx::kWidth * gfx::kHeight>;

struct State {
  host::Host core;  // shown and paced, the page kept, the boxes, Pause, keys, events
  Rgba rgba{};      // what the canvas shows, as RGBA
  gfx::Page shown{};       // the same, as the palette's indices
  int shown_background = -1;  // the background it was shown on; -1: the canvas is to be drawn whole
};

// The rectangle of a picture that changed: x, y, width, height; empty when
// nothing did.
struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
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
std::array<std::uint32_t, 16> rgba_palette(int background) {
  std::array<std::uint32_t, 16> palette{};
  for (int k = 0; k < 16; ++k) {
    const std::uint32_t c = gfx::rgb(k, background);
    palette[static_cast<std::size_t>(k)] =
        0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
  }
  return palette;
}

void to_rgba(const gfx::Page& page, int background, Rgba& out) {
  const std::array<std::uint32_t, 16> palette = rgba_palette(background);
  for (std::size_t k = 0; k < page.size(); ++k) out[k] = palette[page[k] & 15u];
}

// The pixels compared 8 at a time: a page's row is 80 such words.
using Word = std::uint64_t;
constexpr int kWordPixels = sizeof(Word);
static_assert(gfx::kWidth % (4 * kWordPixels) == 0);

Word word_at(const gfx::Page& page, std::size_t at) {
  Word w;
  std::memcpy(&w, page.data() + at, sizeof w);
  return w;
}

// Whether row `row` (its first pixel's index) of `before` and `now`
// differs anywhere: the words' differences gathered, four words a turn,
// most rows of a frame being alike.
bool row_differs(const gfx::Page& before, const gfx::Page& now, std::size_t row) {
  Word difference = 0;
  const auto apart = [&](std::size_t k) { return word_at(before, k) ^ word_at(now, k); };
  constexpr std::size_t w = sizeof(Word);
  for (std::size_t k = row; k < row + gfx::kWidth; k += 4 * w) {
    difference |= apart(k) | apart(k + w) | apart(k + 2 * w) | apart(k + 3 * w);
  }
  return difference != 0;
}

// The first and the last column where row `row` of `before` and `now`
// differ, -1 where it does not: words skipped where they are alike, then
// pixels within the words that differ.
std::pair<int, int> changed_columns(const gfx::Page& before, const gfx::Page& now, std::size_t row) {
  if (!row_differs(before, now, row)) return {-1, -1};
  const auto at = [row](int x) { return row + static_cast<std::size_t>(x); };
  int first = 0;
  while (word_at(before, at(first)) == word_at(now, at(first))) first += kWordPixels;
  int last = gfx::kWidth - kWordPixels;
  while (word_at(before, at(last)) == word_at(now, at(last))) last -= kWordPixels;
  while (before[at(first)] == now[at(first)]) ++first;
  last += kWordPixels - 1;
  while (before[at(last)] == now[at(last)]) --last;
  return {first, last};
}

// Where `now` differs from `before`: the rows from the first to the last
// that differ, the columns from the leftmost to the rightmost difference
// in them.
Rect changed(const gfx::Page& before, const gfx::Page& now) {
  int top = -1, bottom = -1, left = gfx::kWidth, right = -1;
  for (int y = 0; y < gfx::kHeight; ++y) {
    const auto [first, last] = changed_columns(before, now, static_cast<std::size_t>(y) * gfx::kWidth);
    if (first < 0) continue;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (top < 0) return Rect{};
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

// The changed rectangle of `page` turned into the canvas's RGBA, and kept
// as what the canvas shows: the canvas is put only there, as the desktop's
// window converts only the changed spans.
Rect update(State& s, const gfx::Page& page, int background) {
  if (s.shown_background != background) {
    to_rgba(page, background, s.rgba);
    s.shown = page;
    s.shown_background = background;
    return Rect{0, 0, gfx::kWidth, gfx::kHeight};
  }
  const Rect r = changed(s.shown, page);
  const std::array<std::uint32_t, 16> palette = rgba_palette(background);
  for (int y = r.y; y < r.y + r.h; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * gfx::kWidth;
    for (std::size_t k = row + static_cast<std::size_t>(r.x); k < row + static_cast<std::size_t>(r.x + r.w); ++k) {
      s.rgba[k] = palette[page[k] & 15u];
      s.shown[k] = page[k];
    }
  }
  return r;
}

const std::uint8_t* bytes(const Rgba& rgba) { return reinterpret_cast<const std::uint8_t*>(rgba.data()); }

// The picture on the canvas: the page kept, with F1's box and the notice
// over it while they are shown.
void render() {
  State& s = state();
  s.core.presented();
  const int background = s.core.background();
  const Rect r = update(s, s.core.picture(), background);
  simlinea_page_present(bytes(s.rgba), r.x, r.y, r.w, r.h);
}

// The picture again, if something asked for it.
void present_due() {
  if (state().core.due()) render();
}

// The notice's time is over: the picture without it.
void expire_notice() {
  if (state().core.expire(Clock::now())) render();
}

void show_notice(const std::string& text) {
  State& s = state();
  if (!s.core.shown()) return;
  s.core.notice(text, Clock::now());
  render();
}

int wake_ms(int ms) { return state().core.wake_ms(ms, Clock::now()); }

// The visible page becomes the one the canvas shows, if it changed.
void refresh() {
  if (state().core.refresh(gfx::screen())) render();
}

// ---- The services of the window's own keys (Display) ----

// The first of stem, stem-2, stem-3... under which no download of this page
// has any of the `count` suffixes.
std::string free_download_stem(const char* const* suffixes, int count) {
  return platform::free_stem(platform::dated_stem(), [&](const std::string& stem) {
    for (int k = 0; k < count; ++k) {
      if (simlinea_page_taken((stem + suffixes[k]).c_str()) != 0) return false;
    }
    return true;
  });
}

// F12's picture as the desktop saves it: the page's indices with its rows
// repeated as the window shows them (640x480, 4:3), and the 16 colours,
// entry 0 the background's.
Saved screenshot() {
  State& s = state();
  if (!s.core.paced()) refresh();
  static const char* const kPng[] = {".png"};
  const std::string name = free_download_stem(kPng, 1) + ".png";
  static std::array<std::uint8_t, gfx::kWidth * gfx::kShownHeight> shown;
  const gfx::Page& page = s.core.page();
  for (int r = 0; r < gfx::kShownHeight; ++r) {
    std::copy_n(&page[gfx::pixel_index(0, gfx::shown_row(r))], gfx::kWidth,
                &shown[static_cast<std::size_t>(r) * gfx::kWidth]);
  }
  std::array<std::uint8_t, 16 * 3> palette{};
  for (std::size_t k = 0; k < 16; ++k) {
    const std::uint32_t c = gfx::rgb(static_cast<int>(k), s.core.background());
    palette[3 * k] = static_cast<std::uint8_t>(c >> 16);
    palette[3 * k + 1] = static_cast<std::uint8_t>(c >> 8);
    palette[3 * k + 2] = static_cast<std::uint8_t>(c);
  }
  simlinea_page_png(name.c_str(), shown.data(), palette.data());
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
  const std::string stem = free_download_stem(suffixes.data(), count);
  // Several files are one ZIP, under the name they share, less its type.
  const std::string shared(files[0].suffix);
  const bool bundled = count > 1;
  if (bundled) simlinea_page_bundle((stem + shared.substr(0, shared.find_last_of('.')) + ".zip").c_str());
  Saved saved;
  for (int k = 0; k < count; ++k) {
    const std::string name = stem + files[k].suffix;
    const std::string content = files[k].content();
    simlinea_page_download(name.c_str(), content.data(), static_cast<int>(content.size()),
                           type_of(files[k].suffix));
    saved.paths.push_back(name);
  }
  if (bundled) simlinea_page_bundled();
  return saved;
}

void open_help(const std::string* lines, int count) {
  state().core.open_help(lines, count);
  render();
}

void apply_fullscreen() { simlinea_page_fullscreen(display::fullscreen() ? 1 : 0); }

void pause_frames() { state().core.pause(); }

void show_values(const std::string& text) { simlinea_page_values(text.c_str()); }

// ---- Keys from the canvas and its buttons ----

// A key of the program's table, by its binding's index.
void on_own(int index) {
  state().core.own(index);
  present_due();
}

// The keys that type no character and have a code of their own, as the
// window knows them; the others are known by the program's table.
PhysicalKey physical(int code) {
  switch (code) {
    case 13: return PhysicalKey::kEnter;
    case 8: return PhysicalKey::kBackspace;
    case 27: return PhysicalKey::kEscape;
    default: return PhysicalKey::kNone;
  }
}

// Any other key typed on the canvas, as the program's key code: a
// character as the window's typed text, which the program's table may take.
void on_key(int code, bool repeat) {
  host::Host& core = state().core;
  if (code >= 0x20 && code < 0x7F) {
    const char typed[] = {static_cast<char>(code), '\0'};
    core.text(typed, repeat);
  } else {
    core.key(physical(code), code, repeat);
  }
  present_due();
}

// The physical key of each binding of the program's table (install()).
PhysicalKey (*table_keys)(int index) = nullptr;

// A key of the program's table that types no character, as the window's
// keyboard gives it.
void on_table(int index, int code, bool repeat) {
  state().core.key(table_keys ? table_keys(index) : PhysicalKey::kNone, code, repeat);
  present_due();
}

// The controls beside the canvas and the pointer over it, for the program.
void on_post(int kind, int value) {
  const WindowEvent::Kind as = kind == kPageSlider ? WindowEvent::kSlider
                               : kind == kPageTyped ? WindowEvent::kTyped
                                                    : WindowEvent::kPointer;
  state().core.post({as, value});
  present_due();
}

// A key typed in the terminal while the canvas is frozen only unfreezes it.
bool claims() {
  if (!made()) return false;  // no canvas yet
  const bool claimed = state().core.claims();
  present_due();
  return claimed;
}

const page_input::Window kCanvas{&on_own, &on_key, &on_table, &on_post, &claims};

// A key wait: the program's events queued are handled, the canvas shows the
// live page, then the page is waited for, and the events that brought are
// handled too.
void wait_keys() {
  State& s = state();
  s.core.unpaced();
  s.core.run();
  expire_notice();
  refresh();
  page_input::pump(wake_ms(-1));
  s.core.run();
}

void wake() {}

const keyboard::Waiter kCanvasWaiter{&wait_keys, &wake, true};

// ---- Paced frames ----

bool frozen() { return state().core.frozen(); }

// One sleep of a paced frame's wait: the page runs for `ms` at most (-1: no
// limit, the frame frozen, when the program's events are handled too), or
// until the notice's time is over.
void sleep_frame(int ms) {
  page_input::pump(wake_ms(ms));
  expire_notice();
  if (ms < 0) state().core.run();
}

// ---- The display's operations (display.h) ----

bool show() {
  State& s = state();
  const bool anew = !s.core.shown();
  s.core.show();
  if (anew) {
    s.core.forget();
    s.shown_background = -1;
    simlinea_page_canvas(1);
    keyboard::set_waiter(&kCanvasWaiter);
  }
  refresh();
  return true;
}

void hide() {
  if (!made()) return;  // the canvas was never shown
  State& s = state();
  if (!s.core.shown()) return;
  page_input::drain();  // keys typed ahead on the canvas still count
  keyboard::set_waiter(page_input::waiter());
  simlinea_page_canvas(0);
  s.core.hide();
}

void shutdown() {
  if (!made()) return;  // the canvas was never shown
  State& s = state();
  if (s.core.shown()) keyboard::set_waiter(page_input::waiter());
  s.core.hide();
}

// The keys the program took are only queued here.
void drawn() {
  if (!state().core.live_due()) return;
  refresh();
  page_input::pump(0);
}

void follow() {
  State& s = state();
  if (!s.core.shown()) return;
  s.core.pace(false);
  refresh();
}

// The frame over, the program's events queued meanwhile are handled.
void frame(int per_second) {
  State& s = state();
  if (!s.core.shown()) return;
  s.core.pace(true);
  refresh();
  page_input::drain();
  if (s.core.pacer().begin(Clock::now(), per_second, keyboard::waiting())) {
    framewait::wait_out(s.core.pacer(), &frozen, &sleep_frame);
  }
  s.core.run();
}

}  // namespace

void install(PhysicalKey (*keys)(int index)) {
  table_keys = keys;
  // No failure(): the canvas always opens.
  static const display::Display kPage{.show = &show, .hide = &hide, .shutdown = &shutdown,
                                      .drawn = &drawn, .follow = &follow, .frame = &frame,
                                      .fullscreen = &apply_fullscreen, .help = &open_help,
                                      .screenshot = &screenshot, .pause = &pause_frames,
                                      .save = &save_files, .notice = &show_notice,
                                      .values = &show_values};
  display::install(&kPage);
  page_input::set_window(&kCanvas);
}

}  // namespace page_window
