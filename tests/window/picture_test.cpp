// The window's picture against SDL's own stretch of the page, the way the
// window drew it before: the page's RGB in a 640x350 texture, the whole
// output cleared black, the texture stretched over the renderer's 640x480
// logical size by a software renderer. The window's canvas draws on a
// memory surface as on the window's own; both in the window's pixel format
// (and in a 16-bit one, which the canvas cannot write directly), at the
// window's own size and at sizes that letterbox, scale, or both; the output
// must be the same pixel for pixel, bars included, frame after frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "datilinea.h"
#include "caricolinea.h"
#include "costantilinea.h"
#include "ondecarico.h"
#include "potenzelinea.h"
#include "console_capture.h"
#include "graphics.h"
#include "keyboard.h"
#include "picture.h"
#include "screen.h"
#include "sdl_library.h"
#include "animazione.h"
#include "cornici.h"
#include "inviluppo.h"
#include "tastifinestra.h"
#include "plots_session.h"

namespace {

DatiLinea& datilinea = prova::sessione.linea;

}  // namespace

namespace {

struct Size {
  int w, h;
};

// The window's own size; wider, taller, both, at scale 1; scaled with and
// without bars, including sizes where SDL's copy falls a pixel short of its
// 4:3 area.
constexpr Size kSizes[] = {{640, 480},  {800, 480},  {640, 600},  {641, 481},  {808, 601},
                           {1024, 768}, {1920, 1080}, {1000, 1000}, {700, 481}, {1280, 1024},
                           {899, 601},  {2000, 1300}};

using Pixels = std::vector<std::uint32_t>;

struct Target {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  SDL_Texture* texture;
  Target(Size size, int texture_h, Uint32 format)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, SDL_BITSPERPIXEL(format), format)),
        renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr),
        texture(renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                             640, texture_h)
                         : nullptr) {
    if (!texture) return;
    SDL_RenderSetLogicalSize(renderer, 640, 480);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  }
  ~Target() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

// A surface's pixels, row after row, 32 or 16 bits each.
Pixels pixels_of(const SDL_Surface* surface) {
  Pixels out;
  for (int y = 0; y < surface->h; ++y) {
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    if (surface->format->BytesPerPixel == 2) {
      const auto* row = reinterpret_cast<const std::uint16_t*>(bytes);
      out.insert(out.end(), row, row + surface->w);
    } else {
      const auto* row = reinterpret_cast<const std::uint32_t*>(bytes);
      out.insert(out.end(), row, row + surface->w);
    }
  }
  return out;
}

// The presentation as it was: the page's RGB, pixel by pixel from the
// palette, stretched by SDL over a cleared output.
Pixels stretched(const gfx::Page& page, int background, Size size, Uint32 format) {
  Target t(size, gfx::kHeight, format);
  if (!t.texture) return {};
  std::vector<std::uint32_t> rgb(page.size());
  for (std::size_t k = 0; k < page.size(); ++k) rgb[k] = gfx::rgb(page[k], background);
  SDL_UpdateTexture(t.texture, nullptr, rgb.data(), gfx::kWidth * 4);
  SDL_SetRenderDrawColor(t.renderer, 0, 0, 0, 255);
  SDL_RenderClear(t.renderer);
  SDL_RenderCopy(t.renderer, t.texture, nullptr, nullptr);
  SDL_RenderPresent(t.renderer);
  return pixels_of(t.surface);
}

// The window's picture, drawn twice by one canvas on a surface: first a
// page of another colour, then, over an output filled with a colour no page
// has (which the canvas is told of), the page itself. Every pixel must be
// drawn again, the bars cleared.
Pixels drawn(const gfx::Page& page, int background, Size size, Uint32 format) {
  if (!sdl::load()) {
    ADD_FAILURE() << sdl::failure();
    return {};
  }
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, SDL_BITSPERPIXEL(format), format), SDL_FreeSurface);
  if (!surface) return {};
  Pixels out;
  {
    picture::Canvas canvas;
    gfx::Page other;
    other.fill(9);
    EXPECT_TRUE(canvas.draw(surface.get(), other, 4));
    SDL_FillRect(surface.get(), nullptr, 0x123456);
    canvas.forget();
    EXPECT_TRUE(canvas.draw(surface.get(), page, background));
  }
  return pixels_of(surface.get());
}

// The first pixel that differs, as "x,y: have, want", or "" when none does.
std::string first_difference(const Pixels& have, const Pixels& want, Size size) {
  if (have.size() != want.size()) return "sizes differ";
  for (std::size_t k = 0; k < have.size(); ++k) {
    if (have[k] == want[k]) continue;
    char text[96];
    std::snprintf(text, sizeof text, "%d,%d: %06X, %06X", int(k % std::size_t(size.w)), int(k / std::size_t(size.w)),
                  have[k], want[k]);
    return text;
  }
  return "";
}

void expect_same_picture(const gfx::Page& page, int background, Size size, const std::string& what,
                         Uint32 format = SDL_PIXELFORMAT_RGB888) {
  const Pixels want = stretched(page, background, size, format);
  ASSERT_FALSE(want.empty()) << SDL_GetError();
  EXPECT_EQ(first_difference(drawn(page, background, size, format), want, size), "")
      << what << " at " << size.w << "x" << size.h << " in " << SDL_GetPixelFormatName(format);
}

gfx::Page random_page(unsigned seed) {
  std::mt19937 random(seed);
  gfx::Page page;
  for (auto& index : page) index = static_cast<std::uint8_t>(random() % 16);
  return page;
}

TEST(Picture, RowsAreSdlsNearestRows) {
  // Worked out from SDL's fixed-point step: 350 * 65536 / 480 = 47786.
  EXPECT_EQ(picture::page_row(0), 0);
  EXPECT_EQ(picture::page_row(1), 1);
  EXPECT_EQ(picture::page_row(2), 1);
  EXPECT_EQ(picture::page_row(479), 349);
  int repeated = 0;
  for (int r = 1; r < picture::kHeight; ++r) {
    const int step = picture::page_row(r) - picture::page_row(r - 1);
    EXPECT_TRUE(step == 0 || step == 1) << r;
    repeated += step == 0;
  }
  EXPECT_EQ(repeated, 480 - 350);
}

TEST(Picture, ConvertedRowsFollowThePalette) {
  const gfx::Page page = random_page(7);
  for (const int background : {0, 1, 11, 15}) {
    for (const int y : {0, 1, 174, 349}) {
      std::uint32_t row[gfx::kWidth];
      picture::convert_row(page, y, background, row);
      for (int x = 0; x < gfx::kWidth; ++x) {
        ASSERT_EQ(row[x], gfx::rgb(page[gfx::pixel_index(x, y)], background)) << x << "," << y;
      }
    }
  }
}

TEST(Picture, RandomPagesAtEverySize) {
  for (const Size size : kSizes) {
    for (const int background : {0, 1, 11}) {
      const auto seed = static_cast<unsigned>(size.w * 31 + size.h + background);
      expect_same_picture(random_page(seed), background, size, "random page");
    }
  }
}

// Page after page on one surface, as a window draws them: the canvas
// converts only what differs from the page it drew last, and each picture
// must still be SDL's stretch of its own page; a page drawn again changes
// nothing, another background changes everything.
TEST(Picture, EachPageOverTheLast) {
  ASSERT_TRUE(sdl::load()) << sdl::failure();
  for (const Size size : {Size{640, 480}, Size{800, 480}, Size{1024, 768}}) {
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGB888), SDL_FreeSurface);
    ASSERT_TRUE(surface);
    picture::Canvas canvas;
    std::mt19937 random(static_cast<unsigned>(size.w));
    gfx::Page page = random_page(3);
    for (int step = 0; step < 12; ++step) {
      // A few pixels, a run across a row, a row's end, a whole row changed.
      for (int k = 0; k < 200; ++k) page[random() % page.size()] = static_cast<std::uint8_t>(random() % 16);
      const int y = static_cast<int>(random() % gfx::kHeight);
      for (int x = 5; x < 300; ++x) page[static_cast<std::size_t>(gfx::pixel_index(x, y))] = 14;
      page[static_cast<std::size_t>(gfx::pixel_index(639, 349))] = static_cast<std::uint8_t>(step);
      if (step == 6) std::fill_n(page.begin() + 174 * gfx::kWidth, gfx::kWidth, std::uint8_t{2});
      const int background = step < 9 ? 1 : 4;
      SDL_Rect changed;
      ASSERT_TRUE(canvas.draw(surface.get(), page, background, &changed));
      const Pixels want = stretched(page, background, size, SDL_PIXELFORMAT_RGB888);
      EXPECT_EQ(first_difference(pixels_of(surface.get()), want, size), "")
          << "step " << step << " at " << size.w << "x" << size.h;
      EXPECT_GT(changed.h, 0) << "step " << step;
      ASSERT_TRUE(canvas.draw(surface.get(), page, background, &changed));
      EXPECT_TRUE(size.w == 1024 || (changed.w == 0 && changed.h == 0))
          << "the same page again changed " << changed.w << "x" << changed.h;
    }
  }
}

// A display of another depth: its surface is not 0xRRGGBB, and SDL turns
// the picture into its pixels, unscaled as scaled.
TEST(Picture, RandomPagesOnASixteenBitSurface) {
  for (const Size size : {Size{640, 480}, Size{800, 480}, Size{1024, 768}, Size{899, 601}}) {
    expect_same_picture(random_page(static_cast<unsigned>(size.w)), 1, size, "random page", SDL_PIXELFORMAT_RGB565);
  }
}

// The example line at 50 kHz, where the waves run the whole line, through
// the four report pages; its frames as the window shows them, every frame of
// one period (the total shown every other frame) at the window's own size
// and every eighth one at two more sizes; then the envelope.
TEST(Picture, FramesOfTheAnimationAndTheEnvelope) {
  std::string report;
  console::capture(&report);
  console::reset();
  keyboard::reset();
  for (const char* k = "10\n40\n1\n0.4\n50000\n2\n\n50\n30\n100\n\n\n\n\n\n\n"; *k; ++k) {
    keyboard::push(static_cast<unsigned char>(*k));
  }
  keyboard::close_input();  // a page asking for more ends the run, rather than waiting
  // A page asking for more raises the run's end, a failure here (gtest
  // reports the exception), not a pass.
  costantilinea(datilinea);
  caricolinea(datilinea);
  ondecarico(datilinea);
  potenzelinea(datilinea);
  animazione::impostazione();
  // The keys all taken: input open again, so that the animation, which looks
  // for a key at every frame, goes on.
  ASSERT_EQ(keyboard::waiting(), 0u);
  keyboard::reset();
  animazione::Animazione a(datilinea);
  float shift = 0;
  for (int f = 0; f < 48; ++f) {
    prova::settotalwave(f % 2 == 1);
    setcolor(10);
    prova::gestwindow1();
    a.dirette(shift, 12);
    a.riflesse(shift, 10);
    if (prova::sessione.impostazioni.totale) a.totali(15);
    const gfx::Page& page = gfx::screen().page(0);
    expect_same_picture(page, 0, {640, 480}, "frame " + std::to_string(f));
    if (f % 8 == 0) {
      expect_same_picture(page, 0, {1024, 768}, "frame " + std::to_string(f));
      expect_same_picture(page, 0, {900, 500}, "frame " + std::to_string(f));
    }
    a.cancelladirette();
    a.cancellatotali();
    a.cancellariflesse();
    shift = reale(shift + 0.13083333333333333);
  }
  prova::settotalwave(false);
  keyboard::push('x');
  prova::plotnodi(datilinea);
  for (const Size size : kSizes) expect_same_picture(gfx::screen().page(1), 0, size, "envelope");
  console::capture(nullptr);
}

}  // namespace
