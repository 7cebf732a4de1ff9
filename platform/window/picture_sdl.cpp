#include "picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "sdl_library.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define PICTURE_SHUFFLE 1
#endif

namespace picture {
namespace {

// The 16 colours as 0xRRGGBB, and each of their three channels as a table
// of 16 bytes, for the byte shuffle.
struct Palette {
  std::array<std::uint32_t, 16> rgb;
  alignas(16) std::uint8_t channel[3][16];  // blue, green, red
};

Palette palette(int background) {
  Palette colours;
  for (std::size_t i = 0; i < colours.rgb.size(); ++i) {
    colours.rgb[i] = gfx::rgb(static_cast<int>(i), background);
    for (std::size_t c = 0; c < 3; ++c) colours.channel[c][i] = static_cast<std::uint8_t>(colours.rgb[i] >> (8 * c));
  }
  return colours;
}

// `n` pixels from `in` to `out`, n a multiple of 16.
void convert_plain(const std::uint8_t* in, std::uint32_t* out, const Palette& colours, int n) {
  for (int x = 0; x < n; ++x) out[x] = colours.rgb[in[x] & 15];
}

#ifdef PICTURE_SHUFFLE
// Sixteen pixels at a time: each colour channel is a 16-byte table that a
// byte shuffle looks up by index (indices are below 16), and the three
// channels are interleaved into four pixels per register.
__attribute__((target("ssse3"))) void convert_shuffled(const std::uint8_t* in, std::uint32_t* out,
                                                        const Palette& colours, int n) {
  const __m128i blue = _mm_load_si128(reinterpret_cast<const __m128i*>(colours.channel[0]));
  const __m128i green = _mm_load_si128(reinterpret_cast<const __m128i*>(colours.channel[1]));
  const __m128i red = _mm_load_si128(reinterpret_cast<const __m128i*>(colours.channel[2]));
  const __m128i low4 = _mm_set1_epi8(15), zero = _mm_setzero_si128();
  for (int x = 0; x < n; x += 16) {
    const __m128i index = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), low4);
    const __m128i b = _mm_shuffle_epi8(blue, index), g = _mm_shuffle_epi8(green, index);
    const __m128i r = _mm_unpacklo_epi8(_mm_shuffle_epi8(red, index), zero);
    const __m128i r_high = _mm_unpackhi_epi8(_mm_shuffle_epi8(red, index), zero);
    const __m128i bg = _mm_unpacklo_epi8(b, g), bg_high = _mm_unpackhi_epi8(b, g);
    auto* o = reinterpret_cast<__m128i*>(out + x);
    _mm_storeu_si128(o, _mm_unpacklo_epi16(bg, r));
    _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(bg, r));
    _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(bg_high, r_high));
    _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(bg_high, r_high));
  }
}

// Asked of the processor the first time a picture is drawn. (Not by
// __builtin_cpu_supports: that links the compiler's processor model, whose
// constructor queries the processor at every start, window or not.)
bool shuffles() {
  static const bool yes = [] {
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (ecx & bit_SSSE3) != 0;
  }();
  return yes;
}
static_assert(gfx::kWidth % 16 == 0);
#endif

// `n` pixels (a multiple of 16; a whole row by default).
void convert(const std::uint8_t* in, std::uint32_t* out, const Palette& colours, int n = gfx::kWidth) {
#ifdef PICTURE_SHUFFLE
  if (shuffles()) return convert_shuffled(in, out, colours, n);
#endif
  convert_plain(in, out, colours, n);
}

// Pixels compared and converted together when only part of the page changed.
constexpr int kSpan = 16;
static_assert(gfx::kWidth % kSpan == 0);

// The rows of the picture, `rows` of them from the top: the picture's 480
// (`whole`) or the page's 350, at `base`, a row every `pitch` bytes. Rows
// repeated by the picture are copied, not converted.
void fill(std::uint8_t* base, int pitch, const gfx::Page& page, int background, bool whole) {
  const Palette colours = palette(background);
  auto row = [&](int r) { return reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(r) * static_cast<std::size_t>(pitch)); };
  const int rows = whole ? kHeight : gfx::kHeight;
  for (int r = 0; r < rows; ++r) {
    const int y = whole ? page_row(r) : r;
    if (r > 0 && whole && y == page_row(r - 1)) {
      std::memcpy(row(r), row(r - 1), kWidth * sizeof(std::uint32_t));
    } else {
      convert(page.data() + y * gfx::kWidth, row(r), colours);
    }
  }
}

// The texture's rows, as fill() writes them.
bool fill(SDL_Texture* texture, const gfx::Page& page, int background, bool whole) {
  const sdl::Functions& sdl = sdl::api();
  void* pixels;
  int pitch;
  const SDL_Rect rows{0, 0, kWidth, whole ? kHeight : gfx::kHeight};
  if (sdl.SDL_LockTexture(texture, &rows, &pixels, &pitch) != 0) return false;
  fill(static_cast<std::uint8_t*>(pixels), pitch, page, background, whole);
  sdl.SDL_UnlockTexture(texture);
  return true;
}

// The four letterbox bars around `inner`, in a `w` x `h` output.
struct Bars {
  SDL_Rect rect[4];
};

Bars bars_around(SDL_Rect inner, int w, int h) {
  return {{
      {0, 0, w, inner.y},
      {0, inner.y + inner.h, w, h - inner.y - inner.h},
      {0, inner.y, inner.x, inner.h},
      {inner.x + inner.w, inner.y, w - inner.x - inner.w, inner.h},
  }};
}

// Black over the output outside `inner`, in output pixels, with the logical
// size set aside meanwhile: drawing through it is clipped to the 4:3 area.
void clear_outside(SDL_Renderer* renderer, SDL_Rect inner, int w, int h) {
  const sdl::Functions& sdl = sdl::api();
  sdl.SDL_RenderSetLogicalSize(renderer, 0, 0);
  sdl.SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars_around(inner, w, h).rect) {
    if (bar.w > 0 && bar.h > 0) sdl.SDL_RenderFillRect(renderer, &bar);
  }
  sdl.SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
}

// The part of the output the copy surely covers, in output pixels. SDL
// reports the 4:3 area in logical pixels, rounded down, and may copy one
// pixel short of it: when scaled, the area is shrunk by a few pixels, which
// the copy paints over again after the bars.
SDL_Rect covered(SDL_Renderer* renderer, float scale) {
  SDL_Rect area;
  sdl::api().SDL_RenderGetViewport(renderer, &area);
  if (scale == 1.0f) return area;
  const int margin = static_cast<int>(std::ceil(scale)) + 2;
  auto scaled = [scale](int v) { return static_cast<int>(static_cast<float>(v) * scale); };
  const int x0 = scaled(area.x) + margin, y0 = scaled(area.y) + margin;
  const int x1 = scaled(area.x + area.w) - margin;
  const int y1 = scaled(area.y + area.h) - margin;
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The picture's rows that show the page's row y: `first`, and the one
// after it too when the picture repeats the row.
struct Rows {
  int first, count;
};

Rows rows_of(int y) {
  static const auto table = [] {
    std::array<Rows, gfx::kHeight> rows{};
    for (int r = 0; r < kHeight; ++r) {
      Rows& row = rows[static_cast<std::size_t>(page_row(r))];
      if (row.count++ == 0) row.first = r;
    }
    return rows;
  }();
  return table[static_cast<std::size_t>(y)];
}

// Only what differs from `before`, the page the picture at `base` shows,
// a row every `pitch` bytes: 16 pixels at a time, repeated rows copied, and
// `before` brought up to `page` alike. The picture's rows changed, from the
// first to the last, in `rows`.
void fill_changes(std::uint8_t* base, int pitch, const gfx::Page& page, gfx::Page& before, int background,
                  Rows& rows) {
  const Palette colours = palette(background);
  auto row = [&](int r) { return reinterpret_cast<std::uint32_t*>(base + static_cast<std::size_t>(r) * static_cast<std::size_t>(pitch)); };
  int first = kHeight, last = -1;
  for (int y = 0; y < gfx::kHeight; ++y) {
    const std::uint8_t* now = page.data() + y * gfx::kWidth;
    std::uint8_t* was = before.data() + y * gfx::kWidth;
    if (std::memcmp(now, was, gfx::kWidth) == 0) continue;
    const Rows shown = rows_of(y);
    std::uint32_t* out = row(shown.first);
    for (int x = 0; x < gfx::kWidth; x += kSpan) {
      if (std::memcmp(now + x, was + x, kSpan) == 0) continue;
      int end = x + kSpan;  // the changed spans that follow, at once
      while (end < gfx::kWidth && std::memcmp(now + end, was + end, kSpan) != 0) end += kSpan;
      convert(now + x, out + x, colours, end - x);
      if (shown.count == 2) std::memcpy(row(shown.first + 1) + x, out + x, static_cast<std::size_t>(end - x) * sizeof(std::uint32_t));
      std::memcpy(was + x, now + x, static_cast<std::size_t>(end - x));
      x = end;
    }
    first = std::min(first, shown.first);
    last = std::max(last, shown.first + shown.count - 1);
  }
  rows = {first, last - first + 1};
}

// The page straight into `surface`'s pixels, the 4:3 area at `area` (640x480
// pixels), the bars around it black; or, when the surface shows `before` in
// the same colours, only what differs from it, which `before` then takes.
// What changed, in `changed`.
bool draw_direct(SDL_Surface* surface, SDL_Rect area, const gfx::Page& page, int background,
                 gfx::Page* before, SDL_Rect& changed) {
  const sdl::Functions& sdl = sdl::api();
  if (SDL_MUSTLOCK(surface) && sdl.SDL_LockSurface(surface) != 0) return false;
  auto* base = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(area.y) * static_cast<std::size_t>(surface->pitch) +
               static_cast<std::size_t>(area.x) * sizeof(std::uint32_t);
  if (before) {
    Rows rows{};
    fill_changes(base, surface->pitch, page, *before, background, rows);
    changed = rows.count > 0 ? SDL_Rect{area.x, area.y + rows.first, area.w, rows.count} : SDL_Rect{0, 0, 0, 0};
  } else {
    fill(base, surface->pitch, page, background, true);
    changed = {0, 0, surface->w, surface->h};
  }
  if (SDL_MUSTLOCK(surface)) sdl.SDL_UnlockSurface(surface);
  if (!before && (area.w != surface->w || area.h != surface->h)) {
    for (const SDL_Rect& bar : bars_around(area, surface->w, surface->h).rect) {
      if (bar.w > 0 && bar.h > 0) sdl.SDL_FillRect(surface, &bar, 0);
    }
  }
  return true;
}

}  // namespace

int page_row(int r) { return gfx::shown_row(r); }

void convert_row(const gfx::Page& page, int y, int background, std::uint32_t* out) {
  convert(page.data() + y * gfx::kWidth, out, palette(background));
}

void Canvas::forget() {
  const sdl::Functions& sdl = sdl::api();
  if (texture_) sdl.SDL_DestroyTexture(texture_);
  if (renderer_) sdl.SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  surface_ = nullptr;
  kept_ = false;
}

// A renderer on `surface`, at the picture's logical size: it says where
// the 4:3 area lies and at which scale, and stretches when it is scaled.
bool Canvas::prepare(SDL_Surface* surface) {
  if (renderer_ && surface == surface_ && surface->w == w_ && surface->h == h_) return true;
  forget();
  const sdl::Functions& sdl = sdl::api();
  renderer_ = sdl.SDL_CreateSoftwareRenderer(surface);
  if (!renderer_) return false;
  surface_ = surface;
  w_ = surface->w;
  h_ = surface->h;
  sdl.SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight);
  return true;
}

bool Canvas::draw(SDL_Surface* surface, const gfx::Page& page, int background, SDL_Rect* changed) {
  SDL_Rect drawn{0, 0, 0, 0};
  const bool ok = draw(surface, page, background, drawn);
  if (changed) *changed = ok ? drawn : SDL_Rect{0, 0, 0, 0};
  return ok;
}

bool Canvas::draw(SDL_Surface* surface, const gfx::Page& page, int background, SDL_Rect& changed) {
  if (!surface || !prepare(surface)) return false;
  const sdl::Functions& sdl = sdl::api();
  float scale_x, scale_y;
  sdl.SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
  const bool one_to_one = scale_x == 1.0f && scale_y == 1.0f;
  if (one_to_one && surface->format->format == SDL_PIXELFORMAT_RGB888) {
    SDL_Rect area;
    sdl.SDL_RenderGetViewport(renderer_, &area);
    if (area.w == kWidth && area.h == kHeight && area.x >= 0 && area.y >= 0 && area.x + area.w <= surface->w &&
        area.y + area.h <= surface->h) {
      const bool same = kept_ && background == kept_background_;
      kept_ = false;
      if (!draw_direct(surface, area, page, background, same ? &kept_page_ : nullptr, changed)) return false;
      if (!same) kept_page_ = page;
      kept_background_ = background;
      kept_ = true;
      return true;
    }
  }
  kept_ = false;
  changed = {0, 0, surface->w, surface->h};
  if (!texture_) {
    texture_ = sdl.SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    if (!texture_) return false;
    sdl.SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  }
  if (!fill(texture_, page, background, one_to_one)) return false;
  int w, h;
  if (sdl.SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && (w != kWidth || h != kHeight)) {
    clear_outside(renderer_, covered(renderer_, scale_x), w, h);
  }
  const SDL_Rect page_rows{0, 0, kWidth, gfx::kHeight};
  sdl.SDL_RenderCopy(renderer_, texture_, one_to_one ? nullptr : &page_rows, nullptr);
  sdl.SDL_RenderFlush(renderer_);  // on the surface now, not at some later call
  return true;
}

}  // namespace picture
