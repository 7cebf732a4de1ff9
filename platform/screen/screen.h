// The graphics screen as a plain in-memory object: two pages of 640x350
// colour indices, the colour palette entry 0 shows, viewport, position and
// drawing colour. No window and no display are needed to draw on it or to
// inspect it; the window only shows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace gfx {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kPages = 2;

using Page = std::array<std::uint8_t, kWidth * kHeight>;

// The place of pixel (x, y) of the screen in a Page.
constexpr std::size_t pixel_index(int x, int y) {
  return static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
}

// A pixel's place, relative to the viewport's origin.
struct Point {
  std::int16_t x, y;
};

struct Viewport {
  int left = 0, top = 0, right = kWidth - 1, bottom = kHeight - 1;
  bool clip = true;
};

class Screen {
 public:
  // The state initgraph gives: both pages black (index 0), page 0 active and
  // visible, whole-screen viewport, position (0, 0), colour 15, background 0.
  void reset();

  // Colours are taken modulo 16 (their low four bits) everywhere.
  // Palette entry 0 shows `colour`; no pixel changes.
  void setbkcolor(int colour);
  // Colour of line and outtext.
  void setcolor(int colour);
  // Origin at (left, top), position to (0, 0). With clip != 0 drawing is
  // limited to the rectangle, its edges included; any values are accepted,
  // and the part of the rectangle off the screen (or all of it, when left >
  // right or top > bottom) draws nothing. Without clip only the screen's
  // edges limit drawing.
  void setviewport(int left, int top, int right, int bottom, int clip);
  // Whole active page to 0, position to (0, 0); viewport kept.
  void cleardevice();
  // The pixels of the integer line algorithm from (x1, y1) to (x2, y2), both
  // end points included: along the longer axis one pixel per step, the other
  // coordinate rounded to nearest, an exact half to the start's side. Each
  // pixel is clipped on its own, so the visible part of a line is the same
  // whatever lies beyond the edges. Any ints are safe, INT_MIN to INT_MAX.
  // The position does not move.
  void line(int x1, int y1, int x2, int y2);
  // One pixel, clipped like a line's.
  void putpixel(int x, int y, int colour);
  // Each point as putpixel draws it, clipped on its own: one drawing call.
  void putpixels(std::span<const Point> points, int colour);
  // Position for outtext; any ints.
  void moveto(int x, int y);
  // 8x8 characters left to right, the first one's top-left at the position;
  // each pixel is clipped on its own, so a character crossing an edge shows
  // its inner part. Characters outside printable ASCII draw nothing. The
  // position advances 8 pixels a character, stopping at the int limit. A
  // null text draws nothing.
  void outtext(const char* text);
  // Page drawn on and page shown; values other than 0 and 1 are ignored.
  void setactivepage(int page);
  void setvisualpage(int page);
  // The whole of `page` becomes `pixels` (each taken modulo 16), whatever
  // the viewport; nothing else changes. Other pages are ignored.
  void putpage(int page, const Page& pixels);

  // Inspection, in absolute screen coordinates.
  std::uint8_t at(int page, int x, int y) const { return pages_[slot(page)][pixel_index(x, y)]; }
  const Page& page(int p) const { return pages_[slot(p)]; }
  // Changes whenever a pixel of that page may have changed.
  std::uint64_t version(int p) const { return versions_[slot(p)]; }
  int background() const { return background_; }
  int colour() const { return colour_; }
  int active_page() const { return active_; }
  int visual_page() const { return visual_; }
  const Viewport& viewport() const { return viewport_; }
  int pos_x() const { return pos_x_; }
  int pos_y() const { return pos_y_; }

 private:
  static std::size_t slot(int page) { return static_cast<std::size_t>(page); }
  // The page drawn on, and its version.
  Page& active() { return pages_[slot(active_)]; }
  std::uint64_t& active_version() { return versions_[slot(active_)]; }
  void plot(int x, int y, int colour);  // viewport-relative, clipped
  void clip_to_viewport();

  // The rectangle, in absolute coordinates, that drawing may touch: the
  // viewport within the screen, or the whole screen without clipping.
  struct Clip {
    int x0 = 0, y0 = 0, x1 = kWidth - 1, y1 = kHeight - 1;
  } clip_{};

  std::array<Page, kPages> pages_{};
  std::array<std::uint64_t, kPages> versions_{};
  Viewport viewport_{};
  int background_ = 0, colour_ = 15, active_ = 0, visual_ = 0, pos_x_ = 0, pos_y_ = 0;
};

// The program's one screen, the one graphics.h draws on.
Screen& screen();

// The page as a 4:3 monitor showed it, 480 rows of square pixels: the page
// row shown on row r (0 <= r < 480), the nearest, as SDL's own stretch of
// 350 rows over 480 picks it (the source advances by floor(350 * 65536 /
// 480) / 65536 a row, from half a step).
constexpr int kShownHeight = 480;
constexpr int shown_row(int r) {
  constexpr unsigned step = (unsigned{kHeight} << 16) / unsigned{kShownHeight};
  return static_cast<int>((step / 2 + static_cast<unsigned>(r) * step) >> 16);
}

// The standard 16-colour palette as 0xRRGGBB; entry 0 shows `background`.
std::uint32_t rgb(int index, int background);

}  // namespace gfx
